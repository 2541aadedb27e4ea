#pragma once
#include <cstdint>
#include <vector>

#include "Random.h"
#include "content/Composition.h"

namespace tools {

// A slot of a holder, where props go: a floor row or a ledge (a shelf, a table top, the inside of a
// cupboard, a branch) that props stand on at height y between x0 and x1; a hook line (a rail, a line,
// rigging) that props hang from, their tops at y; or the air or water, where flyers and swimmers go
// anywhere between y and top. depth says how far back it stands (0 front, 1 the back wall), which
// sets the scale of its props; colour is the holder's own, which what rests on it takes a little of.
struct Surface {
    enum class Kind { Floor, Ledge, Hook, Air };
    Kind kind = Kind::Ledge;
    float x0 = 0, x1 = 0, y = 0, top = 0;
    float depth = 1;
    uint32_t colour = 0xffffffff;  // 0xAABBGGRR
    float scale() const { return content::depthScale(depth); }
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
    void slot(Surface::Kind kind, float x0, float x1, float y, float depth, uint32_t colour, float upTo = 0) {
        Surface s;
        s.kind = kind;
        s.x0 = x0;
        s.x1 = x1;
        s.y = y;
        s.top = upTo;
        s.depth = depth;
        s.colour = colour;
        surfaces.push_back(s);
    }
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
// A line of flags sagging between x0 and x1 from height y.
void bunting(Backdrop& b, float x0, float x1, float y, const std::vector<uint32_t>& colours);
}  // namespace paint

}  // namespace tools
