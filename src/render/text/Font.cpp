/*
 * Gives the metrics, kerning and coverage bitmaps of one TrueType face through stb_truetype.
 * loadData has fontProblem look over the bytes before the library parses them, as the library does
 * not check offsets against the file's size. Lookups keep what they find in the face's maps and
 * scale it on the way out. Those maps change inside const methods without a lock, so calls on one
 * Font must not overlap between threads.
 */
#include "render/text/Font.h"

#include <stb_truetype.h>

#include "content/TextFile.h"
#include "render/text/FontCheck.h"

namespace text {

// info points into data, so the bytes must stay unchanged for as long as the face is used.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    int glyphCount = 0;
    float emScale = 1;  // pixels per font unit at a size of 1
    // Advances and kerns are kept in font units, so one entry serves every size.
    mutable std::unordered_map<char32_t, int> glyphs;
    mutable std::unordered_map<int, int> advances;
    mutable std::unordered_map<uint64_t, int> kerns;
};

Font::Font() = default;
Font::~Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

bool Font::loadFile(const std::string& path, std::string& error) {
    std::string bytes;
    if (!content::readTextFile(path, bytes, error)) return false;
    return loadData({bytes.begin(), bytes.end()}, path, error);
}

bool Font::loadData(std::vector<unsigned char> data, const std::string& name, std::string& error) {
    auto face = std::make_unique<Face>();
    face->data = std::move(data);
    if (const std::string why = fontProblem(face->data.data(), face->data.size()); !why.empty()) {
        error = name + ": a damaged font (" + why + ")";
        return false;
    }
    if (!stbtt_InitFont(&face->info, face->data.data(), 0)) {
        error = name + ": not a TrueType font";
        return false;
    }
    face->glyphCount = face->info.numGlyphs;
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    // This is 1 / units per em: with 2048 units, an advance of 1024 at size 36 comes to 18 pixels.
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.f);
    // Replaced only here, so a failed load keeps the face that was there, with its maps.
    face_ = std::move(face);
    return true;
}

bool Font::loaded() const { return face_ != nullptr; }

float Font::ascent(float size) const { return face_ ? float(face_->ascent) * face_->emScale * size : 0; }
float Font::descent(float size) const { return face_ ? float(face_->descent) * face_->emScale * size : 0; }
float Font::lineHeight(float size) const {
    // descent is negative, so subtracting it adds: 1900, -500 and a gap of 100 make 2500 units.
    return face_ ? float(face_->ascent - face_->descent + face_->lineGap) * face_->emScale * size : 0;
}

int Font::glyphIndex(char32_t codepoint) const {
    if (!face_) return 0;
    auto [it, added] = face_->glyphs.try_emplace(codepoint, 0);
    // A character the face lacks is remembered too, as 0, and not searched for again.
    if (added) it->second = known(stbtt_FindGlyphIndex(&face_->info, int(codepoint)));
    return it->second;
}

// Reads face_ without a test: callers check it first.
int Font::known(int glyph) const { return glyph >= 0 && glyph < face_->glyphCount ? glyph : 0; }

float Font::advance(int glyph, float size) const {
    if (!face_) return 0;
    auto [it, added] = face_->advances.try_emplace(glyph, 0);
    if (added) stbtt_GetGlyphHMetrics(&face_->info, known(glyph), &it->second, nullptr);
    return float(it->second) * face_->emScale * size;
}

float Font::kerning(int left, int right, float size) const {
    if (!face_) return 0;
    // Left glyph in the high half, right in the low: 3 and 5 give 0x0000000300000005. The casts
    // through uint32_t keep a negative index from spreading its sign over the other half.
    const uint64_t key = (uint64_t(uint32_t(left)) << 32) | uint32_t(right);
    auto [it, added] = face_->kerns.try_emplace(key, 0);
    if (added) it->second = stbtt_GetGlyphKernAdvance(&face_->info, known(left), known(right));
    return float(it->second) * face_->emScale * size;
}

bool Font::isBlank(int glyph) const { return !face_ || stbtt_IsGlyphEmpty(&face_->info, known(glyph)); }

GlyphBitmap Font::rasterize(int glyph, float size) const {
    GlyphBitmap b;
    if (!face_ || size <= 0 || isBlank(glyph)) return b;
    const float scale = face_->emScale * size;
    glyph = known(glyph);
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&face_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    b.width = x1 - x0;
    b.height = y1 - y0;
    // y grows downwards here, so a glyph standing on the baseline has a negative offsetY.
    b.offsetX = x0;
    b.offsetY = y0;
    if (b.width <= 0 || b.height <= 0) return GlyphBitmap{};
    b.coverage.assign(size_t(b.width) * size_t(b.height), 0);
    // The second b.width is the stride: rows are packed without padding.
    stbtt_MakeGlyphBitmap(&face_->info, b.coverage.data(), b.width, b.height, b.width, scale, scale, glyph);
    return b;
}

}  // namespace text
