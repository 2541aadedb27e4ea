#include "platform/gl/SpriteSheet.h"

#include <filesystem>

#include "platform/gl/DrawList.h"

namespace gl {

bool SpriteSheet::load(const std::string& dir, std::string& error, bool missingPagesBlank) {
    content::Atlas atlas;
    if (!atlas.load(dir + "/atlas.json", error)) return false;
    std::vector<Texture> pages;
    for (const auto& p : atlas.pages()) {
        Texture t;
        // Props are rasterised for the closest zoom and drawn far smaller when zoomed out; the
        // interface's art is drawn near its own size.
        const bool props = p.file.rfind("props", 0) == 0;
        if (missingPagesBlank && !std::filesystem::exists(dir + "/" + p.file)) {
            // Left without a texture of its own: its sprites draw from one transparent texel.
            if (blank_.id() == 0) blank_ = Texture::fromPixels(1, 1, nullptr);
            pages.push_back(Texture());
            continue;
        }
        if (!Texture::fromPng(dir + "/" + p.file, t, error, props)) return false;
        if (t.width() != p.width || t.height() != p.height) {
            error = dir + "/" + p.file + ": size differs from atlas.json";
            return false;
        }
        pages.push_back(std::move(t));
    }
    atlas_ = std::move(atlas);
    pages_ = std::move(pages);
    pageImages_.clear();
    for (const auto& t : pages_) pageImages_.push_back({t.id(), 0, 0, 1, 1, nullptr});
    return true;
}

bool SpriteSheet::find(const std::string& name, SpriteImage& out) const {
    const content::AtlasSprite* s = atlas_.find(name);
    if (!s || size_t(s->page) >= pages_.size()) return false;
    const Texture& t = pages_[size_t(s->page)];
    if (t.id() == 0) {
        out = {blank_.id(), 0, 0, 1, 1, s};
        return true;
    }
    const float w = float(t.width()), h = float(t.height());
    out = {t.id(), float(s->x) / w, float(s->y) / h, float(s->x + s->width) / w, float(s->y + s->height) / h, s};
    return true;
}

const SpriteImage* SpriteSheet::pageImage(int page) const {
    const bool drawn = page >= 0 && size_t(page) < pageImages_.size() && pageImages_[size_t(page)].texture != 0;
    return drawn ? &pageImages_[size_t(page)] : nullptr;
}

void SpriteSheet::registerWhiteTexels(DrawList& list) const {
    for (const auto& t : pages_)
        if (t.id() != 0)
            list.setWhiteTexel(t.id(), (float(content::Atlas::whiteX) + 0.5f) / float(t.width()),
                               (float(content::Atlas::whiteY) + 0.5f) / float(t.height()));
}

}  // namespace gl
