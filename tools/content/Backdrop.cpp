#include "Backdrop.h"

#include <cmath>
#include <string>
#include <utility>

namespace tools {

using content::Shape;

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
        const float t = (float(r) + 0.5f) / float(rows);
        const float y = horizon - 0.15f - t * (horizon - 0.15f - (bottom + 0.2f));
        surfaces.push_back({x0, x1, y, farScale + (nearScale - farScale) * t, y});
    }
}

void Backdrop::shelf(float x0, float x1, float y, float scale, uint32_t colour) {
    rect(x0, y - 0.09f, x1, y, colour, colour);
    rect(x0 + 0.05f, y - 0.16f, x1 - 0.05f, y - 0.09f, rgb(0x000000, 50));
    surfaces.push_back({x0 + 0.2f, x1 - 0.2f, y, scale, 10 + y});
}

void Backdrop::floating(float x0, float x1, float y0, float y1, float scale, float depth) {
    surfaces.push_back({x0, x1, y0, scale, depth, y1, true});
}

void Backdrop::mirror() {
    for (auto& shape : shapes) {
        if (shape.kind == Shape::Kind::Rect) {
            std::swap(shape.points[0], shape.points[2]);
            shape.points[0] = -shape.points[0];
            shape.points[2] = -shape.points[2];
        } else if (shape.kind == Shape::Kind::Ellipse) {
            shape.points[0] = -shape.points[0];
        } else {
            for (size_t k = 0; k < shape.points.size(); k += 2) shape.points[k] = -shape.points[k];
        }
    }
    for (auto& s : surfaces) {
        std::swap(s.x0, s.x1);
        s.x0 = -s.x0;
        s.x1 = -s.x1;
    }
}

