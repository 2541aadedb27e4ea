#pragma once
#include <cstdint>
#include <vector>

#include "Random.h"
#include "content/Composition.h"

namespace tools {

// Where props may stand: a level line (a floor row, a shelf, a table top) from x0 to x1 at height y,
// whose props are drawn at scale, in depth order (higher depth is further back). A floating surface
// holds props anywhere between y and top (fish in the water, balloons in the air); a hanging one holds
// them upright on a wall (frames, clocks, lanterns). Ground rows are the floor itself: only they carry
// the large pieces of scenery.
struct Surface {
    float x0 = 0, x1 = 0, y = 0, scale = 1, depth = 0;
    float top = 0;
    bool floating = false;
    bool ground = false;
    bool hanging = false;
};

// The light a picture is painted in: the time of day, and the tint its props take from it.
struct Light {
    enum Time { Morning, Day, Dusk, Night };
    Time time = Day;
    uint32_t tint = 0xffffffff;  // 0xAABBGGRR, multiplied into every prop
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
    void hanging(float x0, float x1, float y0, float y1, float scale);
    // Every colour painted so far multiplied by the picture's own shade (0xRRGGBB, 255 keeps a channel).
    void shade(uint32_t multiplier);
};

// Painted texture and set pieces, shared by the themes. They use only arithmetic that rounds the same
// whatever the compiler folds at build time (no sin, cos or pow of constants), so the pictures come
// out byte for byte the same in every build.
namespace paint {
// A smooth wave of period 1 between -1 and 1 (a parabola on each half period).
float wave(float t);
// Wall texture between y0 and y1: 0 stripes, 1 diamonds, 2 dots, 3 brick, 4 tiles, 5 wood panels.
void wallpaper(Backdrop& b, float y0, float y1, int pattern, uint32_t ink, Random& rng);
// Floor boards or tiles that converge toward a vanishing point above the horizon.
void perspectiveFloor(Backdrop& b, float horizon, uint32_t ink, bool tiles, Random& rng);
void grass(Backdrop& b, float y0, float y1, uint32_t ink, Random& rng);
void waves(Backdrop& b, float y0, float y1, uint32_t ink, Random& rng);
void sky(Backdrop& b, float from, Light::Time time, uint32_t dayTop, uint32_t dayBottom, Random& rng);
void hills(Backdrop& b, float baseY, float height, uint32_t colour, Random& rng);
void bunting(Backdrop& b, float x0, float x1, float y, const std::vector<uint32_t>& colours);
// Wall pieces along the wall between floorAt and the top, in slots of their own: windows with a
// view, frames, clocks, lamps and shelves (which become surfaces).
void wallDressing(Backdrop& b, float floorAt, Light::Time time, uint32_t wood, Random& rng);
// Furniture along the floor's back: tables and cabinets whose tops become surfaces, and rugs.
void furniture(Backdrop& b, float floorAt, uint32_t wood, uint32_t cloth, Random& rng);
}  // namespace paint

void paintTheme(const std::string& theme, Backdrop& b, Random& rng, Light::Time time);

}  // namespace tools
