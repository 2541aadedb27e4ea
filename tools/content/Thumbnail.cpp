/*
 * Draws pictures from their compositions and loads those compositions from numbered files.
 * drawPicture renders at kSupersample times the wanted width and scales down, which smooths edges;
 * drawThumbnail asks it for a large enough picture and copies the middle columns.
 */
#include "Thumbnail.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"

namespace tools {

constexpr int kSupersample = 3;

content::Image drawPicture(const content::Composition& picture, const content::Atlas& atlas,
                           const std::vector<content::Image>& pages, int width) {
    std::vector<int> owners;
    const content::PictureMesh mesh = content::buildPictureMesh(picture, atlas, nullptr, &owners);
    const float ppu = float(width * kSupersample) / picture.width;
    return content::downsample(content::composePicture(mesh, pages, ppu, owners).image, kSupersample);
}

content::Image drawThumbnail(const content::Composition& picture, const content::Atlas& atlas,
                             const std::vector<content::Image>& pages, int width, int height) {
    // The larger width makes the picture cover the thumbnail: 20 x 10 units at 256 x 144 gives
    // 288, and 16 columns are cut from each side. A narrower picture uses width itself and loses
    // rows at the bottom.
    const int fullWidth = std::max(width, int(std::lround(float(height) * picture.width / picture.height)));
    const content::Image full = drawPicture(picture, atlas, pages, fullWidth);
    content::Image out(width, std::min(height, full.height));
    const int x0 = (full.width - width) / 2;
    for (int y = 0; y < out.height; ++y)
        std::copy_n(full.at(x0, y), size_t(width) * 4, out.at(0, y));
    return out;
}

std::vector<content::Composition> loadCompositions(const std::string& folder, std::string& error) {
    std::vector<content::Composition> out;
    for (int i = 0;; ++i) {
        const std::string path = folder + "/" + std::to_string(i) + ".json";
        if (!std::filesystem::exists(path)) break;
        content::Composition c;
        // A missing 0.json also gives an empty list, so callers must look at error.
        if (!content::loadComposition(path, c, error)) return {};
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace tools