namespace {

using C = Backdrop;

void wall(Backdrop& b, float floorAt, uint32_t wallTop, uint32_t wallBottom, uint32_t floorFar, uint32_t floorNear) {
    b.rect(b.left, floorAt, b.right, b.top, wallTop, wallBottom);
    b.rect(b.left, b.bottom, b.right, floorAt, floorFar, floorNear);
    b.rect(b.left, floorAt - 0.05f, b.right, floorAt + 0.1f, C::rgb(0xffffff, 70));
}

void planks(Backdrop& b, float y0, float y1, int count, uint32_t colour) {
    for (int k = 1; k < count; ++k) {
        const float y = y0 + (y1 - y0) * std::pow(float(k) / float(count), 1.3f);
        b.rect(b.left, y - 0.012f, b.right, y + 0.012f, colour);
    }
}

void bunting(Backdrop& b, float y, const std::vector<uint32_t>& colours) {
    const int flags = 22;
    const float step = (b.right - b.left) / float(flags);
    b.rect(b.left, y - 0.01f, b.right, y + 0.01f, C::rgb(0x6b4b3a));
    for (int k = 0; k < flags; ++k) {
        const float x = b.left + step * (float(k) + 0.5f);
        const float sag = 0.12f * std::sin(float(k) / float(flags) * 6.283f * 2);
        b.polygon({x - step * 0.4f, y + sag, x + step * 0.4f, y + sag, x, y + sag - 0.32f},
                  colours[size_t(k) % colours.size()]);
    }
}

void sky(Backdrop& b, float from, bool night, uint32_t dayTop, uint32_t dayBottom, Random& rng) {
    b.rect(b.left, from, b.right, b.top, night ? C::rgb(0x0b1535) : dayTop, night ? C::rgb(0x2a3a6e) : dayBottom);
    if (night) {
        for (int k = 0; k < 60; ++k) {
            const float r = rng.uniform(0.012f, 0.03f);
            b.ellipse(rng.uniform(b.left, b.right), rng.uniform(from + 0.2f, b.top), r, r, C::rgb(0xfff6c8, 220));
        }
        b.ellipse(b.right - 1.3f, b.top - 0.8f, 0.45f, 0.45f, C::rgb(0xfff3b0, 60));
        b.ellipse(b.right - 1.3f, b.top - 0.8f, 0.3f, 0.3f, C::rgb(0xfff7d6));
    } else {
        for (int k = 0; k < 3; ++k) {
            const float x = rng.uniform(b.left + 1, b.right - 1), y = rng.uniform(b.top - 1.2f, b.top - 0.4f);
            for (int p = 0; p < 4; ++p)
                b.ellipse(x + float(p) * 0.3f - 0.45f, y + (p % 2 ? 0.08f : 0), 0.32f, 0.2f, C::rgb(0xffffff, 210));
        }
    }
}

void party(Backdrop& b, Random&, bool) {
    const float floorAt = -0.7f;
    wall(b, floorAt, C::rgb(0xffd3e0), C::rgb(0xf7a9c4), C::rgb(0xc98b5b), C::rgb(0xa86a3e));
    for (int k = 0; k < 18; ++k)
        b.rect(b.left + float(k) * 0.6f, floorAt, b.left + float(k) * 0.6f + 0.25f, b.top, C::rgb(0xffffff, 40));
    planks(b, b.bottom, floorAt, 7, C::rgb(0x7a4a28, 90));
    bunting(b, b.top - 0.05f, {C::rgb(0xff5a5f), C::rgb(0xffc145), C::rgb(0x3ec1d3), C::rgb(0x8f6fe8)});
    b.shelf(b.left + 0.4f, b.left + 3.4f, 0.9f, 0.7f, C::rgb(0x8b5a3c));
    b.shelf(b.right - 3.4f, b.right - 0.4f, 1.3f, 0.7f, C::rgb(0x8b5a3c));
    // A long party table
    b.rect(-2.4f, -1.25f, -2.25f, -0.35f, C::rgb(0x7a4a28));
    b.rect(2.25f, -1.25f, 2.4f, -0.35f, C::rgb(0x7a4a28));
    b.rect(-2.7f, -0.45f, 2.7f, -0.25f, C::rgb(0xfafafa), C::rgb(0xe5e5e5));
    b.rect(-2.7f, -0.8f, 2.7f, -0.45f, C::rgb(0xff8fab, 220));
    b.surfaces.push_back({-2.5f, 2.5f, -0.25f, 0.75f, -0.3f});
    b.floorRows(floorAt, b.left + 0.3f, b.right - 0.3f, 4, 0.85f, 1.15f);
    b.floating(b.left + 0.4f, b.right - 0.4f, 1.6f, 2.5f, 0.8f, 20);
}

void pets(Backdrop& b, Random&, bool) {
    const float floorAt = -0.9f;
    wall(b, floorAt, C::rgb(0xe8f1d8), C::rgb(0xcfe0b8), C::rgb(0xb88a5c), C::rgb(0x94663d));
    for (int k = 0; k < 14; ++k)
        b.rect(b.left + float(k) * 0.8f, floorAt, b.left + float(k) * 0.8f + 0.08f, b.top, C::rgb(0x9fbf7f, 90));
    planks(b, b.bottom, floorAt, 6, C::rgb(0x6b4424, 90));
    // A window with the garden outside
    b.rect(-1.5f, 0.6f, 1.5f, 2.6f, C::rgb(0xffffff));
    b.rect(-1.4f, 0.7f, 1.4f, 2.5f, C::rgb(0x8fd3ff), C::rgb(0xd7f1ff));
    b.ellipse(-0.6f, 0.7f, 1.1f, 0.45f, C::rgb(0x7cc26b));
    b.rect(-0.03f, 0.7f, 0.03f, 2.5f, C::rgb(0xffffff));
    b.shelf(-1.6f, 1.6f, 0.6f, 0.65f, C::rgb(0xffffff));
    b.shelf(b.left + 0.3f, b.left + 2.8f, 1.5f, 0.65f, C::rgb(0x8b5a3c));
    b.shelf(b.right - 2.8f, b.right - 0.3f, 1.1f, 0.65f, C::rgb(0x8b5a3c));
    b.shelf(b.right - 2.4f, b.right - 0.5f, 2.3f, 0.6f, C::rgb(0x8b5a3c));
    b.shelf(b.left + 0.6f, b.left + 2.4f, 2.5f, 0.6f, C::rgb(0x8b5a3c));
    b.floating(-1.3f, 1.3f, 1.5f, 2.3f, 0.6f, 15);
    // A rug and a sofa
    b.ellipse(0.5f, -2.0f, 3.2f, 0.7f, C::rgb(0xd9534f, 200));
    b.ellipse(0.5f, -2.0f, 2.6f, 0.5f, C::rgb(0xf0ad4e, 200));
    b.rect(b.left + 0.2f, -1.0f, b.left + 3.4f, -0.1f, C::rgb(0x5b7bd5), C::rgb(0x3f5fb8));
    b.rect(b.left + 0.1f, -1.3f, b.left + 3.5f, -0.7f, C::rgb(0x4a6ac8), C::rgb(0x3553a8));
    b.surfaces.push_back({b.left + 0.5f, b.left + 3.1f, -0.7f, 0.75f, 0.1f});
    b.floorRows(floorAt, b.left + 0.3f, b.right - 0.3f, 4, 0.85f, 1.15f);
}

void music(Backdrop& b, Random&, bool) {
    const float floorAt = -0.6f;
    wall(b, floorAt, C::rgb(0x2b1b3d), C::rgb(0x4a2c5e), C::rgb(0x9a6b3f), C::rgb(0x6e4526));
    planks(b, b.bottom, floorAt, 8, C::rgb(0x3b2412, 110));
    for (int k = 0; k < 4; ++k) {
        const float x = -3.6f + float(k) * 2.4f;
        b.polygon({x - 0.15f, b.top, x + 0.15f, b.top, x + 1.0f, floorAt - 0.6f, x - 1.0f, floorAt - 0.6f},
                  C::rgb(0xfff2b3, 45));
    }
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k) {
            const float x = float(side) * (b.right - 0.25f - float(k) * 0.28f);
            b.rect(x - 0.16f, floorAt - 0.2f, x + 0.16f, b.top, C::rgb(0xc0263b), C::rgb(0x8e1328));
        }
    b.rect(b.left, b.top - 0.35f, b.right, b.top, C::rgb(0xa81e32), C::rgb(0x7d1022));
    // Risers for the band
    b.rect(-3.0f, -0.6f, -0.4f, 0.1f, C::rgb(0x3a2a4a), C::rgb(0x2a1d38));
    b.rect(0.4f, -0.6f, 3.0f, 0.4f, C::rgb(0x3a2a4a), C::rgb(0x2a1d38));
    b.surfaces.push_back({-2.8f, -0.6f, 0.1f, 0.75f, 1.1f});
    b.surfaces.push_back({0.6f, 2.8f, 0.4f, 0.72f, 1.4f});
    b.shelf(b.left + 1.2f, b.left + 3.2f, 1.6f, 0.65f, C::rgb(0x6e4526));
    b.shelf(b.right - 3.2f, b.right - 1.2f, 1.9f, 0.65f, C::rgb(0x6e4526));
    b.floorRows(floorAt, b.left + 1.3f, b.right - 1.3f, 4, 0.85f, 1.15f);
    b.floating(b.left + 1.4f, b.right - 1.4f, 0.9f, 2.4f, 0.6f, 15);
}

