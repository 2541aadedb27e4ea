/*
 * Builds a background as a list of coloured shapes and, alongside it, the list of surfaces where
 * props may stand. The basic methods append to these lists, and the paint functions compose them
 * into walls, skies, floors and furniture. Shapes are layered in the order they are added, so
 * shadows and backs come before what covers them. The paint functions draw from one shared random
 * sequence, so adding, dropping or moving a single draw changes everything drawn after it. Heights
 * grow upward, with y0 the lower edge and y1 the upper.
 */
#include "Backdrop.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tools {

using content::Shape;
using C = Backdrop;

void Backdrop::rect(float x0, float y0, float x1, float y1, uint32_t topColour, uint32_t bottomColour) {
    shapes.push_back({Shape::Kind::Rect, {x0, y0, x1, y1}, topColour, bottomColour});
}

void Backdrop::ellipse(float cx, float cy, float rx, float ry, uint32_t colour) {
    shapes.push_back({Shape::Kind::Ellipse, {cx, cy, rx, ry}, colour, colour});
}

void Backdrop::polygon(std::vector<float> points, uint32_t colour) {
    shapes.push_back({Shape::Kind::Polygon, std::move(points), colour, colour});
}

void Backdrop::floorRows(float horizon, float x0, float x1, int rows, float farScale, float nearScale) {
    for (int r = 0; r < rows; ++r) {
        // Takes the middle of each row, so 2 rows give t = 0.25 and 0.75. With the horizon at 0
        // and the bottom at -5 they lie at about -1.31 and -3.64.
        const float t = (float(r) + 0.5f) / float(rows);
        const float y = horizon - 0.15f - t * (horizon - 0.15f - (bottom + 0.2f));
        // Depth is the row's own y, so a lower row counts as nearer to the viewer.
        Surface s{x0, x1, y, farScale + (nearScale - farScale) * t, y};
        s.ground = true;
        surfaces.push_back(s);
    }
}

void Backdrop::shelf(float x0, float x1, float y, float scale, uint32_t colour) {
    rect(x0, y - 0.09f, x1, y, colour, colour);
    rect(x0 + 0.05f, y - 0.16f, x1 - 0.05f, y - 0.09f, rgb(0x000000, 50));
    for (float x : {x0 + 0.2f, x1 - 0.25f}) polygon({x, y - 0.09f, x + 0.05f, y - 0.09f, x + 0.05f, y - 0.32f}, colour);
    // Props keep 0.2 away from both ends of the plank. The added 10 puts a shelf far behind a
    // floor row of the same height, whose depth is plain y.
    surfaces.push_back({x0 + 0.2f, x1 - 0.2f, y, scale, 10 + y});
}

void Backdrop::floating(float x0, float x1, float y0, float y1, float scale, float depth) {
    // The order of the fields matters here: the upper limit y1 comes last, after scale and depth.
    Surface s{x0, x1, y0, scale, depth, y1};
    s.floating = true;
    surfaces.push_back(s);
}

void Backdrop::hanging(float x0, float x1, float y0, float y1, float scale) {
    Surface s{x0, x1, y0, scale, 12, y1};
    // A hanging surface is marked floating as well, because it too spans a range from y to top and
    // not a single line.
    s.floating = true;
    s.hanging = true;
    surfaces.push_back(s);
}

// The multiplier has red in its high byte but the stored colours have it in their low byte, so the
// channels are taken apart separately. A red of 200 with a multiplier of 128 becomes 200 * 128 /
// 255 = 100. Alpha stays as it is. Calls add up, and shapes added afterwards are not shaded.
void Backdrop::shade(uint32_t multiplier) {
    const uint32_t r = (multiplier >> 16) & 0xff, g = (multiplier >> 8) & 0xff, bl = multiplier & 0xff;
    auto apply = [&](uint32_t c) {
        const uint32_t cr = (c & 0xff) * r / 255, cg = ((c >> 8) & 0xff) * g / 255, cb = ((c >> 16) & 0xff) * bl / 255;
        return (c & 0xff000000u) | (cb << 16) | (cg << 8) | cr;
    };
    for (auto& s : shapes) {
        s.color = apply(s.color);
        s.color2 = apply(s.color2);
    }
}

