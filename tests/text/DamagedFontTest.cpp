#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "render/text/Font.h"
#include "render/text/FontSet.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;

std::string systemFace(const char* name) { return std::string(text::FontSet::systemDir) + "/" + name; }

using test_support::fileBytes;

uint32_t u32At(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint8_t(b[at + 3]);
}
void putU16(std::string& b, size_t at, uint32_t v) { b[at] = char(v >> 8), b[at + 1] = char(v); }
void putU32(std::string& b, size_t at, uint32_t v) { putU16(b, at, v >> 16), putU16(b, at + 2, v); }

// Where a table's directory entry is.
size_t entryOf(const std::string& font, const char* tag) {
    const size_t count = uint32_t(uint8_t(font[4])) << 8 | uint8_t(font[5]);
    for (size_t i = 0; i < count; ++i)
        if (font.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
    ADD_FAILURE() << "no " << tag << " table";
    return 0;
}
size_t tableOf(const std::string& font, const char* tag) { return u32At(font, entryOf(font, tag) + 8); }

uint32_t u16At(const std::string& b, size_t at) { return uint32_t(uint8_t(b[at])) << 8 | uint8_t(b[at + 1]); }

// Makes the last contour of the first glyph with two or more contours its last point alone, off the
// curve: the rasteriser closes such a contour with the point after it, past the outline's end.
void leaveALoneOffCurvePoint(std::string& f) {
    const size_t head = tableOf(f, "head"), loca = tableOf(f, "loca"), glyf = tableOf(f, "glyf");
    const bool longOffsets = u16At(f, head + 50) == 1;
    const uint32_t glyphs = u16At(f, tableOf(f, "maxp") + 4);
    for (uint32_t g = 0; g < glyphs; ++g) {
        const size_t start = longOffsets ? u32At(f, loca + 4 * g) : 2 * u16At(f, loca + 2 * g);
        const size_t end = longOffsets ? u32At(f, loca + 4 * g + 4) : 2 * u16At(f, loca + 2 * g + 2);
        if (end - start < 12) continue;
        const size_t at = glyf + start;
        const uint32_t contours = u16At(f, at);
        if (contours < 2 || contours >= 0x8000) continue;
        const uint32_t lastEnd = u16At(f, at + 10 + 2 * (contours - 1));
        if (lastEnd < 2 || u16At(f, at + 10 + 2 * (contours - 2)) >= lastEnd - 1) continue;
        putU16(f, at + 10 + 2 * (contours - 2), lastEnd - 1);
        // The flag entry that covers the last point: runs of repeated flags counted out.
        size_t flags = at + 10 + 2 * contours;
        flags += 2 + u16At(f, flags);
        for (uint32_t point = 0;;) {
            const uint8_t flag = uint8_t(f[flags]);
            const uint32_t times = 1 + (flag & 8 ? uint8_t(f[flags + 1]) : 0);
            if (point + times > lastEnd) {
                f[flags] = char(flag & ~1);
                return;
            }
            point += times;
            flags += flag & 8 ? 2 : 1;
        }
    }
    ADD_FAILURE() << "no glyph of two contours or more";
}

class DamagedFont : public ::testing::Test {
protected:
    DamagedFont() {
        std::string pattern = (fs::temp_directory_path() / "quillory-fonts-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    ~DamagedFont() override { fs::remove_all(dir); }

    // Loads the bytes as a font file; the load's error, empty when it loaded.
    std::string load(const std::string& bytes) {
        const std::string path = dir + "/Quicksand-Bold.ttf";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        text::Font font;
        std::string error;
        if (font.loadFile(path, error)) {
            // A font that loads draws every character it is asked for.
            for (char32_t c : U"Aa0 %\u00e9\u20ac\U0001F600") {
                const int glyph = font.glyphIndex(c);
                font.advance(glyph, 36), font.kerning(glyph, font.glyphIndex(U'V'), 36), font.rasterize(glyph, 36);
            }
            return {};
        }
        EXPECT_NE(error.find(path), std::string::npos) << "the error names the file: " << error;
        return error;
    }

    std::string dir;
    const std::string bold = fileBytes(systemFace("Quicksand-Bold.ttf"));
};

}  // namespace

TEST_F(DamagedFont, TheWholeFontLoads) {
    ASSERT_GT(bold.size(), 20000u);
    EXPECT_EQ(load(bold), "");
    EXPECT_EQ(load(fileBytes(systemFace("Quicksand-Medium.ttf"))), "");
}

// A font cut anywhere is refused with its name, before the rasteriser reads past its end (the cut at
// 16,000 bytes crashed the glyph lookup, at 2,000 the font's set-up).
TEST_F(DamagedFont, EveryCutIsRefusedWithItsName) {
    for (size_t length : {size_t(0), size_t(4), size_t(11), size_t(12), size_t(100), size_t(2000), size_t(16000),
                          bold.size() / 2, bold.size() - 4})  // the last table is padded to 4 bytes
        EXPECT_NE(load(bold.substr(0, length)), "") << length << " bytes";
    for (size_t length = 0; length < bold.size(); length += 397) EXPECT_NE(load(bold.substr(0, length)), "") << length;
}

// Edits that leave the length alone: each points the rasteriser outside the file or into a loop.
TEST_F(DamagedFont, EditedOffsetsAndCountsAreRefused) {
    const struct {
        const char* name;
        std::function<void(std::string&)> edit;
        const char* why;
    } cases[] = {
        {"TableOffsetPastTheEnd", [](std::string& f) { putU32(f, entryOf(f, "glyf") + 8, 0xFFFFFFF0); }, "glyf table lies outside"},
        {"TableLengthPastTheEnd", [](std::string& f) { putU32(f, entryOf(f, "hmtx") + 12, 0x7FFFFFFF); }, "hmtx table lies outside"},
        {"MoreGlyphsThanLocations", [](std::string& f) { putU16(f, tableOf(f, "maxp") + 4, 0xFFFF); }, ""},
        {"MoreMetricsThanGlyphs", [](std::string& f) { putU16(f, tableOf(f, "hhea") + 34, 0xFFFF); }, "hhea"},
        {"NoUnitsPerEm", [](std::string& f) { putU16(f, tableOf(f, "head") + 18, 0); }, "head"},
        {"UnknownLocationFormat", [](std::string& f) { putU16(f, tableOf(f, "head") + 50, 7); }, "head"},
        {"CharacterMapOffsetPastTheTable",
         [](std::string& f) {
             const size_t cmap = tableOf(f, "cmap");
             for (size_t i = 0; i < 3; ++i) putU32(f, cmap + 8 + 8 * i, 0x00FFFFFF);
         },
         "character map"},
        {"NotAFont", [](std::string& f) { putU32(f, 0, 0x4F54544F); }, "not a TrueType font"},
        {"LastContourOneOffCurvePoint", leaveALoneOffCurvePoint, "is cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string edited = bold;
        c.edit(edited);
        const std::string error = load(edited);
        EXPECT_NE(error, "");
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// The face set names the damaged file when neither regular face loads.
TEST_F(DamagedFont, TheFaceSetNamesTheDamagedFace) {
    std::ofstream(dir + "/Quicksand-Medium.ttf", std::ios::binary) << bold.substr(0, 16000);
    std::ofstream(dir + "/Quicksand-Bold.ttf", std::ios::binary) << bold;
    text::FontSet set;
    std::string error;
    EXPECT_FALSE(set.load(dir, error));
    EXPECT_NE(error.find(dir + "/Quicksand-Medium.ttf: a damaged font"), std::string::npos) << error;
}
