/*
 * Paints the scenery of a picture and marks where props may stand. paintSet settles the Stage
 * first, since the ground painters read the horizon from it and the holders and overhead pieces
 * are handed it too. It then runs the one painter for the set's ground, fills the back with
 * holders, adds the overhead pieces and ends with the floor slots. The random choices share one
 * rng, so adding or moving a draw changes the ones after it.
 */
#include "SetPainter.h"

#include <algorithm>

namespace tools {

namespace {

using C = Backdrop;
using T = Light::Time;

// The part of the picture a player sees under the play bar, and the band of it where overhead things
// hang.
constexpr float kPlayBar = 0.62f;

// A fence along the far edge of the ground out of doors: posts and rails, things on its top rail.
void fence(Backdrop& b, const Stage& s, uint32_t wood) {
    const float top = s.horizon + 0.75f;
    for (float x = b.left + 0.1f; x < b.right; x += 0.4f)
        b.rect(x, s.horizon - 0.1f, x + 0.08f, top + 0.05f, wood);
    b.rect(b.left, top - 0.08f, b.right, top, wood);
    b.rect(b.left, s.horizon + 0.3f, b.right, s.horizon + 0.36f, wood);
    // Depth 0.98 puts the rail's slot behind the last floor row, at 0.92.
    b.slot(Surface::Kind::Ledge, b.left + 0.2f, b.right - 0.2f, top, 0.98f, wood);
}

void room(Backdrop& b, const SetDesign& set, const Stage& s, Random& rng) {
    const Palette& p = set.palette;
    b.rect(b.left, s.horizon, b.right, b.top, C::rgb(p.backTop), C::rgb(p.backBottom));
    paint::wallpaper(b, s.horizon, b.top, set.pattern, C::rgb(0xffffff, 28), rng);
    // Comes after the wallpaper, which runs up to b.top, so that the wood covers its upper end.
    b.rect(b.left, s.ceiling + 0.05f, b.right, b.top, C::rgb(p.wood), C::rgb(p.wood));
    b.rect(b.left, b.bottom, b.right, s.horizon, C::rgb(p.floorFar), C::rgb(p.floorNear));
    paint::perspectiveFloor(b, s.horizon, C::rgb(0x3b2412, 60), rng.chance(0.4f), rng);
    b.rect(b.left, s.horizon - 0.04f, b.right, s.horizon + 0.1f, C::rgb(0xffffff, 70));
}

void open(Backdrop& b, const SetDesign& set, const Stage& s, Random& rng) {
    const Palette& p = set.palette;
    paint::sky(b, s.horizon, s.time, C::rgb(p.backTop), C::rgb(p.backBottom), rng);
    paint::hills(b, s.horizon, 0.9f, C::rgb(p.floorFar, 255), rng);
    b.rect(b.left, b.bottom, b.right, s.horizon, C::rgb(p.floorFar), C::rgb(p.floorNear));
    paint::grass(b, b.bottom, s.horizon - 0.05f, C::rgb(0x3d7f28, 90), rng);
    fence(b, s, C::rgb(p.wood));
}

void water(Backdrop& b, const SetDesign& set, const Stage& s, Random& rng) {
    const Palette& p = set.palette;
    b.rect(b.left, s.horizon, b.right, b.top, C::rgb(p.backTop), C::rgb(p.backBottom));
    for (float x = b.left + rng.uniform(0, 1); x < b.right; x += rng.uniform(1.6f, 2.8f))
        b.polygon({x - 0.2f, b.top, x + 0.3f, b.top, x + 1.2f, s.horizon, x + 0.3f, s.horizon},
                  C::rgb(0xffffff, 22));
    paint::waves(b, b.top - 1.0f, b.top, C::rgb(0xffffff, 50), rng);
    b.rect(b.left, b.bottom, b.right, s.horizon, C::rgb(p.floorFar), C::rgb(p.floorNear));
    paint::waves(b, b.bottom, s.horizon, C::rgb(0xa08850, 110), rng);
}

void street(Backdrop& b, const SetDesign& set, const Stage& s, Random& rng) {
    const Palette& p = set.palette;
    paint::sky(b, s.horizon, s.time, C::rgb(p.backTop), C::rgb(p.backBottom), rng);
    // Far roofs behind the set's own pieces.
    for (float x = b.left; x < b.right; x += rng.uniform(0.8f, 1.4f)) {
        const float h = rng.uniform(1.2f, 2.6f);
        // Width and step are drawn separately, so roofs may overlap or leave a gap of up to 0.7
        // units, when a step of 1.4 follows a width of 0.7.
        b.rect(x, s.horizon, x + rng.uniform(0.7f, 1.3f), s.horizon + h, C::rgb(0x8a96a8, 200));
    }
    b.rect(b.left, b.bottom, b.right, s.horizon, C::rgb(p.floorFar), C::rgb(p.floorNear));
    paint::perspectiveFloor(b, s.horizon, C::rgb(0x5a5142, 100), true, rng);
    fence(b, s, C::rgb(p.wood));
}

void arena(Backdrop& b, const SetDesign& set, const Stage& s, Random& rng) {
    const Palette& p = set.palette;
    paint::sky(b, s.horizon, s.time, C::rgb(p.backTop), C::rgb(p.backBottom), rng);
    b.rect(b.left, b.bottom, b.right, s.horizon, C::rgb(p.floorFar), C::rgb(p.floorNear));
    for (float y0 = b.bottom; y0 < s.horizon; y0 += 0.5f)
        b.rect(b.left, y0, b.right, y0 + 0.25f, C::rgb(0xffffff, 20));
    b.rect(b.left, s.horizon - 0.05f, b.right, s.horizon, C::rgb(0xffffff));
    // The line keeps 3 units from either side, which needs a picture more than 6 units wide.
    const float middle = rng.uniform(b.left + 3, b.right - 3);
    b.rect(middle - 0.02f, b.bottom, middle + 0.02f, s.horizon, C::rgb(0xffffff, 200));
}

// Where on the floor a thing at depth stands: the bottom edge at depth 0, the horizon at depth 1.
float floorY(const Stage& stage, float bottom, float depth) {
    // Depth 0 stands 0.12 above the bottom, and depth 1 stops 0.3 below the horizon. With the
    // bottom at -3 and the horizon at -1.1, depth 0.5 gives -2.88 + 0.5 * 1.48 = -2.14.
    return bottom + 0.12f + depth * (stage.horizon - 0.3f - bottom - 0.12f);
}

}  // namespace

Stage paintSet(const SetDesign& set, Backdrop& b, Light::Time time, Random& rng) {
    Stage s;
    s.palette = set.palette;
    // An arena is painted at night whatever time the caller asks for, and the returned Stage says
    // so too.
    s.time = set.ground == Ground::Arena ? Light::Night : time;
    s.ceiling = b.top - kPlayBar - 0.1f;
    s.indoors = set.ground == Ground::Room;
    s.horizon = set.ground == Ground::Water ? rng.uniform(-1.6f, -1.3f) : rng.uniform(-1.3f, -1.f);
    using Painter = void (*)(Backdrop&, const SetDesign&, const Stage&, Random&);
    // Indexed by the value of Ground, so the order must match the enum, and a new ground needs its
    // painter here.
    static constexpr Painter grounds[] = {room, open, water, street, arena};
    grounds[size_t(set.ground)](b, set, s, rng);
    // The holders along the back, from the left edge to the right, in the set's order from a place of
    // the picture's own.
    const size_t n = set.holders.size();
    // The set needs at least one holder, as k is taken modulo n. Three holders and a start of 2
    // give 2, 0, 1, 2 and so on.
    size_t k = rng.below(n);
    for (float x = b.left + rng.uniform(0.05f, 0.4f); x < b.right - 0.8f; ++k) {
        const Holder kind = set.holders[k % n];
        const float w = std::min(holderWidth(kind, rng), b.right - 0.1f - x);
        // The width has been cut to end 0.1 short of the right edge; a piece left narrower than
        // 0.9 is dropped and ends the row.
        if (w < 0.9f) break;
        paintHolder(kind, b, s, x, x + w, rng);
        x += w + rng.uniform(0.05f, 0.25f);
    }
    for (const Overhead o : set.overhead) paintOverhead(o, b, s, rng);
    for (const float depth : kFloorRows)
        b.slot(Surface::Kind::Floor, b.left + 0.2f, b.right - 0.2f, floorY(s, b.bottom, depth), depth,
               Backdrop::rgb(set.palette.floorFar));
    return s;
}

}  // namespace tools