namespace paint {

float wave(float t) {
    // Using floor and not truncation keeps negative input in step: -0.25 gives s = 0.75 and a
    // result of -1, the same as 0.75 does.
    const float s = t - std::floor(t);  // 0..1
    const float h = s < 0.5f ? s * 2 : (s - 0.5f) * 2;
    const float bump = 4 * h * (1 - h);
    return s < 0.5f ? bump : -bump;
}

void wallpaper(Backdrop& b, float y0, float y1, int pattern, uint32_t ink, Random& rng) {
    // Drawn before the switch, and no case draws again, so every pattern uses up exactly one
    // random number, even brick, which ignores the step.
    const float step = rng.uniform(0.45f, 0.7f);
    switch (pattern) {
        case 0:
            for (float x = b.left; x < b.right; x += step) b.rect(x, y0, x + step * 0.4f, y1, ink);
            break;
        case 1:
            // The row counter is a float only because it shares its declaration with y; odd rows
            // are shifted by half a step.
            for (float y = y0 + step / 2, row = 0; y < y1; y += step, ++row)
                for (float x = b.left + (int(row) % 2 ? step / 2 : 0); x < b.right; x += step)
                    b.polygon({x, y - step * 0.3f, x + step * 0.22f, y, x, y + step * 0.3f, x - step * 0.22f, y}, ink);
            break;
        case 2:
            for (float y = y0 + step / 2, row = 0; y < y1; y += step * 0.8f, ++row)
                for (float x = b.left + (int(row) % 2 ? step / 2 : 0); x < b.right; x += step)
                    b.ellipse(x, y, step * 0.1f, step * 0.1f, ink);
            break;
        case 3:
            for (float y = y0, row = 0; y < y1; y += 0.22f, ++row) {
                b.rect(b.left, y, b.right, y + 0.025f, ink);
                // Upright joints are shifted by half a brick in odd courses, and the last course
                // is cut at y1.
                for (float x = b.left + (int(row) % 2 ? 0.25f : 0); x < b.right; x += 0.5f)
                    b.rect(x, y, x + 0.025f, std::min(y1, y + 0.22f), ink);
            }
            break;
        case 4:
            for (float y = y0; y < y1; y += step) b.rect(b.left, y, b.right, y + 0.02f, ink);
            for (float x = b.left; x < b.right; x += step) b.rect(x, y0, x + 0.02f, y1, ink);
            break;
        default:
            for (float x = b.left; x < b.right; x += step * 1.6f) {
                b.rect(x, y0, x + 0.03f, y1, ink);
                b.rect(x + 0.15f, y0 + 0.2f, x + step * 1.6f - 0.15f, std::min(y1, y0 + 1.1f), ink);
            }
            break;
    }
}

void perspectiveFloor(Backdrop& b, float horizon, uint32_t ink, bool tiles, Random& rng) {
    // Separate declarations are evaluated in order, so vx is drawn before vy with every compiler.
    // Two draws among the arguments of one call would have no fixed order and could change the
    // picture between builds.
    const float vx = rng.uniform(b.left * 0.4f, b.right * 0.4f), vy = horizon + rng.uniform(2.5f, 4.f);
    // Boards (or tile joints) running toward the vanishing point, cut at the horizon.
    for (float x = b.left - 6; x < b.right + 6; x += 0.55f) {
        // The share of the way to the vanishing point at which the horizon cuts the joint. With
        // the bottom at -4, the horizon at 0 and vy at 4 it is 0.5, so each joint ends halfway
        // between its foot and vx.
        const float t = (horizon - b.bottom) / (vy - b.bottom);
        const float xh = x + (vx - x) * t;
        b.polygon({x - 0.012f, b.bottom, x + 0.012f, b.bottom, xh + 0.006f, horizon, xh - 0.006f, horizon}, ink);
    }
    // Cross joints closer together toward the back.
    const int rows = tiles ? 9 : 6;
    for (int k = 1; k < rows; ++k) {
        const float t = float(k) / float(rows);
        // The factor t * sqrt(t) narrows the gaps near the horizon: of 9 rows, the first takes
        // about 4% of the height and the last about 16%.
        const float y = horizon - (horizon - b.bottom) * t * std::sqrt(t);
        b.rect(b.left, y - 0.01f, b.right, y + 0.01f, ink);
    }
}

void grass(Backdrop& b, float y0, float y1, uint32_t ink, Random& rng) {
    // Nine tufts per square unit, so a strip 10 wide and 2 high gets 180.
    const int tufts = int((b.right - b.left) * (y1 - y0) * 9);
    for (int k = 0; k < tufts; ++k) {
        const float y = rng.uniform(y0, y1), x = rng.uniform(b.left, b.right);
        const float h = 0.05f + 0.1f * (y1 - y) / (y1 - y0);  // taller toward the viewer
        b.polygon({x - h * 0.35f, y, x + h * 0.35f, y, x + h * 0.1f, y + h}, ink);
    }
}

void waves(Backdrop& b, float y0, float y1, uint32_t ink, Random& rng) {
    for (float y = y0 + 0.1f, row = 0; y < y1; y += 0.18f + 0.1f * (y - y0), ++row)
        for (float x = b.left + rng.uniform(0, 0.6f); x < b.right; x += rng.uniform(0.6f, 1.2f))
            b.ellipse(x, y, rng.uniform(0.18f, 0.4f), 0.025f + 0.01f * row, ink);
}

void sky(Backdrop& b, float from, Light::Time time, uint32_t dayTop, uint32_t dayBottom, Random& rng) {
    // Both tables are indexed by Light::Time, so they must follow the order of that enum. Only the
    // Day entries come from the caller.
    const uint32_t tops[] = {C::rgb(0x8fc7ff), dayTop, C::rgb(0x4b3a8f), C::rgb(0x0b1535)};
    const uint32_t bottoms[] = {C::rgb(0xffe0c8), dayBottom, C::rgb(0xff9a6b), C::rgb(0x2a3a6e)};
    b.rect(b.left, from, b.right, b.top, tops[time], bottoms[time]);
    const float sunX = rng.uniform(b.left + 2, b.right - 2);
    if (time == Light::Night) {
        for (int k = 0; k < 120; ++k) {
            const float r = rng.uniform(0.012f, 0.03f);
            const float x = rng.uniform(b.left, b.right), y = rng.uniform(from + 0.2f, b.top);
            b.ellipse(x, y, r, r, C::rgb(0xfff6c8, 220));
        }
        // The wide translucent disc goes first to make a glow around the solid moon, which reuses
        // the sun's position.
        b.ellipse(sunX, b.top - 1.2f, 0.45f, 0.45f, C::rgb(0xfff3b0, 60));
        b.ellipse(sunX, b.top - 1.2f, 0.3f, 0.3f, C::rgb(0xfff7d6));
    } else {
        // The sun stands high by day, and half a unit above the lower edge of the sky in the
        // morning and at dusk.
        const float sunY = time == Light::Day ? b.top - 1.1f : from + 0.5f;
        b.ellipse(sunX, sunY, 0.6f, 0.6f, C::rgb(0xfff3b0, 90));
        b.ellipse(sunX, sunY, 0.38f, 0.38f, time == Light::Dusk ? C::rgb(0xffb347) : C::rgb(0xfff07a));
    }
    // Clouds across the whole width, at two distances.
    const int clouds = int((b.right - b.left) / 1.6f);
    for (int k = 0; k < clouds; ++k) {
        // Each cloud's centre stays within the middle 80% of its own slot, which spreads the
        // clouds evenly without a visible grid.
        const float x = b.left + (float(k) + rng.uniform(0.1f, 0.9f)) * (b.right - b.left) / float(clouds);
        const float y = rng.uniform(std::max(from + 0.4f, b.top - 2.2f), b.top - 0.3f), s = rng.uniform(0.6f, 1.2f);
        const uint32_t white = time == Light::Night ? C::rgb(0x8a93b8, 120) : C::rgb(0xffffff, 200);
        for (int p = 0; p < 4; ++p)
            b.ellipse(x + (float(p) * 0.3f - 0.45f) * s, y + (p % 2 ? 0.08f : 0) * s, 0.32f * s, 0.2f * s, white);
    }
}

void hills(Backdrop& b, float baseY, float height, uint32_t colour, Random& rng) {
    for (float x = b.left - 1; x < b.right + 1; x += rng.uniform(1.5f, 3.f))
    {
        const float rx = rng.uniform(1.4f, 2.6f), ry = height * rng.uniform(0.6f, 1.2f);
        // The ellipses are centred on baseY, so their lower halves reach below it; ground meant to
        // hide them has to be painted afterwards.
        b.ellipse(x, baseY, rx, ry, colour);
    }
}

void bunting(Backdrop& b, float x0, float x1, float y, const std::vector<uint32_t>& colours) {
    const int flags = std::max(4, int((x1 - x0) / 0.45f));
    const float step = (x1 - x0) / float(flags);
    for (int k = 0; k < flags; ++k) {
        const float x = x0 + step * (float(k) + 0.5f);
        // The cord sags along a parabola, by 0.35 in the middle and by almost nothing at the ends.
        // Each flag gets its own level piece of cord at its own height.
        const float t = (float(k) + 0.5f) / float(flags), sag = -0.35f * 4 * t * (1 - t);
        b.rect(x - step / 2, y + sag - 0.01f, x + step / 2, y + sag + 0.01f, C::rgb(0x6b4b3a));
        // The colours repeat in turn, and the list must not be empty because its size is the
        // divisor.
        b.polygon({x - step * 0.4f, y + sag, x + step * 0.4f, y + sag, x, y + sag - 0.3f}, colours[size_t(k) % colours.size()]);
    }
}

namespace {

// A painted colour (0xAABBGGRR) with another alpha.
uint32_t withAlpha(uint32_t colour, uint32_t alpha) { return (colour & 0x00ffffffu) | (alpha << 24); }

void window(Backdrop& b, float x0, float y0, float x1, float y1, Light::Time time, Random& rng) {
    const uint32_t tops[] = {C::rgb(0x9fd3ff), C::rgb(0x6ec6ff), C::rgb(0x6b4a9f), C::rgb(0x101a40)};
    const uint32_t bottoms[] = {C::rgb(0xffe6cc), C::rgb(0xd7f1ff), C::rgb(0xffa477), C::rgb(0x2a3a6e)};
    b.rect(x0 - 0.08f, y0 - 0.08f, x1 + 0.08f, y1 + 0.08f, C::rgb(0xffffff), C::rgb(0xe8e0d0));
    b.rect(x0, y0, x1, y1, tops[time], bottoms[time]);
    // The view: far hills, a tree or a roof line.
    const uint32_t green = time == Light::Night ? C::rgb(0x24405a) : C::rgb(0x7cc26b);
    b.ellipse(rng.uniform(x0, x1), y0, (x1 - x0) * 0.6f, (y1 - y0) * 0.25f, green);
    if (rng.chance(0.5f)) b.ellipse(rng.uniform(x0 + 0.2f, x1 - 0.2f), y0 + (y1 - y0) * 0.35f, 0.22f, 0.3f, C::rgb(0x4f9a36));
    if (time == Light::Night) b.ellipse(rng.uniform(x0 + 0.2f, x1 - 0.2f), y1 - 0.25f, 0.1f, 0.1f, C::rgb(0xfff7d6));
    b.rect((x0 + x1) / 2 - 0.03f, y0, (x0 + x1) / 2 + 0.03f, y1, C::rgb(0xffffff));
    b.rect(x0, (y0 + y1) / 2 - 0.03f, x1, (y0 + y1) / 2 + 0.03f, C::rgb(0xffffff));
    // Curtains and a sill.
    const uint32_t curtain = C::rgb(rng.chance(0.5f) ? 0xd9534f : 0x5b7bd5, 230);
    b.polygon({x0 - 0.25f, y1 + 0.15f, x0 + 0.2f, y1 + 0.15f, x0 + 0.05f, y0 - 0.1f, x0 - 0.3f, y0 - 0.1f}, curtain);
    b.polygon({x1 - 0.2f, y1 + 0.15f, x1 + 0.25f, y1 + 0.15f, x1 + 0.3f, y0 - 0.1f, x1 - 0.05f, y0 - 0.1f}, curtain);
    b.rect(x0 - 0.35f, y1 + 0.1f, x1 + 0.35f, y1 + 0.18f, C::rgb(0x8b5a3c));
    // The sill is a real shelf and so also adds a surface for small props. It comes last to lie
    // over the feet of the curtains.
    b.shelf(x0 - 0.2f, x1 + 0.2f, y0 - 0.02f, 0.55f, C::rgb(0xf2efe8));
}

void frame(Backdrop& b, float x0, float y0, float x1, float y1, Random& rng) {
    const uint32_t gilt = rng.chance(0.5f) ? C::rgb(0xc99a20) : C::rgb(0x6b4424);
    b.rect(x0 + 0.04f, y0 - 0.06f, x1 + 0.06f, y1 - 0.04f, C::rgb(0x000000, 50));
    b.rect(x0, y0, x1, y1, gilt);
    b.rect(x0 + 0.07f, y0 + 0.07f, x1 - 0.07f, y1 - 0.07f, C::rgb(0xbfe3ff), C::rgb(0xf3ead2));
    // A little painting: a hill and a sun, or three bars of colour.
    if (rng.chance(0.5f)) {
        b.ellipse((x0 + x1) / 2, y0 + 0.07f, (x1 - x0) * 0.45f, (y1 - y0) * 0.3f, C::rgb(0x6fb36b));
        b.ellipse(x1 - 0.2f, y1 - 0.2f, 0.07f, 0.07f, C::rgb(0xffc145));
    } else {
        const uint32_t bars[] = {C::rgb(0xe76f51), C::rgb(0x2a9d8f), C::rgb(0xe9c46a)};
        for (int k = 0; k < 3; ++k) {
            const float w = (x1 - x0 - 0.14f) / 3;
            // The bars share the width inside the two 0.07 borders: a frame 1.34 wide gives three
            // bars of 0.4. Their partial alpha lets the canvas show through.
            b.rect(x0 + 0.07f + w * float(k), y0 + 0.07f, x0 + 0.07f + w * float(k + 1), y1 - 0.07f, withAlpha(bars[k], 0x90));
        }
    }
}

void clock(Backdrop& b, float x, float y, float r) {
    b.ellipse(x + 0.03f, y - 0.04f, r, r, C::rgb(0x000000, 50));
    b.ellipse(x, y, r, r, C::rgb(0x6b4424));
    b.ellipse(x, y, r * 0.85f, r * 0.85f, C::rgb(0xfffaf0));
    // The twelve hour marks: the unit circle at every 30 degrees.
    constexpr float kHalf = 0.5f, kRoot = 0.8660254f;
    constexpr float marks[12][2] = {{1, 0},      {kRoot, kHalf},  {kHalf, kRoot},  {0, 1},      {-kHalf, kRoot}, {-kRoot, kHalf},
                                    {-1, 0},     {-kRoot, -kHalf}, {-kHalf, -kRoot}, {0, -1}, {kHalf, -kRoot}, {kRoot, -kHalf}};
    for (const auto& m : marks)
        b.ellipse(x + m[0] * r * 0.7f, y + m[1] * r * 0.7f, r * 0.05f, r * 0.05f, C::rgb(0x3b2412));
    // The longer hand points straight up and the shorter one to the right, so the clock shows
    // three.
    b.polygon({x - 0.015f, y, x + 0.015f, y, x + 0.015f, y + r * 0.6f, x - 0.015f, y + r * 0.6f}, C::rgb(0x3b2412));
    b.polygon({x, y - 0.015f, x, y + 0.015f, x + r * 0.45f, y + 0.015f, x + r * 0.45f, y - 0.015f}, C::rgb(0x3b2412));
}

void lamp(Backdrop& b, float x, float y, Light::Time time) {
    // The comparison relies on the enum order: Dusk and Night come last and get the stronger glow.
    const uint32_t glow = time >= Light::Dusk ? 110 : 50;
    b.ellipse(x, y - 0.3f, 0.7f, 0.55f, C::rgb(0xfff2b3, glow));
    b.rect(x - 0.03f, y - 0.1f, x + 0.03f, y + 0.25f, C::rgb(0x6b4424));
    b.polygon({x - 0.2f, y - 0.35f, x + 0.2f, y - 0.35f, x + 0.12f, y - 0.08f, x - 0.12f, y - 0.08f}, C::rgb(0xffd27a));
}

}  // namespace

void wallDressing(Backdrop& b, float floorAt, Light::Time time, uint32_t wood, Random& rng) {
    float x = b.left + rng.uniform(0.2f, 0.8f);
    const float high = b.top - 0.75f;  // below the play bar's band, where the wall still shows
    // Stopping 1.2 before the edge while x1 may reach up to 0.3 from it leaves even the last slot
    // more than 0.9 wide, so the margins taken off below never use it up.
    while (x < b.right - 1.2f) {
        const float w = rng.uniform(1.4f, 2.6f);
        const float x1 = std::min(x + w, b.right - 0.3f);
        const float room = high - (floorAt + 0.8f);
        switch (rng.below(5)) {
            case 0: {
                const float y0 = floorAt + rng.uniform(0.9f, 1.3f), y1 = std::min(high, y0 + rng.uniform(1.3f, 1.9f));
                // The 0.3 margins make room for the curtains, whose feet reach just that far past
                // the panes.
                window(b, x + 0.3f, y0, x1 - 0.3f, y1, time, rng);
                break;
            }
            case 1: {
                const float y0 = floorAt + 0.9f + rng.uniform(0, room * 0.4f);
                frame(b, x + 0.2f, y0, x1 - 0.2f, std::min(high, y0 + rng.uniform(0.7f, 1.1f)), rng);
                // The free wall above the frame takes hanging props. Its lower limit is held at
                // high - 0.2, so the range keeps a height of at least 0.1.
                b.hanging(x + 0.1f, x1 - 0.1f, std::min(high - 0.2f, y0 + 1.3f), high - 0.1f, 0.5f);
                break;
            }
            case 2: {
                const float y = floorAt + 0.9f + room * rng.uniform(0.4f, 0.8f), r = rng.uniform(0.25f, 0.38f);
                clock(b, (x + x1) / 2, y, r);
                // The shelf sits at 20% of the room and the clock's centre at 40% or more, which
                // leaves space between them for props.
                b.shelf(x + 0.1f, x1 - 0.1f, floorAt + 0.9f + room * 0.2f, 0.55f, wood);
                break;
            }
            case 3:
                lamp(b, x + 0.4f, floorAt + 0.9f + room * 0.6f, time);
                b.shelf(x + 0.7f, x1 - 0.1f, floorAt + 0.9f + room * rng.uniform(0.3f, 0.7f), 0.55f, wood);
                break;
            default:
                // The two ranges do not meet, so the shelves are at least a quarter of the room
                // apart: 0.5 when the room is 2.
                b.shelf(x + 0.1f, x1 - 0.1f, floorAt + 1.0f + room * rng.uniform(0, 0.3f), 0.58f, wood);
                b.shelf(x + 0.1f, x1 - 0.1f, floorAt + 1.0f + room * rng.uniform(0.55f, 0.85f), 0.55f, wood);
                break;
        }
        x = x1 + rng.uniform(0.2f, 0.6f);
    }
}

void furniture(Backdrop& b, float floorAt, uint32_t wood, uint32_t cloth, Random& rng) {
    float x = b.left + rng.uniform(0.3f, 1.5f);
    while (x < b.right - 1.5f) {
        const float w = rng.uniform(1.4f, 2.8f), x1 = std::min(x + w, b.right - 0.3f);
        const float topY = floorAt + rng.uniform(-0.15f, 0.35f);
        // The foot lies at least 0.35 below floorAt and the top at most 0.15 below it, so a piece
        // is never less than 0.2 high.
        const float foot = floorAt - rng.uniform(0.35f, 0.6f);
        b.ellipse((x + x1) / 2, foot, (x1 - x) * 0.55f, 0.12f, C::rgb(0x000000, 45));
        if (rng.chance(0.5f)) {  // a table with a cloth
            b.rect(x + 0.1f, foot, x + 0.2f, topY, wood);
            b.rect(x1 - 0.2f, foot, x1 - 0.1f, topY, wood);
            b.rect(x - 0.05f, topY - 0.3f, x1 + 0.05f, topY, cloth, withAlpha(cloth, 0xc0));
            b.rect(x - 0.05f, topY - 0.05f, x1 + 0.05f, topY + 0.02f, C::rgb(0xffffff, 120));
        } else {  // a cabinet with doors
            b.rect(x, foot, x1, topY, wood, withAlpha(wood, 0xd0));
            // Steps by half the width, which makes two doors. For a cabinet 2 wide they start at
            // 0.08 and 1.08, and a third at 2.08 would already lie past the end.
            for (float d = x + 0.08f; d + 0.3f < x1; d += (x1 - x) / 2)
                b.rect(d, foot + 0.08f, d + (x1 - x) / 2 - 0.16f, topY - 0.08f, C::rgb(0xffffff, 40));
        }
        // Taking 0.4 off the depth sorts the props on top nearer than their height alone would: a
        // top at -1 gets -1.4 and so stands in front of a floor row at -1.3.
        Surface top{x + 0.1f, x1 - 0.1f, topY, 0.62f, topY - 0.4f};
        b.surfaces.push_back(top);
        x = x1 + rng.uniform(0.6f, 2.2f);
    }
    // Rugs on the floor in front.
    for (int k = 0; k < 2; ++k) {
        // The range for cy is in order only when floorAt lies more than 1.6 above the bottom edge.
        const float cx = rng.uniform(b.left + 2, b.right - 2), cy = rng.uniform(b.bottom + 0.6f, floorAt - 1.0f);
        const float rx = rng.uniform(1.2f, 2.4f), ry = rng.uniform(0.3f, 0.5f);
        b.ellipse(cx, cy, rx, ry, C::rgb(0xd9534f, 190));
        b.ellipse(cx, cy, rx * 0.8f, ry * 0.72f, C::rgb(0xf0ad4e, 190));
        b.ellipse(cx, cy, rx * 0.5f, ry * 0.42f, C::rgb(0x5b7bd5, 170));
    }
}

}  // namespace paint

}  // namespace tools
