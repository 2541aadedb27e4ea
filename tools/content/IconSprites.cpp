/*
 * Draws named icons into trimmed atlas items, in parallel. Each job writes only to its own index
 * in made and errors, so no lock is needed; errors are then checked in name order, and out grows
 * only when every icon has drawn.
 */
#include "IconSprites.h"

#include "SvgRaster.h"
#include "content/Composition.h"

namespace tools {

bool rasteriseIcons(const IconSet& icons, const std::vector<std::string>& names, int ppu, std::vector<PackItem>& out,
                    std::string& error) {
    std::vector<PackItem> made(names.size());
    std::vector<std::string> errors(names.size());
    parallelFor(names.size(), [&](size_t i) {
        if (!icons.has(names[i])) {
            errors[i] = "no such icon in assets/icons";
            return;
        }
        content::Image full;
        if (!rasteriseSvg(icons.svg(names[i], ppu, ppu), ppu, ppu, full, errors[i])) return;
        const Rect r = opaqueBounds(full, 1);
        PackItem& item = made[i];
        item.name = content::propSprite(names[i]);
        item.group = "props";
        item.image = crop(full, r);
        item.pixelsPerUnit = float(ppu);
        // The pivot is a fraction of the trimmed image, y counted up from its bottom. With ppu
        // 100, a crop at x 30 and 60 wide gives (50 - 30) / 60 = 0.33.
        item.pivotX = (float(ppu) / 2 - float(r.x)) / float(r.width);
        item.pivotY = (float(r.y + r.height) - float(ppu) / 2) / float(r.height);
    });
    for (size_t i = 0; i < names.size(); ++i)
        if (!errors[i].empty()) {
            error = "icon '" + names[i] + "': " + errors[i];
            return false;
        }
    for (auto& m : made) out.push_back(std::move(m));
    return true;
}

}  // namespace tools
