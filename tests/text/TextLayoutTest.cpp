/*
 * Checks the way from bytes to placed lines: UTF-8 decoding, font metrics, and then layoutText,
 * which takes a font, a string, a style and the width and height of a box. Expected positions are
 * computed from the font's own metrics and the box rather than written as pixel numbers. The
 * metrics and layout tests share the one face set that fonts() holds, while the missing-file test
 * builds its own empty font and set.
 */
#include <gtest/gtest.h>

#include <string>

#include "render/text/FontSet.h"
#include "render/text/TextLayout.h"
#include "render/text/Utf8.h"

namespace {

using Align = platform::Text::Align;
using VAlign = platform::Text::VAlign;

// The faces load once, on the first call, so a failed load is reported in whichever test makes
// that call; later calls return the same set.
const text::FontSet& fonts() {
    static text::FontSet set = [] {
        text::FontSet s;
        std::string error;
        EXPECT_TRUE(s.load(text::FontSet::systemDir, error)) << error;
        return s;
    }();
    return set;
}

text::TextStyle style(float size, Align align = Align::Left, VAlign valign = VAlign::Top, bool wrap = true,
                      bool shrink = false) {
    return {size, align, valign, wrap, shrink};
}

// The right edge of the ink of a laid-out line: its last glyph's pen plus advance.
float lineRight(const text::TextLayout& t, const text::TextLine& line, const text::Font& f) {
    // The line must hold at least one glyph: with a count of zero the index would fall before the
    // line's first glyph. The advance is taken at t.size, the size the layout settled on, which
    // can be smaller than the style's.
    const auto& g = t.glyphs[line.firstGlyph + line.glyphCount - 1];
    return g.x + f.advance(g.glyph, t.size);
}

}  // namespace

TEST(Utf8, DecodesMultiByteCharactersAndReplacesBrokenBytes) {
    // One character of each encoded length: one byte, then two (c3 a9), three (e2 82 ac) and four
    // (f0 9f 98 80).
    EXPECT_EQ(text::decodeUtf8("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"), (std::u32string{U'a', U'\u00e9', U'\u20ac', U'\U0001F600'}));
    // The string ends after a lead byte that promises one more.
    EXPECT_EQ(text::decodeUtf8("a\xc3"), (std::u32string{U'a', U'\uFFFD'}));
    // e2 needs a continuation byte and 28 is not one, so e2 alone is replaced and 28 is still read
    // as "(". The stray continuation byte a1 then gets a replacement of its own.
    EXPECT_EQ(text::decodeUtf8("\xe2\x28\xa1"), (std::u32string{U'\uFFFD', U'(', U'\uFFFD'}));
}

TEST(Font, MetricsScaleWithTheSizeAndBoldIsWider) {
    const text::Font& regular = fonts().face(false);
    const text::Font& bold = fonts().face(true);
    ASSERT_TRUE(regular.loaded() && bold.loaded());
    EXPECT_NEAR(regular.lineHeight(72), 2 * regular.lineHeight(36), 1e-3);
    EXPECT_GT(regular.ascent(36), 20);
    // Descent is signed: it lies below the baseline and comes out negative.
    EXPECT_LT(regular.descent(36), 0);
    EXPECT_NEAR(text::measureWidth(regular, "Quillory", 72), 2 * text::measureWidth(regular, "Quillory", 36), 1e-2);
    EXPECT_GT(text::measureWidth(bold, "Quillory", 36), text::measureWidth(regular, "Quillory", 36));
    const auto bitmap = regular.rasterize(regular.glyphIndex(U'Q'), 36);
    EXPECT_GT(bitmap.width, 10);
    EXPECT_GT(bitmap.height, 15);
    EXPECT_LT(bitmap.offsetY, 0);  // drawn above the baseline
    EXPECT_TRUE(regular.isBlank(regular.glyphIndex(U' ')));
}

