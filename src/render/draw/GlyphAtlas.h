#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace text {
class Font;
}

namespace draw {

class DrawList;

// Glyphs rasterised on demand into one page of pixels, at a few sizes: a glyph is drawn from the
// nearest cached size, scaled by a few percent at most. The page also has a white block for plain
// colours. When it fills up it is cleared at the start of the next frame. The painter copies the
// rows changed since its last look into its texture (kGlyphPage).
class GlyphAtlas {
public:
    GlyphAtlas();

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        // In em units (1 = the font size): the bitmap's offset from the pen (y down) and size.
        float left = 0, top = 0, width = 0, height = 0;
    };
    // nullptr when the glyph is blank or the page is full this frame.
    const Glyph* get(const text::Font& font, int glyph, float pixelSize);
    void beginFrame();
    void registerWhiteTexel(DrawList& list) const;

    // Premultiplied RGBA, top row first, pageSize x pageSize.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Rows [first, end) changed since the last call; {0, 0} when none.
    std::pair<int, int> takeChangedRows();

    // Changes each time the page is cleared: texture coordinates from before no longer hold.
    int generation() const { return generation_; }
    // No room for more glyphs until the next frame clears the page.
    bool full() const { return full_; }

    static constexpr int pageSize = 1024;

private:
    void reset();

    std::vector<uint8_t> pixels_;
    std::vector<const text::Font*> faces_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    bool full_ = false;
    int changedFirst_ = 0, changedEnd_ = 0;
    int generation_ = 0;
};

}  // namespace draw
