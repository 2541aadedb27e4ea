#pragma once
#include <cstdint>
#include <vector>

#include "Random.h"
#include "content/Composition.h"

namespace tools {

// Where props may stand: a level line (a floor row, a shelf, a table top) from x0 to x1 at height y,
// whose props are drawn at scale, in depth order (higher depth is further back). A floating surface
// holds props anywhere between y and top (fish in the water, balloons in the air).
struct Surface {
    float x0 = 0, x1 = 0, y = 0, scale = 1, depth = 0;
    float top = 0;
    bool floating = false;
};

// Paints a theme's background into shapes and says where its props go.
class Backdrop {
public:
    Backdrop(float width, float height) : left(-width / 2), right(width / 2), bottom(-height / 2), top(height / 2) {}
    const float left, right, bottom, top;
    std::vector<content::Shape> shapes;
    std::vector<Surface> surfaces;

    // Colours as 0xRRGGBB with an alpha of 0..255.
    static uint32_t rgb(uint32_t hex, uint32_t alpha = 255) {
        return (alpha << 24) | ((hex & 0xff) << 16) | (hex & 0xff00) | ((hex >> 16) & 0xff);
    }
    void rect(float x0, float y0, float x1, float y1, uint32_t topColour, uint32_t bottomColour);
    void rect(float x0, float y0, float x1, float y1, uint32_t colour) { rect(x0, y0, x1, y1, colour, colour); }
    void ellipse(float cx, float cy, float rx, float ry, uint32_t colour);
    void polygon(std::vector<float> points, uint32_t colour);
    // Floor rows from the horizon down to the bottom edge, scale growing towards the viewer.
    void floorRows(float horizon, float x0, float x1, int rows, float farScale, float nearScale);
    void shelf(float x0, float x1, float y, float scale, uint32_t colour);
    void floating(float x0, float x1, float y0, float y1, float scale, float depth);
    // Left for right, so neighbouring pictures of a theme differ.
    void mirror();
};

void paintTheme(const std::string& theme, Backdrop& b, Random& rng, bool night);

}  // namespace tools