TEST(Font, AMissingFileIsAnErrorAndLeavesTheFontEmpty) {
    text::Font f;
    std::string error;
    EXPECT_FALSE(f.loadFile("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
    EXPECT_FALSE(f.loaded());
    // Measuring with an unloaded font gives zero width rather than failing.
    EXPECT_EQ(text::measureWidth(f, "abc", 36), 0);
    text::FontSet set;
    EXPECT_FALSE(set.load("/nonexistent", error));
    EXPECT_FALSE(set.loaded());
}

TEST(TextLayout, WrapsAtSpacesInsideTheBoxAndKeepsWordsWhole) {
    const text::Font& f = fonts().face(false);
    const std::string sentence = "Find every lantern hidden in the rainy market";
    const float width = 300;
    // The box is far taller than the text needs, so only its width limits the layout.
    const auto t = text::layoutText(f, sentence, style(36), width, 1000);
    ASSERT_GT(t.lines.size(), 1u);
    EXPECT_TRUE(t.fits);
    size_t glyphs = 0;
    for (const auto& line : t.lines) {
        EXPECT_LE(lineRight(t, line, f), width + 0.01f);
        EXPECT_EQ(line.x, 0);
        glyphs += line.glyphCount;
    }
    // Every letter is placed once (spaces are blank and left out).
    size_t letters = 0;
    for (char c : sentence) letters += c != ' ';
    EXPECT_EQ(glyphs, letters);
    // Lines break only at spaces: each line holds whole words of the sentence.
    size_t wordStart = 0;
    for (const auto& line : t.lines) {
        EXPECT_TRUE(wordStart == 0 || sentence[wordStart - 1] == ' ');
        // Walks k over the sentence until it has passed as many letters as the line has glyphs,
        // stepping over spaces uncounted. A line "Find every" has 9 glyphs, so from 0 the walk
        // stops at k = 10, the space after "every", and the next line must start at 11. This
        // relies on single spaces between the words.
        size_t taken = 0, k = wordStart;
        while (taken < line.glyphCount) taken += sentence[k++] != ' ';
        EXPECT_TRUE(k == sentence.size() || sentence[k] == ' ') << "line ends inside a word at " << k;
        wordStart = k + 1;
    }
    // With wrap off the sentence stays on one line wider than the box, which fits must report.
    const auto u = text::layoutText(f, sentence, style(36, Align::Left, VAlign::Top, false), width, 1000);
    EXPECT_EQ(u.lines.size(), 1u);
    EXPECT_FALSE(u.fits);
}

TEST(TextLayout, AWordWiderThanTheBoxBreaksInsideAndNewlinesStartLines) {
    const text::Font& f = fonts().face(false);
    const auto t = text::layoutText(f, "Supercalifragilistic", style(36), 120, 1000);
    EXPECT_GT(t.lines.size(), 1u);
    for (const auto& line : t.lines) EXPECT_LE(line.width, 120.01f);
    // The doubled newline makes an empty third line. It has no glyphs but still takes a full line
    // height, so the first and last baselines lie three line heights apart.
    const auto n = text::layoutText(f, "one\ntwo\n\nfour", style(36), 1000, 1000);
    ASSERT_EQ(n.lines.size(), 4u);
    EXPECT_EQ(n.lines[2].glyphCount, 0u);
    EXPECT_NEAR(n.lines[3].baseline - n.lines[0].baseline, 3 * f.lineHeight(36), 1e-3);
}

TEST(TextLayout, AlignmentPlacesLinesAndTheBlockInTheBox) {
    const text::Font& f = fonts().face(true);
    struct Case {
        Align align;
        VAlign valign;
    };
    const float W = 600, H = 200;
    for (const Case c : {Case{Align::Left, VAlign::Top}, Case{Align::Center, VAlign::Middle}, Case{Align::Right, VAlign::Bottom}}) {
        const auto t = text::layoutText(f, "Coins", style(40, c.align, c.valign), W, H);
        ASSERT_EQ(t.lines.size(), 1u);
        const auto& line = t.lines[0];
        const float expectedX = c.align == Align::Left ? 0 : c.align == Align::Right ? W - line.width : (W - line.width) / 2;
        EXPECT_NEAR(line.x, expectedX, 1e-3);
        // A baseline sits one ascent below the top of its line, so taking the ascent off gives the
        // top of the block.
        const float top = line.baseline - f.ascent(40);
        const float expectedTop = c.valign == VAlign::Top ? 0 : c.valign == VAlign::Bottom ? H - t.height : (H - t.height) / 2;
        EXPECT_NEAR(top, expectedTop, 1e-3);
        EXPECT_GE(top, 0);
        EXPECT_LE(top + t.height, H + 1e-3);
    }
}

TEST(TextLayout, ShrinkFindsTheLargestSizeThatFitsDownToHalf) {
    const text::Font& f = fonts().face(true);
    const std::string label = "Not enough coins";
    const float full = text::measureWidth(f, label, 40);
    // Room for 70% of the width on one line (no wrap): the text comes out a little under 70%.
    auto s = style(40, Align::Center, VAlign::Middle, false, true);
    const auto t = text::layoutText(f, label, s, full * 0.7f, 100);
    EXPECT_TRUE(t.fits);
    EXPECT_LE(t.width, full * 0.7f + 0.01f);
    // 70% of size 40 is 28, so the size found must lie between 27.2 and about 28: the search may
    // stop slightly short of the largest fit but not exceed it.
    EXPECT_GT(t.size, 40 * 0.68f);
    EXPECT_LT(t.size, 40 * 0.70f + 0.01f);
    // Room for a third: it stops at half size and says it does not fit.
    const auto tiny = text::layoutText(f, label, s, full / 3, 100);
    // A third of the width would need a size near 13.3, below the floor of 20, so the layout stays
    // at 20 and overflows.
    EXPECT_NEAR(tiny.size, 20, 1e-3);
    EXPECT_FALSE(tiny.fits);
    // Without shrink the size stays.
    s.shrink = false;
    EXPECT_EQ(text::layoutText(f, label, s, full * 0.7f, 100).size, 40);
    // Too tall for the box: wrapping alone cannot help, shrinking does.
    auto w = style(40, Align::Center, VAlign::Middle, true, true);
    // The box is one and a half lines tall at size 40, so two wrapped lines fit only at size 30 or
    // below, which is still above the floor of 20.
    const auto tall = text::layoutText(f, "one two three four five six", w, 400, f.lineHeight(40) * 1.5f);
    EXPECT_TRUE(tall.fits);
    EXPECT_LT(tall.size, 40);
    EXPECT_LE(tall.height, f.lineHeight(40) * 1.5f + 0.01f);
}
