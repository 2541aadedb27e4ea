/*
 * Builds a picture's background as a list of flat shapes. Three primitives append a rectangle, an
 * ellipse or a polygon, and the painters call them in loops to fill a stretch of wall, floor,
 * ground, water or sky between the backdrop's edges. Variety comes from the Random passed in, so
 * adding, removing or reordering a draw changes whatever is drawn from it afterwards. Shading
 * rewrites the colours already in the list, so it has to come after the shapes it should affect.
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

// The multiplier holds red in its high byte, while shape colours hold red in their lowest, hence
// the crossed shifts. Division by 255 leaves a channel unchanged at 255 and otherwise rounds down:
// 200 times 128 gives 100. Alpha is kept, and a second call multiplies again.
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

// Taking the floor away also brings negative t into 0..1. At t = 0.25, h is 0.5 and the result 1;
// at 0.75 it is -1, and so it is at -0.25.
float wave(float t) {
    const float s = t - std::floor(t);  // 0..1
    const float h = s < 0.5f ? s * 2 : (s - 0.5f) * 2;
    const float bump = 4 * h * (1 - h);
    return s < 0.5f ? bump : -bump;
}

void wallpaper(Backdrop& b, float y0, float y1, int pattern, uint32_t ink, Random& rng) {
    // Drawn for every pattern, even brick, which does not use it, so the choice of pattern does
    // not shift the later random draws.
    const float step = rng.uniform(0.45f, 0.7f);
    switch (pattern) {
        case 0:
            for (float x = b.left; x < b.right; x += step) b.rect(x, y0, x + step * 0.4f, y1, ink);
            break;
        case 1:
            // The row counter shares y's float type, so it is cast before the remainder. Odd rows
            // start half a step further right.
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
                // Joints shift by half of the 0.5 brick on odd rows, and the last course is cut
                // off at y1.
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
    const float vx = rng.uniform(b.left * 0.4f, b.right * 0.4f), vy = horizon + rng.uniform(2.5f, 4.f);
    // Boards (or tile joints) running toward the vanishing point, cut at the horizon.
    for (float x = b.left - 6; x < b.right + 6; x += 0.55f) {
        // The share of the way to the vanishing point at which the horizon lies. With the bottom
        // at -3, the horizon at 0 and vy at 3 it is 0.5, so a board from x = 4 aimed at vx = 0 is
        // cut at x = 2.
        const float t = (horizon - b.bottom) / (vy - b.bottom);
        const float xh = x + (vx - x) * t;
        b.polygon({x - 0.012f, b.bottom, x + 0.012f, b.bottom, xh + 0.006f, horizon, xh - 0.006f, horizon}, ink);
    }
    // Cross joints closer together toward the back.
    const int rows = tiles ? 9 : 6;
    for (int k = 1; k < rows; ++k) {
        const float t = float(k) / float(rows);
        // The power of 1.5 crowds the joints near the horizon: with 9 rows the first three lie
        // 0.037, 0.105 and 0.192 of the floor's height below it.
        const float y = horizon - (horizon - b.bottom) * t * std::sqrt(t);
        b.rect(b.left, y - 0.01f, b.right, y + 0.01f, ink);
    }
}

void grass(Backdrop& b, float y0, float y1, uint32_t ink, Random& rng) {
    // Nine tufts per square unit, so 10 by 2 gives 180. An empty strip gives none, and the
    // division by its height below is not reached.
    const int tufts = int((b.right - b.left) * (y1 - y0) * 9);
    for (int k = 0; k < tufts; ++k) {
        const float y = rng.uniform(y0, y1), x = rng.uniform(b.left, b.right);
        const float h = 0.05f + 0.1f * (y1 - y) / (y1 - y0);  // taller toward the viewer
        b.polygon({x - h * 0.35f, y, x + h * 0.35f, y, x + h * 0.1f, y + h}, ink);
    }
}

void waves(Backdrop& b, float y0, float y1, uint32_t ink, Random& rng) {
    // Rows spread out as they rise: the second is 0.19 above the first, the third about 0.21 above
    // that. Each is also 0.01 thicker in radius.
    for (float y = y0 + 0.1f, row = 0; y < y1; y += 0.18f + 0.1f * (y - y0), ++row)
        for (float x = b.left + rng.uniform(0, 0.6f); x < b.right; x += rng.uniform(0.6f, 1.2f))
            b.ellipse(x, y, rng.uniform(0.18f, 0.4f), 0.025f + 0.01f * row, ink);
}

void sky(Backdrop& b, float from, Light::Time time, uint32_t dayTop, uint32_t dayBottom, Random& rng) {
    // Both tables are indexed by Light::Time and must keep its order. Only Day uses the caller's
    // colours.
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
        b.ellipse(sunX, b.top - 1.2f, 0.45f, 0.45f, C::rgb(0xfff3b0, 60));
        b.ellipse(sunX, b.top - 1.2f, 0.3f, 0.3f, C::rgb(0xfff7d6));
    } else {
        const float sunY = time == Light::Day ? b.top - 1.1f : from + 0.5f;
        b.ellipse(sunX, sunY, 0.6f, 0.6f, C::rgb(0xfff3b0, 90));
        b.ellipse(sunX, sunY, 0.38f, 0.38f, time == Light::Dusk ? C::rgb(0xffb347) : C::rgb(0xfff07a));
    }
    // Clouds across the whole width, at two distances.
    const int clouds = int((b.right - b.left) / 1.6f);
    for (int k = 0; k < clouds; ++k) {
        const float x = b.left + (float(k) + rng.uniform(0.1f, 0.9f)) * (b.right - b.left) / float(clouds);
        const float y = rng.uniform(std::max(from + 0.4f, b.top - 2.2f), b.top - 0.3f), s = rng.uniform(0.6f, 1.2f);
        const uint32_t white = time == Light::Night ? C::rgb(0x8a93b8, 120) : C::rgb(0xffffff, 200);
        for (int p = 0; p < 4; ++p)
            b.ellipse(x + (float(p) * 0.3f - 0.45f) * s, y + (p % 2 ? 0.08f : 0) * s, 0.32f * s, 0.2f * s, white);
    }
}

// The ellipses are centred on baseY, so each reaches as far below that line as it rises above it.
void hills(Backdrop& b, float baseY, float height, uint32_t colour, Random& rng) {
    for (float x = b.left - 1; x < b.right + 1; x += rng.uniform(1.5f, 3.f))
    {
        const float rx = rng.uniform(1.4f, 2.6f), ry = height * rng.uniform(0.6f, 1.2f);
        b.ellipse(x, baseY, rx, ry, colour);
    }
}

void bunting(Backdrop& b, float x0, float x1, float y, const std::vector<uint32_t>& colours) {
    const int flags = std::max(4, int((x1 - x0) / 0.45f));
    const float step = (x1 - x0) / float(flags);
    for (int k = 0; k < flags; ++k) {
        const float x = x0 + step * (float(k) + 0.5f);
        // The sag is a parabola, near 0 at the ends and -0.35 in the middle. Each flag hangs from
        // its own short level piece of cord.
        const float t = (float(k) + 0.5f) / float(flags), sag = -0.35f * 4 * t * (1 - t);
        b.rect(x - step / 2, y + sag - 0.01f, x + step / 2, y + sag + 0.01f, C::rgb(0x6b4b3a));
        // Colours repeat along the line, and the list must not be empty, since its size is the
        // divisor.
        b.polygon({x - step * 0.4f, y + sag, x + step * 0.4f, y + sag, x, y + sag - 0.3f}, colours[size_t(k) % colours.size()]);
    }
}

}  // namespace paint

}  // namespace tools
