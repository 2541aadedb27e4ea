/*
 * Packs rasterised glyphs in rows on one texture page and hands out their place on it. A lookup
 * that misses rasterises the glyph and adds it; when no room is left, full_ stops further
 * additions until beginFrame clears the page. Clearing drops the glyphs that get returned pointers
 * to, so beginFrame belongs before a frame's first lookup.
 */
#include "platform/gl/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gl/DrawList.h"
#include "platform/text/Font.h"

namespace gl {

namespace {
constexpr int kPadding = 1, kWhite = 4;

// Sizes the page holds: every pixel up to 40, then steps of 2 and 4, at most 160 (larger glyphs are
// scaled up from 160).
int cachedSize(float px) {
    // 51 becomes 52 and 130 becomes 132, so near sizes share one bitmap.
    const float p = std::clamp(px, 4.f, 160.f);
    if (p <= 40) return int(std::lround(p));
    if (p <= 100) return 2 * int(std::lround(p / 2));
    return 4 * int(std::lround(p / 4));
}
}  // namespace

GlyphCache::GlyphCache() { reset(); }

void GlyphCache::reset() {
    page_ = Texture::fromPixels(pageSize, pageSize, nullptr);
    const std::vector<uint8_t> white(kWhite * kWhite * 4, 255);
    page_.update(0, 0, kWhite, kWhite, white.data());
    glyphs_.clear();
    // The pen starts beside the white block, and the row is already as high as the block, so the
    // next row clears it.
    penX_ = kWhite + kPadding;
    penY_ = 0;
    rowHeight_ = kWhite;
    full_ = false;
}

void GlyphCache::beginFrame() {
    if (full_) reset();
}

void GlyphCache::registerWhiteTexel(DrawList& list) const {
    list.setWhiteTexel(page_.id(), 2.5f / pageSize, 2.5f / pageSize);
}

const GlyphCache::Glyph* GlyphCache::get(const text::Font& font, int glyph, float pixelSize) {
    const int size = cachedSize(pixelSize);
    size_t face = std::find(faces_.begin(), faces_.end(), &font) - faces_.begin();
    if (face == faces_.size()) faces_.push_back(&font);
    // The size, at most 160, fits the low 8 bits, with the glyph in the 32 above and the font's
    // place in faces_ on top. Fonts are told apart by address, and reset keeps their places.
    const uint64_t key = (uint64_t(face) << 40) | (uint64_t(uint32_t(glyph)) << 8) | uint64_t(size);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (full_ || font.isBlank(glyph)) return nullptr;
    const text::GlyphBitmap b = font.rasterize(glyph, float(size));
    if (b.width <= 0 || b.height <= 0 || b.width + kPadding > pageSize) return nullptr;
    if (penX_ + b.width + kPadding > pageSize) {
        penX_ = 0;
        penY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (penY_ + b.height + kPadding > pageSize) {
        full_ = true;
        return nullptr;
    }
    std::vector<uint8_t> rgba(size_t(b.width) * size_t(b.height) * 4);
    // Coverage goes into all four channels, which is white with premultiplied alpha.
    for (size_t i = 0; i < b.coverage.size(); ++i) std::fill_n(rgba.begin() + std::ptrdiff_t(i * 4), 4, b.coverage[i]);
    page_.update(penX_, penY_, b.width, b.height, rgba.data());
    const float s = float(size), p = float(pageSize);
    // Dividing by the cached size gives em units: a bitmap 20 wide at size 40 is 0.5 em.
    Glyph g{float(penX_) / p, float(penY_) / p, float(penX_ + b.width) / p, float(penY_ + b.height) / p,
            float(b.offsetX) / s, float(b.offsetY) / s, float(b.width) / s, float(b.height) / s};
    penX_ += b.width + kPadding;
    rowHeight_ = std::max(rowHeight_, b.height);
    return &glyphs_.emplace(key, g).first->second;
}

}  // namespace gl
