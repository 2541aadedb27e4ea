// The home-screen icon (web/icon.svg) is also the manifest's maskable icon: a launcher may cut it to
// any shape that keeps the central circle of 80 % of its width, so all of the drawing lies inside
// that circle and outside it there is only the background.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "SvgRaster.h"

namespace {

std::string read(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(HomeIcon, TheDrawingKeepsInsideTheMaskableSafeCircle) {
    const std::string icon = read(QUILLORY_WEB_ICON);
    // The background is the icon's first shape; the drawing comes after it.
    const size_t background = icon.find("<rect");
    ASSERT_NE(background, std::string::npos) << "the icon has no background rectangle";
    const size_t drawing = icon.find("/>", background) + 2;
    const std::string backgroundOnly = icon.substr(0, drawing) + "\n</svg>\n";
    constexpr int kSize = 512;
    content::Image whole, bare;
    std::string error;
    ASSERT_TRUE(tools::rasteriseSvg(icon, kSize, kSize, whole, error)) << error;
    ASSERT_TRUE(tools::rasteriseSvg(backgroundOnly, kSize, kSize, bare, error)) << error;
    const float centre = kSize / 2.f, safe = 0.4f * kSize;
    int outside = 0, drawn = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const uint8_t *a = whole.at(x, y), *b = bare.at(x, y);
            const bool differs = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 6;
            drawn += differs;
            if (differs && std::hypot(x + 0.5f - centre, y + 0.5f - centre) > safe) ++outside;
        }
    EXPECT_GT(drawn, kSize * kSize / 10) << "the icon draws next to nothing over its background";
    EXPECT_EQ(outside, 0) << "pixels of the drawing lie outside the safe circle";
}
