// The twelve themes' backgrounds. Each picture of a theme draws its own layout from its seed: where
// the horizon lies, which wall texture, which pieces stand where, at which time of day.
#include <algorithm>
#include <cmath>
#include <string>

#include "Backdrop.h"

namespace tools {

namespace {

using C = Backdrop;
using paint::bunting;
using T = Light::Time;

// Paints the shell that party and pets share, from back to front: wall, wallpaper, floor, the
// strip along the seam, then the wall dressing. It draws from the caller's rng, so one more or one
// fewer draw here shifts everything the caller places afterwards for the same seed.
void indoorRoom(Backdrop& b, float floorAt, uint32_t wallTop, uint32_t wallBottom, uint32_t floorFar,
                uint32_t floorNear, uint32_t wood, T time, Random& rng) {
    b.rect(b.left, floorAt, b.right, b.top, wallTop, wallBottom);
    paint::wallpaper(b, floorAt, b.top, int(rng.below(6)), C::rgb(0xffffff, 45), rng);
    b.rect(b.left, b.bottom, b.right, floorAt, floorFar, floorNear);
    paint::perspectiveFloor(b, floorAt, C::rgb(0x3b2412, 70), rng.chance(0.3f), rng);
    // Reaches from 0.04 below floorAt to 0.12 above it, so it covers the seam between wall and
    // floor. It has to follow both of them.
    b.rect(b.left, floorAt - 0.04f, b.right, floorAt + 0.12f, C::rgb(0xffffff, 80));
    paint::wallDressing(b, floorAt, time, wood, rng);
}

void party(Backdrop& b, Random& rng, T time) {
    // Heights in this room are measured from floorAt or from b.top, so furniture, rows and the
    // floating band move together when the floor line changes.
    const float floorAt = rng.uniform(-1.0f, -0.5f);
    indoorRoom(b, floorAt, C::rgb(0xffd3e0), C::rgb(0xf7a9c4), C::rgb(0xc98b5b), C::rgb(0xa86a3e), C::rgb(0x8b5a3c),
               time, rng);
    const std::vector<uint32_t> flags = {C::rgb(0xff5a5f), C::rgb(0xffc145), C::rgb(0x3ec1d3), C::rgb(0x8f6fe8)};
    // Step and length are drawn separately: a string of 5 followed by a step of 3 overlaps the
    // next by 2, while a string of 3 and a step of 5 leaves a gap of 2. Stopping 1 short of the
    // right edge keeps the clipped last string longer than 1.
    for (float x = b.left; x < b.right - 1; x += rng.uniform(3.f, 5.f)) {
        const float length = rng.uniform(3.f, 5.f), drop = rng.uniform(0.75f, 1.0f);
        bunting(b, x, std::min(b.right, x + length), b.top - drop, flags);
    }
    paint::furniture(b, floorAt, C::rgb(0x7a4a28), C::rgb(0xff8fab), rng);
    b.floorRows(floorAt, b.left + 0.3f, b.right - 0.3f, 4, 0.85f, 1.15f);
    b.floating(b.left + 0.4f, b.right - 0.4f, floorAt + 1.6f, b.top - 1.1f, 0.8f, 20);
}

// Follows the same steps as party without the flags. The floating band starts higher, at 2.2 above
// the floor, so it has height only while b.top lies more than 3.3 above floorAt.
void pets(Backdrop& b, Random& rng, T time) {
    const float floorAt = rng.uniform(-1.1f, -0.6f);
    indoorRoom(b, floorAt, C::rgb(0xe8f1d8), C::rgb(0xcfe0b8), C::rgb(0xb88a5c), C::rgb(0x94663d), C::rgb(0x8b5a3c),
               time, rng);
    paint::furniture(b, floorAt, C::rgb(0x6b4424), C::rgb(0x5b7bd5), rng);
    b.floorRows(floorAt, b.left + 0.3f, b.right - 0.3f, 4, 0.85f, 1.15f);
    b.floating(b.left + 1, b.right - 1, floorAt + 2.2f, b.top - 1.1f, 0.6f, 15);
}

// The time of day is ignored and the wall is painted here rather than by indoorRoom, so this room
// has no wall dressing and its wallpaper choice is fixed.
void music(Backdrop& b, Random& rng, T) {
    const float floorAt = rng.uniform(-0.9f, -0.4f);
    b.rect(b.left, floorAt, b.right, b.top, C::rgb(0x2b1b3d), C::rgb(0x4a2c5e));
    paint::wallpaper(b, floorAt, b.top, 5, C::rgb(0xffffff, 18), rng);
    b.rect(b.left, b.bottom, b.right, floorAt, C::rgb(0x9a6b3f), C::rgb(0x6e4526));
    paint::perspectiveFloor(b, floorAt, C::rgb(0x3b2412, 110), false, rng);
    // Spotlights from the rig, curtains at both sides, risers for the band.
    for (float x = b.left + rng.uniform(0.5f, 2.f); x < b.right; x += rng.uniform(1.8f, 3.2f)) {
        // A beam 0.3 wide at the top that opens to 2.0 wide, ending 0.6 below floorAt so that it
        // lands on the floor and not on the wall.
        b.polygon({x - 0.15f, b.top, x + 0.15f, b.top, x + 1.0f, floorAt - 0.6f, x - 1.0f, floorAt - 0.6f},
                  C::rgb(0xfff2b3, 40));
        b.ellipse(x, b.top - 0.75f, 0.16f, 0.12f, C::rgb(0xfff2b3));
    }
    // Mirrors the curtain by sign: with b.right = 5 the second fold stands at 4.47 and -4.47. This
    // relies on a view centred on x = 0. Folds are 0.32 wide at steps of 0.28, so they overlap by
    // 0.04 and show no gaps.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3 + int(rng.below(3)); ++k) {
            const float x = float(side) * (b.right - 0.25f - float(k) * 0.28f);
            b.rect(x - 0.16f, floorAt - 0.2f, x + 0.16f, b.top, C::rgb(0xc0263b), C::rgb(0x8e1328));
        }
    b.rect(b.left, b.top - 0.9f, b.right, b.top - 0.6f, C::rgb(0xa81e32), C::rgb(0x7d1022));
    // The riser's foot is 0.4 below floorAt and its top is h above that, so h = 0.4 ends level
    // with the floor line and h = 0.9 ends 0.5 above it.
    for (float x = b.left + 2 + rng.uniform(0, 1.5f); x < b.right - 3; x += rng.uniform(3.f, 4.5f)) {
        const float w = rng.uniform(1.8f, 2.8f), h = rng.uniform(0.4f, 0.9f);
        b.rect(x, floorAt - 0.4f, x + w, floorAt + h - 0.4f, C::rgb(0x3a2a4a), C::rgb(0x2a1d38));
        // Records the painted top edge as a surface, inset 0.2 at both ends. The height repeats
        // the one in the rect above; change the two together or the surface no longer matches the
        // picture.
        b.surfaces.push_back({x + 0.2f, x + w - 0.2f, floorAt + h - 0.4f, 0.72f, h});
    }
    for (float x = b.left + 1.2f; x < b.right - 3; x += rng.uniform(4.f, 6.f))
        b.shelf(x, x + 2, rng.uniform(floorAt + 1.6f, b.top - 1.4f), 0.62f, C::rgb(0x6e4526));
    // The side margins are wider than in the other rooms because of the curtains: three folds
    // reach 0.97 in from the edge, five reach 1.53.
    b.floorRows(floorAt, b.left + 1.3f, b.right - 1.3f, 4, 0.85f, 1.15f);
    b.floating(b.left + 1.4f, b.right - 1.4f, floorAt + 1.4f, b.top - 1.1f, 0.6f, 15);
}

void deck(Backdrop& b, Random& rng, T time) {
    // The sea is the band between the two heights, 0.6 to 1.0 tall, and the sky starts at its
    // upper edge. seaAt is derived from deckAt, so the horizon can never fall below the deck.
    const float deckAt = rng.uniform(-0.7f, -0.2f), seaAt = deckAt + rng.uniform(0.6f, 1.0f);
    paint::sky(b, seaAt, time, C::rgb(0x6ec6ff), C::rgb(0xcdeeff), rng);
    b.rect(b.left, deckAt, b.right, seaAt, C::rgb(0x1f7fc4), C::rgb(0x0f5b99));
    paint::waves(b, deckAt + 0.1f, seaAt, C::rgb(0xffffff, 110), rng);
    b.rect(b.left, b.bottom, b.right, deckAt, C::rgb(0xd9a66b), C::rgb(0xb57d45));
    paint::perspectiveFloor(b, deckAt, C::rgb(0x8a5a2b, 120), false, rng);
    b.rect(b.left, deckAt + 0.45f, b.right, deckAt + 0.52f, C::rgb(0xffffff));
    // Posts stop at 0.5, inside the rail that spans 0.45 to 0.52, so they join it without sticking
    // out above.
    for (float x = b.left + 0.25f; x < b.right; x += 0.5f) b.rect(x - 0.03f, deckAt, x + 0.03f, deckAt + 0.5f, C::rgb(0xffffff));
    for (float x = b.left + rng.uniform(1.f, 3.f); x < b.right - 1; x += rng.uniform(5.f, 8.f)) {
        b.rect(x, deckAt, x + 0.2f, b.top, C::rgb(0x8a5a2b));
        b.polygon({x + 0.25f, b.top - 0.9f, x + 0.25f, deckAt + 1.3f, x + 1.6f, deckAt + 1.3f}, C::rgb(0xfafafa));
        bunting(b, x + 0.2f, std::min(b.right, x + 3.5f), b.top - 0.8f, {C::rgb(0xe63946), C::rgb(0xf1faee), C::rgb(0x457b9d)});
    }
    // The bound of 1.5 equals the widest crate, so even the last one ends inside the view.
    for (float x = b.left + rng.uniform(0.3f, 1.5f); x < b.right - 1.5f; x += rng.uniform(2.5f, 4.5f)) {
        // Crates stand 0.6 to 1.0 below deckAt, which puts them on the planks in front of the
        // railing. The shadow is painted first so that the crate hides its upper half.
        const float w = rng.uniform(0.9f, 1.5f), h = rng.uniform(0.6f, 1.0f), y0 = deckAt - rng.uniform(0.6f, 1.0f);
        b.ellipse(x + w / 2, y0, w * 0.6f, 0.1f, C::rgb(0x000000, 50));
        b.rect(x, y0, x + w, y0 + h, C::rgb(0xb07a3f), C::rgb(0x8e5e2c));
        // A diagonal brace from the lower left to the upper right corner. Six points are needed
        // because each end is cut flush with the two sides it meets.
        b.polygon({x, y0, x + 0.1f, y0, x + w, y0 + h - 0.1f, x + w, y0 + h, x + w - 0.1f, y0 + h, x, y0 + 0.1f},
                  C::rgb(0x6e4526));
        // The third value is the crate's top edge, y0 + h, and must follow any change to the rect.
        b.surfaces.push_back({x + 0.1f, x + w - 0.1f, y0 + h, 0.72f, y0 + h - 0.2f});
    }
    b.floorRows(deckAt, b.left + 0.3f, b.right - 0.3f, 3, 0.85f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, seaAt + 0.6f, b.top - 1.1f, 0.7f, 20);
}

// Also serves as the fallback of paintTheme, so it has to work for a theme it was not written for.
// Layers go from far to near: sky, two rows of hills, grass, then path and pond on top of the
// grass.
void park(Backdrop& b, Random& rng, T time) {
    const float grassAt = rng.uniform(-0.2f, 0.5f);
    paint::sky(b, grassAt, time, C::rgb(0x7fd0ff), C::rgb(0xd8f3ff), rng);
    paint::hills(b, grassAt, 1.2f, C::rgb(0xa9dc8a), rng);
    paint::hills(b, grassAt - 0.1f, 0.8f, C::rgb(0x8acb6a), rng);
    b.rect(b.left, b.bottom, b.right, grassAt, C::rgb(0x7cc45a), C::rgb(0x4f9a36));
    // The path widens from 0.8 at the horizon to 5.2 at the bottom. Its half width of 2.6 stays
    // inside the margin of 3, just as the pond's 1.7 stays inside its margin of 2. Both ranges
    // need a view more than 6 wide.
    const float pathX = rng.uniform(b.left + 3, b.right - 3);
    b.polygon({pathX - 0.4f, grassAt, pathX + 0.4f, grassAt, pathX + 2.6f, b.bottom, pathX - 2.6f, b.bottom}, C::rgb(0xe8d3a2));
    const float pondX = rng.uniform(b.left + 2, b.right - 2);
    b.ellipse(pondX, b.bottom + 1.0f, 1.7f, 0.5f, C::rgb(0x4aa8e0));
    b.ellipse(pondX, b.bottom + 1.0f, 1.4f, 0.34f, C::rgb(0x6ec3f0));
    paint::grass(b, b.bottom, grassAt - 0.05f, C::rgb(0x3d7f28, 150), rng);
    b.floorRows(grassAt, b.left + 0.3f, b.right - 0.3f, 4, 0.75f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, grassAt + 1.0f, b.top - 1.1f, 0.7f, 20);
}

void fair(Backdrop& b, Random& rng, T time) {
    const float groundAt = rng.uniform(-0.5f, 0.f);
    paint::sky(b, groundAt, time, C::rgb(0x3b2a6b), C::rgb(0xff9a6b), rng);
    for (float x = b.left + rng.uniform(0.5f, 2.f); x < b.right - 0.5f; x += rng.uniform(2.6f, 4.f)) {
        const float w = rng.uniform(0.9f, 1.4f), peak = groundAt + rng.uniform(1.5f, 2.2f);
        // Six stripes of w / 3 cover the roof from x - w to x + w: with w = 1.2 each is 0.4 wide.
        // They all meet at the peak and alternate red and white, starting with red.
        for (int s = 0; s < 6; ++s) {
            const float x0 = x - w + float(s) * w / 3;
            b.polygon({x, peak, x0, groundAt + 0.6f, x0 + w / 3, groundAt + 0.6f}, s % 2 ? C::rgb(0xffffff) : C::rgb(0xe8384f));
        }
        b.rect(x - w, groundAt, x + w, groundAt + 0.6f, C::rgb(0xe8384f), C::rgb(0xb82238));
        b.polygon({x - 0.02f, peak, x + 0.02f, peak, x + 0.02f, peak + 0.3f, x - 0.02f, peak + 0.3f}, C::rgb(0x6b4b3a));
    }
    b.rect(b.left, b.bottom, b.right, groundAt, C::rgb(0xc9a26b), C::rgb(0xa67c45));
    paint::perspectiveFloor(b, groundAt, C::rgb(0x7a5a30, 50), true, rng);
    // k counts the lamps but is a float because both loop variables share one declaration; int(k)
    // turns it back for the colour choice. Lamps 0, 3, 6 and so on are pink and the rest yellow.
    for (float x = b.left + 0.2f, k = 0; x < b.right; x += 0.355f, ++k) {
        const float y = b.top - 0.8f - 0.18f * paint::wave(k * 0.1f);
        b.ellipse(x, y, 0.05f, 0.05f, int(k) % 3 ? C::rgb(0xfff07a) : C::rgb(0xff7ae0));
    }
    // Stall tops lie slightly below groundAt, which sets the stalls in front of the tents. One
    // that starts near the bound can run up to 0.3 past the right edge.
    for (float x = b.left + rng.uniform(0.3f, 1.f); x < b.right - 2.5f; x += rng.uniform(3.5f, 5.f)) {
        const float w = rng.uniform(2.f, 2.8f), top = groundAt - rng.uniform(0.05f, 0.3f);
        b.rect(x, top - 0.75f, x + w, top, C::rgb(0x4fb7e8), C::rgb(0x2f8fc0));
        for (float s = x; s < x + w; s += 0.3f) b.rect(s, top - 0.1f, s + 0.15f, top, C::rgb(0xffffff));
        b.surfaces.push_back({x + 0.1f, x + w - 0.1f, top, 0.7f, top + 0.05f});
    }
    b.floorRows(groundAt, b.left + 0.3f, b.right - 0.3f, 3, 0.8f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, groundAt + 1.9f, b.top - 1.1f, 0.7f, 20);
}

void sea(Backdrop& b, Random& rng, T) {
    const float sandAt = rng.uniform(-1.5f, -0.9f);
    b.rect(b.left, sandAt, b.right, b.top, C::rgb(0x3fc1e8), C::rgb(0x0b4f8a));
    // Each shaft of light leans right on its way down and widens from 0.5 at the surface to 0.9 at
    // the sand.
    for (float x = b.left + rng.uniform(0, 1); x < b.right; x += rng.uniform(1.6f, 2.8f))
        b.polygon({x - 0.2f, b.top, x + 0.3f, b.top, x + 1.2f, sandAt, x + 0.3f, sandAt}, C::rgb(0xffffff, 25));
    paint::waves(b, b.top - 1.0f, b.top, C::rgb(0xffffff, 60), rng);
    // Starts and ends half a unit outside the view so that rocks can be cut by either edge. The
    // sand is painted afterwards and buries their lower parts, so this loop must stay ahead of it.
    for (float x = b.left - 0.5f; x < b.right + 0.5f; x += rng.uniform(1.5f, 3.f))
    {
        const float rx = rng.uniform(0.6f, 1.4f), ry = rng.uniform(0.4f, 1.1f);
        b.ellipse(x, sandAt + 0.1f, rx, ry, C::rgb(0x2c5f7a));
    }
    paint::hills(b, sandAt, 0.45f, C::rgb(0xf0d9a0), rng);
    b.rect(b.left, b.bottom, b.right, sandAt, C::rgb(0xf0d9a0), C::rgb(0xd9bd7a));
    paint::waves(b, b.bottom, sandAt, C::rgb(0xc9a86a, 120), rng);
    for (int k = 0; k < 50; ++k) {
        // Radius and position are drawn into variables first. C++ leaves the evaluation order of
        // function arguments open, so drawing them inside the call could give another picture for
        // the same seed under another compiler.
        const float r = rng.uniform(0.03f, 0.08f);
        const float x = rng.uniform(b.left, b.right), y = rng.uniform(sandAt + 0.5f, b.top);
        b.ellipse(x, y, r, r, C::rgb(0xffffff, 90));
    }
    b.floorRows(sandAt + 0.3f, b.left + 0.3f, b.right - 0.3f, 3, 0.85f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, sandAt + 0.7f, b.top - 1.1f, 0.8f, 5);
}

void kitchen(Backdrop& b, Random& rng, T time) {
    // The counter is the anchor here and the floor follows 1.45 below it, so the cabinets between
    // them keep the same height in every picture.
    const float counterAt = rng.uniform(-0.5f, -0.1f), floorAt = counterAt - 1.45f;
    b.rect(b.left, counterAt, b.right, b.top, C::rgb(0xfff6e0), C::rgb(0xf5e6c4));
    paint::wallpaper(b, counterAt, b.top, rng.chance(0.6f) ? 4 : 3, C::rgb(0xd9c7a0, 120), rng);
    paint::wallDressing(b, counterAt + 0.2f, time, C::rgb(0x9a6b3f), rng);
    // Steps of at least 3 against a width of at most 2 leave at least 1 free between wall
    // cupboards. The thin rect at the middle is the seam between two doors.
    for (float x = b.left + 0.3f; x < b.right - 1; x += rng.uniform(3.f, 5.f)) {
        const float w = rng.uniform(1.2f, 2.f);
        b.rect(x, b.top - 1.6f, x + w, b.top - 0.75f, C::rgb(0x6fb98f), C::rgb(0x4f9a70));
        b.rect(x + w / 2 - 0.02f, b.top - 1.55f, x + w / 2 + 0.02f, b.top - 0.8f, C::rgb(0x3f8860));
    }
    b.rect(b.left, b.bottom, b.right, floorAt, C::rgb(0xe9e1d0), C::rgb(0xd8ccb4));
    paint::perspectiveFloor(b, floorAt, C::rgb(0x8a7f6b, 90), true, rng);
    b.rect(b.left, floorAt, b.right, counterAt - 0.12f, C::rgb(0x5fa880), C::rgb(0x3f8860));
    // Doors are 1.35 wide at steps of 1.52, leaving 0.17 between them. The bound lets the last
    // door pass the right edge by less than 0.05.
    for (float x = b.left + 0.2f; x < b.right - 1.3f; x += 1.52f) {
        b.rect(x, floorAt + 0.1f, x + 1.35f, counterAt - 0.25f, C::rgb(0x6fb98f), C::rgb(0x5fa880));
        b.rect(x + 1.1f, counterAt - 0.9f, x + 1.18f, counterAt - 0.5f, C::rgb(0xe0e0e0));
    }
    b.rect(b.left, counterAt - 0.12f, b.right, counterAt, C::rgb(0xe0e0e0), C::rgb(0xbdbdbd));
    // The whole worktop is one surface, unlike the separate pieces of other themes. Nothing floats
    // in this theme, so props go here or on the floor rows.
    b.surfaces.push_back({b.left + 0.3f, b.right - 0.3f, counterAt, 0.8f, 0});
    b.floorRows(floorAt, b.left + 0.3f, b.right - 0.3f, 2, 1.0f, 1.15f);
}

void yard(Backdrop& b, Random& rng, T time) {
    const float grassAt = rng.uniform(-0.3f, 0.3f);
    paint::sky(b, grassAt + 1.2f, time, C::rgb(0x8fd8ff), C::rgb(0xe0f6ff), rng);
    paint::hills(b, grassAt + 1.2f, 0.7f, C::rgb(0x9bd77a), rng);
    // Each slat is 0.26 wide in a step of 0.3, with its point at the middle. The two rails come
    // after the slats and therefore cross in front of them.
    for (float x = b.left; x < b.right; x += 0.3f)
        b.polygon({x + 0.02f, grassAt, x + 0.28f, grassAt, x + 0.28f, grassAt + 1.3f, x + 0.15f, grassAt + 1.45f,
                   x + 0.02f, grassAt + 1.3f},
                  C::rgb(0xf2e2c4));
    b.rect(b.left, grassAt + 0.9f, b.right, grassAt + 1.0f, C::rgb(0xd8c29c));
    b.rect(b.left, grassAt + 0.3f, b.right, grassAt + 0.4f, C::rgb(0xd8c29c));
    b.rect(b.left, b.bottom, b.right, grassAt, C::rgb(0x86cc62), C::rgb(0x5aa83c));
    paint::grass(b, b.bottom, grassAt - 0.05f, C::rgb(0x3d7f28, 150), rng);
    // A hut is 2 wide at the roof, so the bound keeps it whole inside the view. Its foot is 0.2
    // below grassAt, in front of the fence. The dark ellipse and the rect of the same width
    // beneath it form one round-topped doorway.
    for (float x = b.left + rng.uniform(1, 3); x < b.right - 2; x += rng.uniform(6.f, 9.f)) {
        b.polygon({x, grassAt + 1.0f, x + 2.0f, grassAt + 1.0f, x + 1.0f, grassAt + 1.9f}, C::rgb(0xc0392b));
        b.rect(x + 0.2f, grassAt - 0.2f, x + 1.8f, grassAt + 1.0f, C::rgb(0xe67e22), C::rgb(0xd35400));
        b.ellipse(x + 1.0f, grassAt + 0.35f, 0.4f, 0.4f, C::rgb(0x3b2412));
        b.rect(x + 0.6f, grassAt - 0.2f, x + 1.4f, grassAt + 0.35f, C::rgb(0x3b2412));
    }
    // The margin equals the pond's half width of 2, so the pond may touch a side of the view but
    // is not cut by it.
    b.ellipse(rng.uniform(b.left + 2, b.right - 2), b.bottom + 0.8f, 2.0f, 0.45f, C::rgb(0x4aa8e0, 200));
    b.floorRows(grassAt, b.left + 0.3f, b.right - 0.3f, 4, 0.75f, 1.1f);
    b.floating(b.left + 0.4f, b.right - 0.4f, grassAt + 1.6f, b.top - 1.1f, 0.6f, 20);
}

void magic(Backdrop& b, Random& rng, T) {
    const float floorAt = rng.uniform(-1.0f, -0.6f);
    b.rect(b.left, floorAt, b.right, b.top, C::rgb(0x1a0f3a), C::rgb(0x3d1f6e));
    paint::wallpaper(b, floorAt, b.top, 1, C::rgb(0xffffff, 14), rng);
    for (int k = 0; k < 90; ++k) {
        const float r = rng.uniform(0.02f, 0.05f);
        const float x = rng.uniform(b.left, b.right), y = rng.uniform(floorAt + 0.5f, b.top);
        b.ellipse(x, y, r, r, C::rgb(0xffe27a, 200));
    }
    b.rect(b.left, b.bottom, b.right, floorAt, C::rgb(0x5a2d82), C::rgb(0x3b1a5c));
    paint::perspectiveFloor(b, floorAt, C::rgb(0x000000, 60), true, rng);
    for (float x = b.left + rng.uniform(1.f, 3.f); x < b.right - 1; x += rng.uniform(3.f, 5.f))
        b.ellipse(x, floorAt - 0.5f, 1.8f, 0.5f, C::rgb(0xffe27a, 45));
    // Curtains hang from the outer edges, w wide at the top and 0.5 at the bottom. As in music,
    // side * b.right is the left edge only in a view centred on x = 0.
    for (int side = -1; side <= 1; side += 2) {
        const float x = float(side) * b.right, w = rng.uniform(1.2f, 2.0f);
        b.polygon({x, b.top, x - float(side) * w, b.top, x - float(side) * 0.5f, floorAt - 0.3f, x, floorAt - 0.3f},
                  C::rgb(0x8e1b8e));
    }
    b.rect(b.left, b.top - 0.95f, b.right, b.top - 0.6f, C::rgb(0xb02ab0), C::rgb(0x7a157a));
    for (float x = b.left + rng.uniform(1.f, 2.f); x < b.right - 1.5f; x += rng.uniform(2.2f, 3.6f)) {
        // top is at least 0.2 above floorAt and the slab takes the upper 0.2, so the block under
        // it, which starts 0.4 below the floor line, is at least 0.4 tall.
        const float w = rng.uniform(0.8f, 2.4f), top = floorAt + rng.uniform(0.2f, 1.0f);
        b.rect(x, floorAt - 0.4f, x + w, top - 0.2f, C::rgb(0x7a157a), C::rgb(0x5a0f5a));
        b.rect(x - 0.1f, top - 0.2f, x + w + 0.1f, top, C::rgb(0xf5c542), C::rgb(0xc99a20));
        b.surfaces.push_back({x + 0.05f, x + w - 0.05f, top, 0.72f, top - floorAt});
    }
    b.floorRows(floorAt, b.left + 0.8f, b.right - 0.8f, 3, 0.85f, 1.1f);
    b.floating(b.left + 1.2f, b.right - 1.2f, floorAt + 1.4f, b.top - 1.1f, 0.72f, 20);
}

void stadium(Backdrop& b, Random& rng, T time) {
    const float pitchAt = rng.uniform(-0.5f, 0.f), standTop = pitchAt + rng.uniform(1.6f, 2.2f);
    paint::sky(b, standTop, time, C::rgb(0x6ec6ff), C::rgb(0xcdeeff), rng);
    b.rect(b.left, pitchAt + 0.3f, b.right, standTop, C::rgb(0x39424e), C::rgb(0x232a33));
    const uint32_t shirts[] = {C::rgb(0x6cabdd), C::rgb(0xffffff), C::rgb(0x1c2c5b), C::rgb(0xf5c542)};
    // Odd rows shift by 0.12, about half the 0.245 spacing, so heads sit between those of the row
    // below. Each head takes one draw from rng, so changing the spacing or the stand's height
    // alters everything placed later.
    for (float y = pitchAt + 0.45f, row = 0; y < standTop - 0.1f; y += 0.23f, ++row)
        for (float x = b.left + 0.12f + (int(row) % 2 ? 0.12f : 0); x < b.right; x += 0.245f)
            b.ellipse(x, y, 0.07f, 0.08f, shirts[size_t(rng.below(4))]);
    for (float x = b.left + rng.uniform(0.5f, 2.f); x < b.right; x += rng.uniform(4.f, 6.f)) {
        b.rect(x - 0.04f, standTop, x + 0.04f, b.top - 0.9f, C::rgb(0x8a9099));
        b.rect(x - 0.4f, b.top - 1.1f, x + 0.4f, b.top - 0.8f, C::rgb(0xdfe6ee));
        // At night a beam runs from the lamp towards the middle of the pitch: for x = 4 its foot
        // is centred on 1.2 and spans 0.2 to 2.2.
        if (time == T::Night)
            b.polygon({x - 0.4f, b.top - 1.1f, x + 0.4f, b.top - 1.1f, x * 0.3f + 1.0f, b.bottom, x * 0.3f - 1.0f, b.bottom},
                      C::rgb(0xfff7c2, 28));
    }
    const bool night = time == T::Night;
    b.rect(b.left, b.bottom, b.right, pitchAt + 0.3f, night ? C::rgb(0x3c8a3c) : C::rgb(0x5cc25c),
           night ? C::rgb(0x2a6e2a) : C::rgb(0x3f9f3f));
    // Mown stripes, 0.27 tall at steps of 0.55. The last starts below pitchAt, so it ends under
    // the pitch's upper edge at pitchAt + 0.3.
    for (float y0 = b.bottom; y0 < pitchAt; y0 += 0.55f) b.rect(b.left, y0, b.right, y0 + 0.27f, C::rgb(0xffffff, 22));
    paint::perspectiveFloor(b, pitchAt + 0.3f, C::rgb(0xffffff, 18), false, rng);
    b.rect(b.left, pitchAt + 0.25f, b.right, pitchAt + 0.3f, C::rgb(0xffffff));
    const float middle = rng.uniform(b.left + 3, b.right - 3);
    b.rect(middle - 0.02f, b.bottom, middle + 0.02f, pitchAt + 0.3f, C::rgb(0xffffff, 200));
    b.ellipse(middle, (b.bottom + pitchAt) / 2, 1.2f, 0.5f, C::rgb(0xffffff, 200));
    // A slightly smaller ellipse in grass colour leaves a white ring of the one before, 0.05 wide
    // at the sides and 0.04 at top and bottom.
    b.ellipse(middle, (b.bottom + pitchAt) / 2, 1.15f, 0.46f, night ? C::rgb(0x347c34) : C::rgb(0x4eb04e));
    b.floorRows(pitchAt + 0.3f, b.left + 0.3f, b.right - 0.3f, 4, 0.8f, 1.1f);
    b.floating(b.left + 0.5f, b.right - 0.5f, standTop + 0.2f, b.top - 1.2f, 0.6f, 20);
}

void town(Backdrop& b, Random& rng, T time) {
    const float streetAt = rng.uniform(-0.4f, 0.2f);
    paint::sky(b, streetAt, time, C::rgb(0x9ad8ff), C::rgb(0xe8f7ff), rng);
    const uint32_t fronts[] = {C::rgb(0xf4a261), C::rgb(0xe76f51), C::rgb(0x2a9d8f), C::rgb(0xe9c46a), C::rgb(0x8ab17d)};
    const uint32_t lit = time == T::Night ? C::rgb(0xffe08a) : C::rgb(0xd6ecff);
    float x = b.left;
    // A random start in the colour list, then one step per house, keeps neighbours different: from
    // 3 the order is 3, 4, 0, 1. Houses touch because x advances by exactly w, and the last may
    // run past the right edge.
    for (int k = int(rng.below(5)); x < b.right; ++k) {
        const float w = rng.uniform(1.2f, 1.9f), h = rng.uniform(1.6f, 2.9f);
        b.rect(x, streetAt, x + w, streetAt + h, fronts[size_t(k) % 5]);
        b.polygon({x - 0.05f, streetAt + h, x + w + 0.05f, streetAt + h, x + w / 2, streetAt + h + rng.uniform(0.1f, 0.5f)},
                  C::rgb(0x8a4a3a));
        // The bounds keep windows at least 0.1 from the right wall and the eaves. A front 1.2 wide
        // and 1.6 high gets two columns, at 0.2 and 0.65, and two rows, at 0.5 and 1.05. Each
        // window takes one draw to decide whether it is lit.
        for (float wy = streetAt + 0.5f; wy < streetAt + h - 0.4f; wy += 0.55f)
            for (float wx = x + 0.2f; wx < x + w - 0.35f; wx += 0.45f)
                b.rect(wx, wy, wx + 0.25f, wy + 0.3f, C::rgb(0xfff3c4), rng.chance(0.5f) ? lit : C::rgb(0x6b7b8c));
        x += w;
    }
    // Flags, bells and signs along the fronts, a string of lights above the street.
    for (float x0 = b.left + rng.uniform(0.3f, 1.f); x0 < b.right - 1.5f; x0 += rng.uniform(2.5f, 4.f))
        b.hanging(x0, x0 + 1.2f, streetAt + 1.1f, streetAt + 1.5f, 0.55f);
    for (float lx = b.left + 0.2f, k = 0; lx < b.right; lx += 0.4f, ++k)
        b.ellipse(lx, streetAt + 1.9f - 0.15f * paint::wave(k * 0.08f), 0.05f, 0.05f, int(k) % 2 ? lit : C::rgb(0xff7ae0));
    b.rect(b.left, b.bottom, b.right, streetAt, C::rgb(0xcfc6b8), C::rgb(0xa89f90));
    paint::perspectiveFloor(b, streetAt, C::rgb(0x8a8172, 120), true, rng);
    b.floorRows(streetAt, b.left + 0.3f, b.right - 0.3f, 5, 0.7f, 1.05f);
    // Starts above the highest front, which is 2.9, though a roof can still reach 3.4.
    b.floating(b.left + 0.4f, b.right - 0.4f, streetAt + 3.0f, b.top - 1.1f, 0.6f, 20);
}

}  // namespace

// Picks the painter by exact name and falls back to park for an unknown one, without reporting it.
// Two names differ from their functions: "dogs" runs yard and "crowd" runs town. All painters
// share one signature to fit the table, which is why some take a time they ignore.
void paintTheme(const std::string& theme, Backdrop& b, Random& rng, Light::Time time) {
    struct Painter {
        const char* name;
        void (*paint)(Backdrop&, Random&, Light::Time);
    };
    static const Painter painters[] = {{"party", party},     {"pets", pets},       {"music", music},
                                       {"deck", deck},       {"park", park},       {"fair", fair},
                                       {"sea", sea},         {"kitchen", kitchen}, {"dogs", yard},
                                       {"magic", magic},     {"stadium", stadium}, {"crowd", town}};
    for (const auto& p : painters)
        if (theme == p.name) return p.paint(b, rng, time);
    park(b, rng, time);
}

}  // namespace tools