void deck(Backdrop& b, Random& rng, bool night) {
    const float seaAt = 0.3f, deckAt = -0.4f;
    sky(b, seaAt, night, C::rgb(0x6ec6ff), C::rgb(0xcdeeff), rng);
    b.rect(b.left, deckAt, b.right, seaAt, C::rgb(0x1f7fc4), C::rgb(0x0f5b99));
    for (int k = 0; k < 12; ++k)
        b.ellipse(rng.uniform(b.left, b.right), rng.uniform(deckAt + 0.2f, seaAt - 0.05f), 0.3f, 0.03f,
                  C::rgb(0xffffff, 120));
    b.rect(b.left, b.bottom, b.right, deckAt, C::rgb(0xd9a66b), C::rgb(0xb57d45));
    planks(b, b.bottom, deckAt, 9, C::rgb(0x8a5a2b, 120));
    b.rect(b.left, deckAt + 0.45f, b.right, deckAt + 0.52f, C::rgb(0xffffff));
    for (int k = 0; k < 22; ++k) {
        const float x = b.left + 0.25f + float(k) * 0.5f;
        b.rect(x - 0.03f, deckAt, x + 0.03f, deckAt + 0.5f, C::rgb(0xffffff));
    }
    b.rect(3.6f, deckAt, 3.8f, b.top, C::rgb(0x8a5a2b));
    b.polygon({3.85f, b.top - 0.2f, 3.85f, 0.9f, 5.2f, 0.9f}, C::rgb(0xfafafa));
    // Crates
    b.rect(-4.8f, -1.2f, -3.4f, -0.2f, C::rgb(0xb07a3f), C::rgb(0x8e5e2c));
    b.rect(2.0f, -1.0f, 3.2f, -0.1f, C::rgb(0xb07a3f), C::rgb(0x8e5e2c));
    b.surfaces.push_back({-4.7f, -3.5f, -0.2f, 0.75f, -0.15f});
    b.surfaces.push_back({2.1f, 3.1f, -0.1f, 0.75f, -0.05f});
    b.floorRows(deckAt, b.left + 0.3f, b.right - 0.3f, 3, 0.85f, 1.1f);
}

