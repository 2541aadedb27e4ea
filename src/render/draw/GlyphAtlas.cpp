/*
 * Packs glyph bitmaps into one page, left to right in rows, and remembers each one's place by
 * font, glyph and size. A lookup that misses rasterises the glyph, copies it in and widens the
 * range of changed rows. Once a glyph finds no room, new ones are refused until beginFrame clears
 * the page, so coordinates given out during a frame hold until it ends.
 */
#include "render/draw/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/draw/DrawList.h"
#include "render/draw/TextureHandles.h"
#include "render/text/Font.h"

namespace draw {

namespace {
constexpr int kPadding = 1, kWhite = 4;

// Sizes the page holds: every pixel up to 40, then steps of 2 and 4, at most 160 (larger glyphs are
// scaled up from 160).
int cachedSize(float px) {
    const float p = std::clamp(px, 4.f, 160.f);
    if (p <= 40) return int(std::lround(p));
    // 41.3 gives 2 * 21 = 42; in the last step 101 gives 4 * 25 = 100.
    if (p <= 100) return 2 * int(std::lround(p / 2));
    return 4 * int(std::lround(p / 4));
}
}  // namespace

GlyphAtlas::GlyphAtlas() { reset(); }

void GlyphAtlas::reset() {
    pixels_.assign(size_t(pageSize) * pageSize * 4, 0);
    for (int y = 0; y < kWhite; ++y) std::fill_n(pixels_.begin() + std::ptrdiff_t(size_t(y) * pageSize * 4), kWhite * 4, 255);
    // The whole page counts as changed, since the old glyphs must go from the painter's copy too.
    changedFirst_ = 0;
    changedEnd_ = pageSize;
    ++generation_;
    glyphs_.clear();
    penX_ = kWhite + kPadding;
    penY_ = 0;
    rowHeight_ = kWhite;
    full_ = false;
}

void GlyphAtlas::beginFrame() {
    if (full_) reset();
}

void GlyphAtlas::registerWhiteTexel(DrawList& list) const {
    // The centre of texel 2 in the 4 x 4 white block: its neighbours are white as well, so
    // filtering picks up no other colour.
    list.setWhiteTexel(kGlyphPage, 2.5f / pageSize, 2.5f / pageSize);
}

std::pair<int, int> GlyphAtlas::takeChangedRows() {
    const std::pair<int, int> rows{changedFirst_, changedEnd_};
    changedFirst_ = changedEnd_ = 0;
    return rows;
}

const GlyphAtlas::Glyph* GlyphAtlas::get(const text::Font& font, int glyph, float pixelSize) {
    const int size = cachedSize(pixelSize);
    size_t face = std::find(faces_.begin(), faces_.end(), &font) - faces_.begin();
    if (face == faces_.size()) faces_.push_back(&font);
    // The size is at most 160 and fits the low 8 bits, with the glyph in the 32 above. faces_ is
    // not cleared by reset, so a font's index stays the same.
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
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint8_t c = b.coverage[size_t(y) * size_t(b.width) + size_t(x)];
            std::fill_n(pixels_.begin() + std::ptrdiff_t((size_t(penY_ + y) * pageSize + size_t(penX_ + x)) * 4), 4, c);
        }
    // An empty range is replaced, not widened: its first row of 0 would drag in the rows above the
    // glyph.
    if (changedEnd_ == changedFirst_) {
        changedFirst_ = penY_;
        changedEnd_ = penY_ + b.height;
    } else {
        changedFirst_ = std::min(changedFirst_, penY_);
        changedEnd_ = std::max(changedEnd_, penY_ + b.height);
    }
    const float s = float(size), p = float(pageSize);
    // Em units come from the cached size, so a glyph asked for at 41.3 pixels and held at 42 still
    // comes out at 41.3.
    Glyph g{float(penX_) / p, float(penY_) / p, float(penX_ + b.width) / p, float(penY_ + b.height) / p,
            float(b.offsetX) / s, float(b.offsetY) / s, float(b.width) / s, float(b.height) / s};
    penX_ += b.width + kPadding;
    rowHeight_ = std::max(rowHeight_, b.height);
    // The pointer survives later insertions and ends when reset clears the map.
    return &glyphs_.emplace(key, g).first->second;
}

}  // namespace draw
