#pragma once
#include <unordered_map>
#include <vector>

#include "platform/gl/Texture.h"

namespace text {
class Font;
}

namespace gl {

class DrawList;

// Glyphs rasterised on demand into one texture page, at a few sizes: a glyph is drawn from the
// nearest cached size, scaled by a few percent at most. The page also has a white block for plain
// colours. When it fills up it is cleared at the start of the next frame.
class GlyphCache {
public:
    GlyphCache();

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        // In em units (1 = the font size): the bitmap's offset from the pen (y down) and size.
        float left = 0, top = 0, width = 0, height = 0;
    };
    // nullptr when the glyph is blank or the page is full this frame.
    const Glyph* get(const text::Font& font, int glyph, float pixelSize);
    void beginFrame();
    GLuint texture() const { return page_.id(); }
    void registerWhiteTexel(DrawList& list) const;

    static constexpr int pageSize = 1024;

private:
    void reset();

    Texture page_;
    std::vector<const text::Font*> faces_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    bool full_ = false;
};

}  // namespace gl