void park(Backdrop& b, Random& rng, bool night) {
    const float grassAt = 0.2f;
    sky(b, grassAt, night, C::rgb(0x7fd0ff), C::rgb(0xd8f3ff), rng);
    b.ellipse(-3.5f, grassAt, 3.2f, 1.1f, C::rgb(0x9bd77a));
    b.ellipse(2.8f, grassAt, 3.8f, 0.9f, C::rgb(0x8acb6a));
    b.rect(b.left, b.bottom, b.right, grassAt, C::rgb(0x7cc45a), C::rgb(0x4f9a36));
    b.polygon({-0.5f, grassAt, 0.5f, grassAt, 2.6f, b.bottom, -2.6f, b.bottom}, C::rgb(0xe8d3a2));
    b.ellipse(3.4f, -1.9f, 1.5f, 0.45f, C::rgb(0x4aa8e0));
    b.ellipse(3.4f, -1.9f, 1.2f, 0.3f, C::rgb(0x6ec3f0));
    for (int k = 0; k < 40; ++k)
        b.ellipse(rng.uniform(b.left, b.right), rng.uniform(b.bottom, grassAt - 0.2f), 0.05f, 0.015f,
                  C::rgb(0x3d7f28, 150));
    b.floorRows(grassAt, b.left + 0.3f, b.right - 0.3f, 4, 0.75f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, 1.2f, 2.5f, 0.7f, 20);
}

void fair(Backdrop& b, Random&, bool) {
    const float groundAt = -0.2f;
    b.rect(b.left, groundAt, b.right, b.top, C::rgb(0x3b2a6b), C::rgb(0xff9a6b));
    for (int k = 0; k < 3; ++k) {
        const float x = -3.5f + float(k) * 3.5f;
        for (int s = 0; s < 6; ++s) {
            const float x0 = x - 1.2f + float(s) * 0.4f;
            b.polygon({x, 1.6f, x0, groundAt + 0.6f, x0 + 0.4f, groundAt + 0.6f},
                      s % 2 ? C::rgb(0xffffff) : C::rgb(0xe8384f));
        }
        b.rect(x - 1.2f, groundAt, x + 1.2f, groundAt + 0.6f, C::rgb(0xe8384f), C::rgb(0xb82238));
    }
    b.rect(b.left, b.bottom, b.right, groundAt, C::rgb(0xc9a26b), C::rgb(0xa67c45));
    for (int k = 0; k < 30; ++k) {
        const float x = b.left + 0.2f + float(k) * 0.355f;
        const float y = b.top - 0.35f - 0.18f * std::sin(float(k) * 0.6f);
        b.ellipse(x, y, 0.05f, 0.05f, k % 3 ? C::rgb(0xfff07a) : C::rgb(0xff7ae0));
    }
    // Stall counters
    b.rect(-4.9f, -1.0f, -2.2f, -0.3f, C::rgb(0x4fb7e8), C::rgb(0x2f8fc0));
    b.rect(2.2f, -1.0f, 4.9f, -0.3f, C::rgb(0x4fb7e8), C::rgb(0x2f8fc0));
    b.surfaces.push_back({-4.8f, -2.3f, -0.3f, 0.7f, -0.25f});
    b.surfaces.push_back({2.3f, 4.8f, -0.3f, 0.7f, -0.25f});
    b.floorRows(groundAt, b.left + 0.3f, b.right - 0.3f, 3, 0.8f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, 1.7f, 2.4f, 0.7f, 20);
}

