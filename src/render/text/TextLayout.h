#pragma once
#include <string_view>
#include <vector>

#include "engine/Ui.h"

namespace text {

class Font;

// How a text sits in its box. Sizes and the box are in the same units (reference pixels for the
// interface).
struct TextStyle {
    float size = 36;
    platform::Text::Align align = platform::Text::Align::Center;
    platform::Text::VAlign valign = platform::Text::VAlign::Middle;
    bool wrap = true;    // break lines at the box's width
    bool shrink = true;  // too large for the box: smaller, down to half the size
};

struct PlacedGlyph {
    int glyph = 0;
    float x = 0, y = 0;  // pen on the baseline, from the box's top-left corner, y down
};

struct TextLine {
    float x = 0;         // left end, from the box's left side
    float baseline = 0;  // from the box's top, downwards
    float width = 0;
    size_t firstGlyph = 0, glyphCount = 0;
};

// A text laid out in a box: the size it came out at, its lines and glyphs, and whether it fits.
struct TextLayout {
    float size = 0;
    float width = 0, height = 0;  // of the block of lines (height: top of the first line to the
                                  // bottom of the last)
    bool fits = true;
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;  // blank glyphs (spaces) left out
};

// Lays out UTF-8 text in a box of boxWidth x boxHeight. '\n' starts a new line; with wrap, lines
// break at spaces, and inside a word only when the word alone is wider than the box.
TextLayout layoutText(const Font& font, std::string_view utf8, const TextStyle& style, float boxWidth,
                      float boxHeight);

// Width of the widest line of the text set on one line per '\n', at that size.
float measureWidth(const Font& font, std::string_view utf8, float size);

}  // namespace text
