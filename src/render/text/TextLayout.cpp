/*
 * Turns UTF-8 text into positioned glyphs by laying it out whole at one size and, if it overflows
 * and may shrink, again at smaller ones. layoutText decodes the text and picks the sizes; layoutAt
 * does one size, passing each stretch between newlines to a LineBuilder and then aligning the
 * finished lines in the box. LineBuilder carries the pen, the line's width and the previous glyph
 * from word to word, and endLine resets them together. A paragraph closes its own last line, so
 * even empty text yields one line.
 */
#include "render/text/TextLayout.h"

#include <algorithm>

#include "render/text/Font.h"
#include "render/text/Utf8.h"

namespace text {

namespace {

// Greedy line filling at one size: words go on the current line while they fit.
class LineBuilder {
public:
    LineBuilder(const Font& font, float size, float boxWidth, bool wrap)
        : font_(font), size_(size), boxWidth_(boxWidth), wrap_(wrap), space_(font.glyphIndex(U' ')) {}

    void paragraph(const std::u32string& chars, size_t begin, size_t end) {
        size_t i = begin;
        while (i < end) {
            int spaces = 0;
            while (i < end && chars[i] == U' ') ++spaces, ++i;
            std::vector<int> word;
            while (i < end && chars[i] != U' ') word.push_back(font_.glyphIndex(chars[i++]));
            if (word.empty()) break;  // trailing spaces take no room
            addWord(spaces, word);
        }
        endLine();
    }

    std::vector<std::vector<PlacedGlyph>> lines;
    std::vector<float> widths;

private:
    // The tolerance absorbs float rounding: in a box 100 wide a line passes up to 100.011.
    bool tooWide(float right) const { return wrap_ && right > boxWidth_ * 1.0001f + 0.001f; }

    void addWord(int spaces, const std::vector<int>& word) {
        float wordWidth = 0;
        for (size_t k = 0; k < word.size(); ++k)
            wordWidth += font_.advance(word[k], size_) + (k ? font_.kerning(word[k - 1], word[k], size_) : 0);
        const float spaceWidth = float(spaces) * font_.advance(space_, size_);
        // A word that moves to a new line loses the spaces before it, while spaces that open a
        // paragraph still move the pen.
        if (!current_.empty() && tooWide(pen_ + spaceWidth + wordWidth)) {
            endLine();
        } else if (spaces) {
            pen_ += spaceWidth;
            previous_ = space_;
        }
        const bool breakInside = current_.empty() && tooWide(pen_ + wordWidth);
        for (int glyph : word) {
            // Testing current_ puts at least one glyph on a line, however narrow the box. With a
            // box of 100 and a word of five glyphs 30 wide, the line ends before the fourth,
            // giving three and two.
            if (breakInside && !current_.empty() && tooWide(pen_ + font_.advance(glyph, size_))) endLine();
            place(glyph);
        }
    }

    void place(int glyph) {
        if (previous_ >= 0) pen_ += font_.kerning(previous_, glyph, size_);
        if (!font_.isBlank(glyph)) current_.push_back({glyph, pen_, 0});
        pen_ += font_.advance(glyph, size_);
        width_ = pen_;
        previous_ = glyph;
    }

    void endLine() {
        lines.push_back(std::move(current_));
        widths.push_back(width_);
        current_.clear();
        pen_ = width_ = 0;
        previous_ = -1;
    }

    const Font& font_;
    float size_, boxWidth_;
    bool wrap_;
    int space_;
    std::vector<PlacedGlyph> current_;
    float pen_ = 0, width_ = 0;
    int previous_ = -1;
};

TextLayout layoutAt(const Font& font, const std::u32string& chars, const TextStyle& style, float size, float boxWidth,
                    float boxHeight) {
    LineBuilder builder(font, size, boxWidth, style.wrap);
    size_t begin = 0;
    // The end of the text counts as a newline, so "a\n" gives two lines, the second empty.
    for (size_t i = 0; i <= chars.size(); ++i)
        if (i == chars.size() || chars[i] == U'\n') {
            builder.paragraph(chars, begin, i);
            begin = i + 1;
        }

    TextLayout out;
    out.size = size;
    const float ascent = font.ascent(size), lineHeight = font.lineHeight(size);
    const size_t count = builder.lines.size();
    for (float w : builder.widths) out.width = std::max(out.width, w);
    out.height = float(count - 1) * lineHeight + ascent - font.descent(size);
    // At least as large as tooWide's tolerance, so a width accepted there is accepted here too.
    const float slack = 0.001f + 0.0001f * std::max(boxWidth, boxHeight);
    out.fits = out.width <= boxWidth + slack && out.height <= boxHeight + slack;

    using A = platform::Text::Align;
    using V = platform::Text::VAlign;
    // A block taller than the box gets a negative top: a height of 120 in a box of 100 starts at
    // -10 for Middle and -20 for Bottom.
    const float top = style.valign == V::Top ? 0 : style.valign == V::Bottom ? boxHeight - out.height
                                                                              : (boxHeight - out.height) / 2;
    for (size_t l = 0; l < count; ++l) {
        TextLine line;
        line.width = builder.widths[l];
        line.x = style.align == A::Left ? 0 : style.align == A::Right ? boxWidth - line.width : (boxWidth - line.width) / 2;
        line.baseline = top + ascent + float(l) * lineHeight;
        line.firstGlyph = out.glyphs.size();
        line.glyphCount = builder.lines[l].size();
        for (PlacedGlyph g : builder.lines[l]) out.glyphs.push_back({g.glyph, line.x + g.x, line.baseline});
        out.lines.push_back(line);
    }
    return out;
}

}  // namespace

TextLayout layoutText(const Font& font, std::string_view utf8, const TextStyle& style, float boxWidth, float boxHeight) {
    const std::u32string chars = decodeUtf8(utf8);
    const float size = std::max(0.f, style.size);
    TextLayout full = layoutAt(font, chars, style, size, boxWidth, boxHeight);
    if (full.fits || !style.shrink || size <= 0) return full;
    TextLayout half = layoutAt(font, chars, style, size / 2, boxWidth, boxHeight);
    // Half the size is the floor, so text that overflows even there is returned with fits false.
    if (!half.fits) return half;
    // The largest size that fits, to within a fraction of a pixel.
    float lo = size / 2, hi = size;
    // lo is a size that fits, hi one that does not, and half holds the layout made at lo. From
    // size 36 the gap starts at 18 and is about 0.035 after nine trials, which ends the loop.
    for (int step = 0; step < 10 && hi - lo > 0.05f; ++step) {
        const float mid = (lo + hi) / 2;
        TextLayout trial = layoutAt(font, chars, style, mid, boxWidth, boxHeight);
        if (trial.fits) {
            lo = mid;
            half = std::move(trial);
        } else {
            hi = mid;
        }
    }
    return half;
}

float measureWidth(const Font& font, std::string_view utf8, float size) {
    TextStyle style;
    style.size = size;
    style.wrap = false;
    style.shrink = false;
    // With wrap and shrink off, the zero box affects positions and fits but not the size or the
    // widths.
    return layoutText(font, utf8, style, 0, 0).width;
}

}  // namespace text