void sea(Backdrop& b, Random& rng, bool) {
    const float sandAt = -1.2f;
    b.rect(b.left, sandAt, b.right, b.top, C::rgb(0x3fc1e8), C::rgb(0x0b4f8a));
    for (int k = 0; k < 5; ++k) {
        const float x = -4.5f + float(k) * 2.2f;
        b.polygon({x - 0.2f, b.top, x + 0.3f, b.top, x + 1.2f, sandAt, x + 0.3f, sandAt}, C::rgb(0xffffff, 25));
    }
    b.ellipse(-3.0f, sandAt, 3.5f, 0.5f, C::rgb(0xf0d9a0));
    b.ellipse(3.2f, sandAt + 0.05f, 3.0f, 0.4f, C::rgb(0xe8cf90));
    b.rect(b.left, b.bottom, b.right, sandAt, C::rgb(0xf0d9a0), C::rgb(0xd9bd7a));
    for (int k = 0; k < 25; ++k) {
        const float r = rng.uniform(0.03f, 0.08f);
        b.ellipse(rng.uniform(b.left, b.right), rng.uniform(sandAt + 0.5f, b.top), r, r, C::rgb(0xffffff, 90));
    }
    b.floorRows(sandAt + 0.3f, b.left + 0.3f, b.right - 0.3f, 3, 0.85f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, -0.6f, 2.4f, 0.8f, 5);
}

void kitchen(Backdrop& b, Random&, bool) {
    const float counterAt = -0.3f, floorAt = -1.75f;
    b.rect(b.left, counterAt, b.right, b.top, C::rgb(0xfff6e0), C::rgb(0xf5e6c4));
    for (float x = b.left; x < b.right; x += 0.5f) b.rect(x, counterAt, x + 0.02f, b.top, C::rgb(0xd9c7a0, 120));
    for (float y = counterAt; y < b.top; y += 0.5f) b.rect(b.left, y, b.right, y + 0.02f, C::rgb(0xd9c7a0, 120));
    // Cupboards above, shelves, the counter on its cupboards, a chequered floor
    b.rect(b.left + 0.3f, 2.0f, -1.8f, b.top - 0.1f, C::rgb(0x6fb98f), C::rgb(0x4f9a70));
    b.rect(1.8f, 2.0f, b.right - 0.3f, b.top - 0.1f, C::rgb(0x6fb98f), C::rgb(0x4f9a70));
    b.shelf(-1.5f, 1.5f, 1.5f, 0.62f, C::rgb(0x9a6b3f));
    b.shelf(b.left + 0.4f, -2.0f, 1.0f, 0.62f, C::rgb(0x9a6b3f));
    b.shelf(2.0f, b.right - 0.4f, 1.0f, 0.62f, C::rgb(0x9a6b3f));
    b.rect(b.left, b.bottom, b.right, floorAt, C::rgb(0xe9e1d0), C::rgb(0xd8ccb4));
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 22; ++k)
            if ((row + k) % 2) {
                const float y0 = floorAt - float(row + 1) * 0.32f, x0 = b.left + float(k) * 0.5f;
                b.rect(x0, y0, x0 + 0.5f, y0 + 0.32f, C::rgb(0x8a7f6b, 90));
            }
    b.rect(b.left, floorAt, b.right, counterAt - 0.12f, C::rgb(0x5fa880), C::rgb(0x3f8860));
    for (int k = 0; k < 7; ++k) {
        const float x = b.left + 0.2f + float(k) * 1.52f;
        b.rect(x, floorAt + 0.1f, x + 1.35f, counterAt - 0.25f, C::rgb(0x6fb98f), C::rgb(0x5fa880));
        b.rect(x + 1.1f, -1.2f, x + 1.18f, -0.8f, C::rgb(0xe0e0e0));
    }
    b.rect(b.left, counterAt - 0.12f, b.right, counterAt, C::rgb(0xe0e0e0), C::rgb(0xbdbdbd));
    b.surfaces.push_back({b.left + 0.3f, b.right - 0.3f, counterAt, 0.8f, 0});
    b.floorRows(floorAt, b.left + 0.3f, b.right - 0.3f, 2, 1.0f, 1.15f);
}

