#include "platform/gl/SpriteSheet.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/gl/DrawList.h"

namespace gl {

bool SpriteSheet::load(const std::string& dir, std::string& error, bool missingPagesBlank) {
    content::Atlas atlas;
    if (!atlas.load(dir + "/atlas.json", error)) return false;
    std::vector<Page> pages;
    for (const auto& p : atlas.pages()) {
        Page page;
        page.path = dir + "/" + p.file;
        if (!std::filesystem::exists(page.path)) {
            if (!missingPagesBlank) {
                error = page.path + ": missing";
                return false;
            }
            // Left without a texture of its own: its sprites draw from one transparent texel.
            page.blank = true;
            if (blank_.id() == 0) blank_ = Texture::fromPixels(1, 1, nullptr);
        }
        pages.push_back(std::move(page));
    }
    atlas_ = std::move(atlas);
    pages_ = std::move(pages);
    return true;
}

// Pages are decoded and uploaded the first time a sprite on them is drawn: the main menu needs the
// interface's pages only, and a page of props can wait until a picture is played.
const Texture* SpriteSheet::page(int index) const {
    if (index < 0 || size_t(index) >= pages_.size()) return nullptr;
    Page& p = pages_[size_t(index)];
    if (p.blank) return nullptr;
    if (p.texture.id() == 0) {
        // Props are rasterised for the closest zoom and drawn far smaller when zoomed out; the
        // interface's art is drawn near its own size.
        const auto& info = atlas_.pages()[size_t(index)];
        const bool props = info.file.rfind("props", 0) == 0;
        std::string error;
        if (!Texture::fromPng(p.path, p.texture, error, props)) {
            errors_.push_back(error);
        } else if (p.texture.width() != info.width || p.texture.height() != info.height) {
            errors_.push_back(p.path + ": size differs from atlas.json");
            p.texture = Texture();
        }
        if (p.texture.id() == 0) {
            p.blank = true;
            if (blank_.id() == 0) blank_ = Texture::fromPixels(1, 1, nullptr);
            return nullptr;
        }
        p.image = {p.texture.id(), 0, 0, 1, 1, nullptr};
    }
    return &p.texture;
}

bool SpriteSheet::find(const std::string& name, SpriteImage& out) const {
    const content::AtlasSprite* s = atlas_.find(name);
    if (!s || size_t(s->page) >= pages_.size()) return false;
    const Texture* t = page(s->page);
    if (!t) {
        out = {blank_.id(), 0, 0, 1, 1, s};
        return true;
    }
    const float w = float(t->width()), h = float(t->height());
    out = {t->id(), float(s->x) / w, float(s->y) / h, float(s->x + s->width) / w, float(s->y + s->height) / h, s};
    return true;
}

const SpriteImage* SpriteSheet::pageImage(int index) const {
    if (page(index)) return &pages_[size_t(index)].image;
    if (index < 0 || size_t(index) >= pages_.size()) return nullptr;
    // A page left blank stands in as its white block alone: a picture's painted background (drawn
    // on that block) shows while its props (everywhere else on the page) are not there yet. A
    // quarter of the page's size puts one texel over the block's 4 x 4 pixels.
    static_assert(content::Atlas::whiteX < 4 && content::Atlas::whiteY < 4);
    const auto& info = atlas_.pages()[size_t(index)];
    const int w = std::max(1, info.width / 4), h = std::max(1, info.height / 4);
    StandIn& standIn = standIns_[{w, h}];
    if (standIn.texture.id() == 0) {
        std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4, 0);
        pixels[0] = pixels[1] = pixels[2] = pixels[3] = 255;
        standIn.texture = Texture::fromPixels(w, h, pixels.data());
        standIn.image = {standIn.texture.id(), 0, 0, 1, 1, nullptr};
    }
    return &standIn.image;
}

const SpriteImage* SpriteSheet::firstLoadedPage() const {
    for (const Page& p : pages_)
        if (p.texture.id() != 0) return &p.image;
    return nullptr;
}

std::vector<std::string> SpriteSheet::takeErrors() { return std::exchange(errors_, {}); }

void SpriteSheet::registerWhiteTexels(DrawList& list) const {
    for (const Page& p : pages_)
        if (p.texture.id() != 0)
            list.setWhiteTexel(p.texture.id(), (float(content::Atlas::whiteX) + 0.5f) / float(p.texture.width()),
                               (float(content::Atlas::whiteY) + 0.5f) / float(p.texture.height()));
}

}  // namespace gl
