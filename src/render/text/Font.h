#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace text {

// A glyph's coverage bitmap, one byte a pixel, rows top first. offsetX/offsetY place its top-left
// corner relative to the pen on the baseline (y grows downwards).
struct GlyphBitmap {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    std::vector<uint8_t> coverage;
};

// One TrueType face. Sizes are em sizes in pixels (a font size of 36 maps the em square to 36 px);
// metrics come back in pixels at that size.
class Font {
public:
    Font();
    ~Font();
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;

    // False, with the reason in error, when the file cannot be read, is not a font, or is a damaged one
    // (any table or offset outside the file).
    bool loadFile(const std::string& path, std::string& error);
    // The same from the file's bytes; `name` names the file in error.
    bool loadData(std::vector<unsigned char> data, const std::string& name, std::string& error);
    bool loaded() const;

    float ascent(float size) const;   // above the baseline, positive
    float descent(float size) const;  // below the baseline, negative
    float lineHeight(float size) const;

    // 0 (the missing-glyph box) for characters the face lacks. The calls below take a glyph the face
    // does not have as that box.
    int glyphIndex(char32_t codepoint) const;
    float advance(int glyph, float size) const;
    float kerning(int leftGlyph, int rightGlyph, float size) const;
    bool isBlank(int glyph) const;
    GlyphBitmap rasterize(int glyph, float size) const;

private:
    struct Face;
    int known(int glyph) const;
    std::unique_ptr<Face> face_;
};

}  // namespace text