void yard(Backdrop& b, Random& rng, bool night) {
    const float grassAt = 0.0f;
    sky(b, grassAt + 1.2f, night, C::rgb(0x8fd8ff), C::rgb(0xe0f6ff), rng);
    for (int k = 0; k < 36; ++k) {
        const float x = b.left + float(k) * 0.3f;
        b.polygon({x + 0.02f, grassAt, x + 0.28f, grassAt, x + 0.28f, grassAt + 1.3f, x + 0.15f, grassAt + 1.45f,
                   x + 0.02f, grassAt + 1.3f},
                  C::rgb(0xf2e2c4));
    }
    b.rect(b.left, grassAt + 0.9f, b.right, grassAt + 1.0f, C::rgb(0xd8c29c));
    b.rect(b.left, grassAt + 0.3f, b.right, grassAt + 0.4f, C::rgb(0xd8c29c));
    b.rect(b.left, b.bottom, b.right, grassAt, C::rgb(0x86cc62), C::rgb(0x5aa83c));
    // A kennel
    b.polygon({2.6f, 0.8f, 4.6f, 0.8f, 3.6f, 1.7f}, C::rgb(0xc0392b));
    b.rect(2.8f, -0.2f, 4.4f, 0.8f, C::rgb(0xe67e22), C::rgb(0xd35400));
    b.ellipse(3.6f, 0.15f, 0.4f, 0.4f, C::rgb(0x3b2412));
    b.rect(3.2f, -0.2f, 4.0f, 0.15f, C::rgb(0x3b2412));
    b.ellipse(-2.5f, -2.2f, 2.0f, 0.5f, C::rgb(0x4aa8e0, 200));
    for (int k = 0; k < 40; ++k)
        b.ellipse(rng.uniform(b.left, b.right), rng.uniform(b.bottom, grassAt - 0.2f), 0.05f, 0.015f,
                  C::rgb(0x3d7f28, 150));
    b.floorRows(grassAt, b.left + 0.3f, b.right - 0.3f, 4, 0.75f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, 1.8f, 2.6f, 0.6f, 20);
}

void magic(Backdrop& b, Random& rng, bool) {
    const float floorAt = -0.8f;
    wall(b, floorAt, C::rgb(0x1a0f3a), C::rgb(0x3d1f6e), C::rgb(0x5a2d82), C::rgb(0x3b1a5c));
    for (int k = 0; k < 40; ++k) {
        const float r = rng.uniform(0.02f, 0.05f);
        b.ellipse(rng.uniform(b.left, b.right), rng.uniform(floorAt + 0.5f, b.top), r, r, C::rgb(0xffe27a, 200));
    }
    b.ellipse(0, floorAt - 0.5f, 3.6f, 0.9f, C::rgb(0xffe27a, 50));
    for (int side = -1; side <= 1; side += 2) {
        const float x = float(side) * b.right;
        b.polygon({x, b.top, x - float(side) * 1.6f, b.top, x - float(side) * 0.6f, floorAt - 0.3f, x, floorAt - 0.3f},
                  C::rgb(0x8e1b8e));
    }
    b.rect(b.left, b.top - 0.4f, b.right, b.top, C::rgb(0xb02ab0), C::rgb(0x7a157a));
    // The magician's table and pedestals
    b.rect(-1.3f, -0.5f, 1.3f, -0.3f, C::rgb(0xf5c542));
    b.rect(-1.2f, -1.4f, 1.2f, -0.5f, C::rgb(0x7a157a), C::rgb(0x5a0f5a));
    b.rect(-4.0f, -0.6f, -3.0f, 0.3f, C::rgb(0xf5c542), C::rgb(0xc99a20));
    b.rect(3.0f, -0.6f, 4.0f, 0.3f, C::rgb(0xf5c542), C::rgb(0xc99a20));
    b.surfaces.push_back({-1.1f, 1.1f, -0.3f, 0.75f, -0.2f});
    b.surfaces.push_back({-3.9f, -3.1f, 0.3f, 0.72f, 0.5f});
    b.surfaces.push_back({3.1f, 3.9f, 0.3f, 0.72f, 0.5f});
    b.floorRows(floorAt, b.left + 0.8f, b.right - 0.8f, 3, 0.85f, 1.1f);
    b.floating(b.left + 1.2f, b.right - 1.2f, 1.0f, 2.3f, 0.72f, 20);
}

