// Fuzzes the font check and the rasteriser behind it: a file the check lets through must give every
// glyph, metric and outline the game asks for without reading outside it.
#include <cstdint>
#include <string>
#include <vector>

#include "render/text/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    text::Font font;
    std::string error;
    if (!font.loadData(std::vector<unsigned char>(data, data + size), "fuzz.ttf", error)) return 0;
    font.lineHeight(36);
    int previous = 0;
    for (char32_t c : U"Aa0 %?\u00e9\u20ac\uFFFD\U0001F600") {
        const int glyph = font.glyphIndex(c);
        font.advance(glyph, 36);
        font.kerning(previous, glyph, 36);
        font.isBlank(glyph);
        font.rasterize(glyph, 24);
        previous = glyph;
    }
    // Glyphs the character map does not reach are drawn too when a text names them.
    for (int glyph : {0, 1, 2, 3, 1000, -1}) font.rasterize(glyph, 12);
    return 0;
}
