#pragma once
#include <string>

// A content folder made for the renderer's tests: one 256 x 256 atlas page with the white block and
// a few flat-coloured sprites, and the system's Quicksand as its fonts.
//   "test/red", "test/blue": 32 x 32 solid, 100 pixels a unit, pivot in the middle
//   "test/panel": 64 x 64, a 16-pixel blue border around a green middle, border [16,16,16,16]
//   "test/tall", "props/marker": 20 x 40 solid yellow
// and picture 0: a blue-to-green backdrop, a red disc at (-3, 0.5), the yellow marker at (3, -1).
struct TinyContent {
    TinyContent();
    ~TinyContent();
    std::string dir;
};

namespace probe {
// Colours the tests look for in the framebuffer.
constexpr unsigned char red[3] = {255, 0, 0}, blue[3] = {0, 0, 255}, green[3] = {0, 255, 0}, yellow[3] = {255, 255, 0};
}  // namespace probe