void stadium(Backdrop& b, Random& rng, bool night) {
    const float pitchAt = -0.2f;
    sky(b, 1.8f, night, C::rgb(0x6ec6ff), C::rgb(0xcdeeff), rng);
    // Stands full of supporters
    b.rect(b.left, pitchAt + 0.3f, b.right, 1.8f, C::rgb(0x39424e), C::rgb(0x232a33));
    const uint32_t shirts[] = {C::rgb(0x6cabdd), C::rgb(0xffffff), C::rgb(0x1c2c5b), C::rgb(0xf5c542)};
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k < 44; ++k) {
            const float x = b.left + 0.12f + float(k) * 0.245f + (row % 2 ? 0.12f : 0);
            const float y = pitchAt + 0.45f + float(row) * 0.23f;
            b.ellipse(x, y, 0.07f, 0.08f, shirts[size_t(rng.below(4))]);
        }
    for (int side = -1; side <= 1; side += 2) {
        const float x = float(side) * 4.6f;
        b.rect(x - 0.04f, 1.8f, x + 0.04f, b.top - 0.4f, C::rgb(0x8a9099));
        b.rect(x - 0.4f, b.top - 0.6f, x + 0.4f, b.top - 0.2f, C::rgb(0xdfe6ee));
        if (night) b.polygon({x - 0.4f, b.top - 0.6f, x + 0.4f, b.top - 0.6f, x * 0.3f + 1.0f, b.bottom, x * 0.3f - 1.0f, b.bottom},
                             C::rgb(0xfff7c2, 28));
    }
    b.rect(b.left, b.bottom, b.right, pitchAt + 0.3f, night ? C::rgb(0x3c8a3c) : C::rgb(0x5cc25c),
           night ? C::rgb(0x2a6e2a) : C::rgb(0x3f9f3f));
    for (int k = 0; k < 6; ++k) {
        const float y0 = b.bottom + float(k) * 0.55f;
        b.rect(b.left, y0, b.right, y0 + 0.27f, C::rgb(0xffffff, 22));
    }
    b.rect(b.left, pitchAt + 0.25f, b.right, pitchAt + 0.3f, C::rgb(0xffffff));
    b.rect(-0.02f, b.bottom, 0.02f, pitchAt + 0.3f, C::rgb(0xffffff, 200));
    b.ellipse(0, -1.4f, 1.2f, 0.5f, C::rgb(0xffffff, 200));
    b.ellipse(0, -1.4f, 1.15f, 0.46f, night ? C::rgb(0x347c34) : C::rgb(0x4eb04e));
    b.floorRows(pitchAt + 0.3f, b.left + 0.3f, b.right - 0.3f, 4, 0.8f, 1.1f);
}

void town(Backdrop& b, Random& rng, bool night) {
    const float streetAt = 0.0f;
    sky(b, streetAt, night, C::rgb(0x9ad8ff), C::rgb(0xe8f7ff), rng);
    const uint32_t fronts[] = {C::rgb(0xf4a261), C::rgb(0xe76f51), C::rgb(0x2a9d8f), C::rgb(0xe9c46a), C::rgb(0x8ab17d)};
    float x = b.left;
    for (int k = 0; x < b.right; ++k) {
        const float w = rng.uniform(1.2f, 1.9f), h = rng.uniform(1.6f, 2.6f);
        b.rect(x, streetAt, x + w, streetAt + h, fronts[size_t(k) % 5]);
        b.rect(x, streetAt + h - 0.1f, x + w, streetAt + h + 0.05f, C::rgb(0x000000, 50));
        for (float wy = streetAt + 0.5f; wy < streetAt + h - 0.4f; wy += 0.55f)
            for (float wx = x + 0.2f; wx < x + w - 0.35f; wx += 0.45f)
                b.rect(wx, wy, wx + 0.25f, wy + 0.3f, C::rgb(0xfff3c4), C::rgb(0xd6ecff));
        x += w;
    }
    b.rect(b.left, b.bottom, b.right, streetAt, C::rgb(0xcfc6b8), C::rgb(0xa89f90));
    for (int r = 0; r < 5; ++r)
        b.rect(b.left, streetAt - 0.6f * float(r + 1), b.right, streetAt - 0.6f * float(r + 1) + 0.02f,
               C::rgb(0x8a8172, 120));
    b.floorRows(streetAt, b.left + 0.3f, b.right - 0.3f, 5, 0.7f, 1.05f);
    b.floating(b.left + 0.4f, b.right - 0.4f, 1.2f, 2.6f, 0.6f, 20);
}

}  // namespace

void paintTheme(const std::string& theme, Backdrop& b, Random& rng, bool night) {
    struct Painter {
        const char* name;
        void (*paint)(Backdrop&, Random&, bool);
    };
    static const Painter painters[] = {{"party", party},     {"pets", pets},       {"music", music},
                                       {"deck", deck},       {"park", park},       {"fair", fair},
                                       {"sea", sea},         {"kitchen", kitchen}, {"dogs", yard},
                                       {"magic", magic},     {"stadium", stadium}, {"crowd", town}};
    for (const auto& p : painters)
        if (theme == p.name) return p.paint(b, rng, night);
    park(b, rng, night);
}

}  // namespace tools
