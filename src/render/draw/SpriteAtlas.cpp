/*
 * Turns entries of the atlas index into what a draw needs: a page's handle and a rectangle in
 * fractions of that page. load fills the index that the lookups read.
 */
#include "render/draw/SpriteAtlas.h"

#include "render/draw/DrawList.h"

namespace draw {

bool SpriteAtlas::load(const std::string& dir, std::string& error) {
    content::Atlas atlas;
    // Reading into a local keeps the index and folder held so far when the load fails.
    if (!atlas.load(dir + "/atlas.json", error)) return false;
    atlas_ = std::move(atlas);
    dir_ = dir;
    return true;
}

bool SpriteAtlas::page(int index, SpriteImage& out) const {
    if (index < 0 || size_t(index) >= atlas_.pages().size()) return false;
    out = {atlasPage(index), 0, 0, 1, 1, nullptr};
    return true;
}

bool SpriteAtlas::find(const std::string& name, SpriteImage& out) const {
    const content::AtlasSprite* s = atlas_.find(name);
    if (!s || s->page < 0 || size_t(s->page) >= atlas_.pages().size()) return false;
    const auto& p = atlas_.pages()[size_t(s->page)];
    // A sprite at x 256, 128 wide, on a page 1024 wide gets u0 0.25 and u1 0.375. A page size not
    // above zero counts as 1, so nothing divides by zero.
    const float w = float(p.width > 0 ? p.width : 1), h = float(p.height > 0 ? p.height : 1);
    out = {atlasPage(s->page), float(s->x) / w, float(s->y) / h, float(s->x + s->width) / w, float(s->y + s->height) / h, s};
    return true;
}

void SpriteAtlas::registerWhiteTexels(DrawList& list) const {
    const auto& pages = atlas_.pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        const float w = float(pages[i].width > 0 ? pages[i].width : 1), h = float(pages[i].height > 0 ? pages[i].height : 1);
        // The half aims at the middle of the texel, not at its edge with a neighbour.
        list.setWhiteTexel(atlasPage(int(i)), (float(content::Atlas::whiteX) + 0.5f) / w,
                           (float(content::Atlas::whiteY) + 0.5f) / h);
    }
}

}  // namespace draw
