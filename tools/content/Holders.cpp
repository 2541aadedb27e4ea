// The holders of the sets, painted from shapes: each adds the slots its props fill. They use only
// arithmetic that rounds the same in every build (no sin, cos or pow of constants).
#include "Holders.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using C = Backdrop;
using K = Surface::Kind;
using T = Light::Time;

// Smaller depths are nearer the viewer, so what stands on furniture is drawn before what sits on
// the wall. The 0.04 between the two is wide against the 0.001 by which hideObjects shifts a prop
// from its slot, so those shifts never mix the two layers.
constexpr float kWall = 0.86f;      // against the back wall, a step in front of the floor's far edge
constexpr float kStanding = 0.82f;  // furniture standing on the floor in front of it

// A colour made darker (factor below 1) or lighter, keeping its alpha; colours are 0xAABBGGRR.
uint32_t shaded(uint32_t colour, float factor) {
    // The alpha byte is copied as it is; the loop stops before shift 24 and so touches the three
    // colour bytes alone.
    uint32_t out = colour & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const float c = float((colour >> shift) & 0xff) * factor;
        // Without the clamp a bright channel would spill into the next one: 240 at factor 1.2
        // gives 288, which needs a ninth bit; here it becomes 255.
        out |= uint32_t(std::clamp(c, 0.f, 255.f)) << shift;
    }
    return out;
}

// A shelf board with its shadow, and a ledge for what stands on it.
void board(Backdrop& b, float x0, float x1, float y, float depth, uint32_t wood) {
    // y is the top of the board, where feet rest. The board is 0.08 thick and its shadow goes on
    // from its lower edge, a little narrower than the wood.
    b.rect(x0 + 0.04f, y - 0.15f, x1 - 0.04f, y - 0.08f, C::rgb(0x000000, 45));
    b.rect(x0, y - 0.08f, x1, y, shaded(wood, 1.15f), wood);
    // The slot is 0.12 narrower than the board, and pickSlot wants more than 0.3 of width, so a
    // board must be wider than 0.42 to receive a hidden object. The wood's colour goes along
    // because hideObjects tints toward it.
    b.slot(K::Ledge, x0 + 0.06f, x1 - 0.06f, y, depth, wood);
}

// A picture on the wall, for decoration: it adds no slot. The random numbers decide the gilt or
// wooden border and which of the three bars appear.
void frame(Backdrop& b, float x0, float y0, float x1, float y1, Random& rng) {
    const uint32_t gilt = rng.chance(0.5f) ? C::rgb(0xc99a20) : C::rgb(0x6b4424);
    b.rect(x0 + 0.04f, y0 - 0.06f, x1 + 0.06f, y1 - 0.04f, C::rgb(0x000000, 50));
    b.rect(x0, y0, x1, y1, gilt);
    b.rect(x0 + 0.06f, y0 + 0.06f, x1 - 0.06f, y1 - 0.06f, C::rgb(0xbfe3ff), C::rgb(0xf3ead2));
    // A third of the inside for each bar, of which the bar fills 0.8: a frame 0.7 wide gives w of
    // about 0.193. The bars' tops fall by 0.3 w from one to the next, so they descend to the
    // right.
    const float w = (x1 - x0 - 0.12f) / 3;
    const uint32_t bars[] = {C::rgb(0xe76f51, 0xa0), C::rgb(0x2a9d8f, 0xa0), C::rgb(0xe9c46a, 0xa0)};
    for (int k = 0; k < 3; ++k)
        if (rng.chance(0.7f))
            b.rect(x0 + 0.06f + w * float(k), y0 + 0.06f, x0 + 0.06f + w * float(k) + w * 0.8f,
                   y1 - 0.06f - w * float(k) * 0.3f, bars[k]);
}

// A wall clock without a slot, built from the back forward: shadow, rim, face, marks, hands. It
// takes no random numbers, and its hands stand at three o'clock every time.
void clock(Backdrop& b, float x, float y, float r) {
    b.ellipse(x + 0.03f, y - 0.04f, r, r, C::rgb(0x000000, 50));
    b.ellipse(x, y, r, r, C::rgb(0x6b4424));
    b.ellipse(x, y, r * 0.85f, r * 0.85f, C::rgb(0xfffaf0));
    // The sine and cosine of 30 degrees written as constants, so that the twelve marks need no
    // trigonometric call whose last digit could differ between builds.
    constexpr float kHalf = 0.5f, kRoot = 0.8660254f;
    constexpr float marks[12][2] = {{1, 0},           {kRoot, kHalf},  {kHalf, kRoot},  {0, 1},
                                    {-kHalf, kRoot},  {-kRoot, kHalf}, {-1, 0},         {-kRoot, -kHalf},
                                    {-kHalf, -kRoot}, {0, -1},         {kHalf, -kRoot}, {kRoot, -kHalf}};
    for (const auto& m : marks)
        b.ellipse(x + m[0] * r * 0.7f, y + m[1] * r * 0.7f, r * 0.06f, r * 0.06f, C::rgb(0x3b2412));
    b.polygon({x - 0.015f, y, x + 0.015f, y, x + 0.015f, y + r * 0.6f, x - 0.015f, y + r * 0.6f},
              C::rgb(0x3b2412));
    b.polygon({x, y - 0.015f, x, y + 0.015f, x + r * 0.45f, y + 0.015f, x + r * 0.45f, y - 0.015f},
              C::rgb(0x3b2412));
}

// A row of pegs: what hangs from them hangs from y.
void pegRail(Backdrop& b, float x0, float x1, float y, float depth, uint32_t wood) {
    b.rect(x0, y - 0.03f, x1, y + 0.05f, wood);
    // Pegs are for show and do not bind the slot below: a prop may hang anywhere along it. A rail
    // from 0 to 1 gets pegs at 0.15, 0.45 and 0.75.
    for (float x = x0 + 0.15f; x < x1 - 0.1f; x += 0.3f)
        b.rect(x - 0.02f, y - 0.08f, x + 0.02f, y, shaded(wood, 0.7f));
    // The hanging height lies between the rail and the pegs' lower ends at y - 0.08, so the top of
    // a prop meets the pegs.
    b.slot(K::Hook, x0 + 0.1f, x1 - 0.1f, y - 0.05f, depth, wood);
}

// Shelves up the wall over a low holder, from y to the ceiling, when there is a wall.
void shelvesAbove(Backdrop& b, const Stage& s, float x0, float x1, float y, Random& rng) {
    // Outdoors this returns before drawing a random number, so the same seed runs on differently
    // from here than it does indoors.
    if (!s.indoors) return;
    // The gap is added before the first board, which keeps it at least 0.45 above what the caller
    // passed. From y 2.0 under a ceiling of 3.5, gaps of 0.5 give boards at 2.5 and 3.0; 3.5 is
    // past the limit of 3.25.
    for (y += rng.uniform(0.45f, 0.6f); y < s.ceiling - 0.25f; y += rng.uniform(0.45f, 0.6f))
        board(b, x0 + rng.uniform(0.05f, 0.25f), x1 - rng.uniform(0.05f, 0.25f), y, kWall,
              C::rgb(s.palette.wood));
}

// A case standing on the floor and reaching to within 0.25 of the ceiling, with a dark back and a
// column of boards in front of it. The outer case stands out 0.06 beyond x0 and x1.
void bookcase(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t wood = C::rgb(s.palette.wood);
    const float foot = s.horizon - 0.25f, top = s.ceiling - rng.uniform(0.f, 0.25f);
    b.rect(x0 - 0.06f, foot, x1 + 0.06f, top, shaded(wood, 0.9f));
    b.rect(x0 + 0.05f, foot + 0.1f, x1 - 0.05f, top - 0.08f, shaded(wood, 0.55f), shaded(wood, 0.45f));
    // Drawn once for the whole case, so its shelves are evenly spaced. With foot 0, top 2 and a
    // step of 0.4 the boards lie at 0.12, 0.52, 0.92 and 1.32; the last 0.3 under the top stays
    // free for what stands there.
    const float step = rng.uniform(0.38f, 0.45f);
    for (float y = foot + 0.12f; y < top - 0.3f; y += step)
        board(b, x0 + 0.05f, x1 - 0.05f, y, kStanding, wood);
}

// Six or seven separate boards on the wall with brackets, and one ornament in the strip under
// them. The wall must be more than 1 high, since the boards share out what is left after that.
void wallShelves(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t wood = C::rgb(s.palette.wood);
    const float room = s.ceiling - s.horizon;
    const int count = room > 3.f ? 7 : 6;
    for (int k = 0; k < count; ++k) {
        // The height is cut into equal bands and a board lies 10 to 40 % up its own, so neighbours
        // are between 0.7 and 1.3 bands apart and cannot cross. A room of 3 has six bands of
        // 0.333, hence gaps of 0.23 to 0.43.
        const float y = s.horizon + 0.7f + (room - 1.f) * (float(k) + rng.uniform(0.1f, 0.4f)) / float(count);
        // Kept in a variable because the left bracket must move in with the board's left end.
        const float inset = rng.uniform(0.f, 0.3f);
        board(b, x0 + inset, x1 - rng.uniform(0.f, 0.3f), y, kWall, wood);
        for (float bx : {x0 + inset + 0.15f, x1 - 0.3f})
            b.polygon({bx, y - 0.08f, bx + 0.05f, y - 0.08f, bx + 0.05f, y - 0.28f}, wood);
    }
    // Both ornaments end 0.65 above the horizon, while the lowest board's top is more than 0.7
    // above it.
    const float mid = (x0 + x1) / 2 + rng.uniform(-0.3f, 0.3f);
    if (rng.chance(0.5f))
        clock(b, mid, s.horizon + 0.45f, 0.2f);
    else
        frame(b, mid - 0.35f, s.horizon + 0.2f, mid + 0.35f, s.horizon + 0.65f, rng);
}

// A low open cupboard with three ledges of its own, two inside and one on top, and shelves on the
// wall above. The order matters: the dark inside goes over the body, the inner boards over the
// inside.
void cupboard(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t wood = C::rgb(s.palette.wood);
    const float foot = s.horizon - 0.35f, top = s.horizon + rng.uniform(0.7f, 1.0f);
    b.ellipse((x0 + x1) / 2, foot, (x1 - x0) * 0.55f, 0.1f, C::rgb(0x000000, 45));
    b.rect(x0, foot, x1, top, wood, shaded(wood, 0.8f));
    // Open doors: a dark inside with a shelf, the doors swung out at both sides.
    b.rect(x0 + 0.1f, foot + 0.1f, x1 - 0.1f, top - 0.1f, shaded(wood, 0.35f));
    // One board just above the cupboard's floor and one at half height. With foot at -0.35 and top
    // at 0.85 the inside runs from -0.25 to 0.75 and the boards lie at -0.23 and 0.27.
    board(b, x0 + 0.1f, x1 - 0.1f, foot + 0.12f, kStanding, shaded(wood, 0.7f));
    board(b, x0 + 0.1f, x1 - 0.1f, (foot + top) / 2 + 0.02f, kStanding, shaded(wood, 0.7f));
    // The doors reach 0.25 beyond x0 and x1, outside the width given to the holder. Their outer
    // edges are 0.1 higher than the hinged ones, which makes them look swung open.
    b.polygon({x0, foot + 0.05f, x0 - 0.25f, foot + 0.15f, x0 - 0.25f, top + 0.05f, x0, top - 0.05f},
              shaded(wood, 1.1f));
    b.polygon({x1, foot + 0.05f, x1 + 0.25f, foot + 0.15f, x1 + 0.25f, top + 0.05f, x1, top - 0.05f},
              shaded(wood, 1.1f));
    board(b, x0 - 0.05f, x1 + 0.05f, top + 0.02f, kStanding, wood);
    // Over it on the wall: a shelf, and a frame or a second shelf above.
    const float shelfY = top + rng.uniform(0.7f, 0.9f);
    // shelfY is also where shelvesAbove starts counting, so the next board comes at least 0.45
    // higher.
    board(b, x0 + 0.1f, x1 - 0.1f, shelfY, kWall, wood);
    shelvesAbove(b, s, x0, x1, shelfY, rng);
}

void table(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t wood = C::rgb(s.palette.wood), cloth = C::rgb(s.palette.cloth);
    const float foot = s.horizon - 0.4f, top = s.horizon + rng.uniform(0.2f, 0.4f);
    b.ellipse((x0 + x1) / 2, foot, (x1 - x0) * 0.55f, 0.1f, C::rgb(0x000000, 45));
    b.rect(x0 + 0.1f, foot, x0 + 0.2f, top, wood);
    b.rect(x1 - 0.2f, foot, x1 - 0.1f, top, wood);
    b.rect(x0 - 0.05f, top - 0.32f, x1 + 0.05f, top, cloth, shaded(cloth, 0.85f));
    for (float x = x0; x < x1; x += 0.2f)
        b.polygon({x, top - 0.32f, x + 0.2f, top - 0.32f, x + 0.1f, top - 0.42f}, shaded(cloth, 0.9f));
    // The slot takes the cloth's colour, not the wood's, because the cloth is what shows behind
    // and under the props.
    b.slot(K::Ledge, x0 + 0.05f, x1 - 0.05f, top, kStanding, cloth);
    // A rail of pegs over it, and shelves up to the ceiling.
    const float railY = top + rng.uniform(0.8f, 1.0f);
    pegRail(b, x0 + 0.1f, x1 - 0.1f, railY, kWall, wood);
    shelvesAbove(b, s, x0, x1, railY + 0.1f, rng);
}

void window(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    // Both arrays are indexed by the time of day: their entries must keep the order of that enum,
    // and a new time needs an entry in each.
    const uint32_t tops[] = {C::rgb(0x9fd3ff), C::rgb(0x6ec6ff), C::rgb(0x6b4a9f), C::rgb(0x101a40)};
    const uint32_t bottoms[] = {C::rgb(0xffe6cc), C::rgb(0xd7f1ff), C::rgb(0xffa477), C::rgb(0x2a3a6e)};
    const float wx0 = x0 + 0.3f, wx1 = x1 - 0.3f;
    // The pane starts up to 1.1 above the horizon and ends at least 0.4 under the ceiling, so the
    // wall has to be more than 1.5 high for y1 to stay above y0 whatever is drawn.
    const float y0 = s.horizon + rng.uniform(0.8f, 1.1f),
                y1 = std::min(s.ceiling - 0.4f, y0 + rng.uniform(1.2f, 1.7f));
    b.rect(wx0 - 0.08f, y0 - 0.08f, wx1 + 0.08f, y1 + 0.08f, C::rgb(0xffffff), C::rgb(0xe8e0d0));
    b.rect(wx0, y0, wx1, y1, tops[s.time], bottoms[s.time]);
    // The view, inside the frame: a hill line and a roof or a tree, never past the glass.
    const uint32_t green = s.time == T::Night ? C::rgb(0x24405a) : C::rgb(0x7cc26b);
    // The hill takes the lowest 20 to 40 % of the pane; its crest, 0.12 higher, may fall anywhere
    // across the width.
    const float hill = y0 + (y1 - y0) * rng.uniform(0.2f, 0.4f), mid = rng.uniform(wx0, wx1);
    b.polygon({wx0, y0, wx1, y0, wx1, hill - 0.1f, mid, hill + 0.12f, wx0, hill}, green);
    // The 0.15 margin keeps the crown, 0.12 to each side of tx, within the glass; its tip is held
    // under y1 in the same way.
    const float tx = rng.uniform(wx0 + 0.15f, wx1 - 0.15f), ty = hill + 0.1f;
    b.rect(tx - 0.02f, hill - 0.05f, tx + 0.02f, ty + 0.1f, C::rgb(0x6b4424));
    b.polygon({tx - 0.12f, ty, tx + 0.12f, ty, tx, std::min(y1 - 0.02f, ty + 0.3f)}, C::rgb(0x3f8a36));
    // The glazing bars come after the view so that they cross in front of it.
    b.rect((wx0 + wx1) / 2 - 0.03f, y0, (wx0 + wx1) / 2 + 0.03f, y1, C::rgb(0xffffff));
    b.rect(wx0, (y0 + y1) / 2 - 0.03f, wx1, (y0 + y1) / 2 + 0.03f, C::rgb(0xffffff));
    const uint32_t curtain = C::rgb(s.palette.cloth, 235);
    b.polygon(
        {wx0 - 0.25f, y1 + 0.15f, wx0 + 0.2f, y1 + 0.15f, wx0 + 0.05f, y0 - 0.1f, wx0 - 0.3f, y0 - 0.1f},
        curtain);
    b.polygon(
        {wx1 - 0.2f, y1 + 0.15f, wx1 + 0.25f, y1 + 0.15f, wx1 + 0.3f, y0 - 0.1f, wx1 - 0.05f, y0 - 0.1f},
        curtain);
    // Painted after the curtains, the rod covers the upper part of their tops at y1 + 0.15.
    b.rect(wx0 - 0.35f, y1 + 0.1f, wx1 + 0.35f, y1 + 0.18f, C::rgb(s.palette.wood));
    board(b, wx0 - 0.2f, wx1 + 0.2f, y0 - 0.02f, kWall, C::rgb(0xf2efe8));
    // The test leaves at least 0.1 between this shelf and the ceiling. A pane cut off at 0.4 under
    // the ceiling gets no shelf.
    if (s.ceiling - y1 > 0.6f) board(b, wx0, wx1, y1 + 0.5f, kWall, C::rgb(s.palette.wood));
    // A low bench under the window.
    board(b, x0 + 0.1f, x1 - 0.1f, s.horizon + 0.1f, kStanding, C::rgb(s.palette.wood));
}

// Two peg rails and three boards in turn. The middle heights are fractions of the room whose
// ranges do not meet, so the layers keep their order on a high or a low wall: in a room of 3 they
// are 0.6 to 0.75, 1.35 to 1.5 and 1.98 to 2.16.
void hooks(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t wood = C::rgb(s.palette.wood);
    const float room = s.ceiling - s.horizon;
    board(b, x0 + 0.1f, x1 - 0.1f, s.horizon + room * rng.uniform(0.2f, 0.25f), kWall, wood);
    pegRail(b, x0, x1, s.horizon + room * rng.uniform(0.45f, 0.5f), kWall, wood);
    board(b, x0 + 0.1f, x1 - 0.1f, s.horizon + room * rng.uniform(0.66f, 0.72f), kWall, wood);
    pegRail(b, x0 + 0.2f, x1 - 0.2f, s.ceiling - 0.15f, kWall, wood);
    board(b, x0, x1, s.horizon + 0.05f, kStanding, shaded(wood, 0.8f));
}

// A market stall: posts and a dark back first, then the shelves, then the front, which covers the
// feet of the posts, and last the awning over the top.
void stall(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t wood = C::rgb(s.palette.wood), cloth = C::rgb(s.palette.cloth);
    const float foot = s.horizon - 0.3f, counter = s.horizon + 0.5f;
    const float roof = std::min(s.ceiling - 0.2f, s.horizon + rng.uniform(2.5f, 3.0f));
    b.rect(x0 + 0.05f, foot, x0 + 0.15f, roof, wood);
    b.rect(x1 - 0.15f, foot, x1 - 0.05f, roof, wood);
    b.rect(x0 + 0.15f, counter, x1 - 0.15f, roof - 0.4f, shaded(wood, 0.5f));
    // Shelves between counter and awning. With the horizon at 0 and the roof at 2.8 they lie at
    // 1.05, 1.6 and 2.15, below the limit of 2.2.
    for (float y = counter + 0.55f; y < roof - 0.6f; y += 0.55f)
        board(b, x0 + 0.15f, x1 - 0.15f, y, kStanding, wood);
    b.rect(x0, foot, x1, counter, shaded(wood, 1.1f), wood);
    board(b, x0 - 0.05f, x1 + 0.05f, counter, kStanding, wood);
    // A striped awning with scallops, and hooks under it.
    b.polygon({x0 - 0.2f, roof - 0.4f, x1 + 0.2f, roof - 0.4f, x1, roof + 0.1f, x0, roof + 0.1f}, cloth);
    // k counts the stripes in a float only because it shares the declaration with x. Odd stripes
    // are painted white over the cloth, and each scallop takes the colour of the stripe above it.
    for (float x = x0 - 0.2f, k = 0; x < x1 + 0.2f; x += 0.3f, ++k) {
        if (int(k) % 2)
            b.polygon({x, roof - 0.4f, x + 0.3f, roof - 0.4f, x + 0.28f, roof + 0.1f, x + 0.04f, roof + 0.1f},
                      C::rgb(0xffffff));
        b.ellipse(x + 0.15f, roof - 0.4f, 0.15f, 0.1f, int(k) % 2 ? C::rgb(0xffffff) : cloth);
    }
    // The scallops reach down to roof - 0.5, so props hang from their lowest points.
    b.slot(K::Hook, x0 + 0.25f, x1 - 0.25f, roof - 0.5f, kStanding, cloth);
}

// A tree offering two sorts of place: an air slot among the leaves and three branches to sit on.
// The trunk is painted over the leaves and ends inside the crown.
void tree(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const float cx = (x0 + x1) / 2, w = x1 - x0;
    const float crown = std::min(s.ceiling - 0.6f, s.horizon + rng.uniform(2.3f, 2.9f));
    const uint32_t leaf = s.time == T::Night ? C::rgb(0x2d5a3a) : C::rgb(0x4f9a46), bark = C::rgb(0x7a5230);
    b.ellipse(cx, s.horizon - 0.2f, w * 0.3f, 0.08f, C::rgb(0x000000, 50));
    for (int k = 0; k < 6; ++k)
        b.ellipse(cx + w * rng.uniform(-0.32f, 0.32f), crown + rng.uniform(-0.3f, 0.5f),
                  w * rng.uniform(0.22f, 0.34f), rng.uniform(0.45f, 0.7f),
                  shaded(leaf, rng.uniform(0.85f, 1.15f)));
    b.polygon({cx - 0.16f, s.horizon - 0.2f, cx + 0.16f, s.horizon - 0.2f, cx + 0.09f, crown + 0.3f,
               cx - 0.09f, crown + 0.3f},
              bark);
    // Among the leaves: birds, fruit and whatever got caught up there.
    b.slot(K::Air, cx - w * 0.38f, cx + w * 0.38f, crown - 0.35f, kStanding, leaf,
           std::min(s.ceiling - 0.15f, crown + 0.6f));
    // Branches out to both sides at three heights, each a ledge for what sits in the tree.
    for (int k = 0; k < 3; ++k) {
        // With the crown 2.5 above the horizon the branches are at 0.9, 1.7 and 2.5, so the top
        // one is among the leaves.
        const float y = s.horizon + 0.9f + (crown - s.horizon - 0.5f) * float(k) / 2.5f;
        const float side = k % 2 ? 1.f : -1.f, reach = w * rng.uniform(0.3f, 0.45f);
        const float tip = cx + side * reach;
        b.polygon({cx, y - 0.05f, cx, y + 0.04f, tip, y + 0.01f, tip, y - 0.02f}, bark);
        // A branch to the left has its tip before cx; min and max put the ends in order, since
        // pickSlot measures a slot as x1 - x0.
        b.slot(K::Ledge, std::min(cx, tip) + 0.05f, std::max(cx, tip) - 0.05f, y + 0.02f, kStanding, leaf);
    }
}

// Stacks of one to three crates set side by side until less than about half a unit is left, with
// wall shelves over them indoors.
void crates(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t wood = C::rgb(0xb07a3f);
    float x = x0, highest = s.horizon;
    while (x < x1 - 0.5f) {
        // The last stack is cut to the room that remains, which the loop's condition keeps above
        // 0.5.
        const float w = std::min(x1 - x, rng.uniform(0.7f, 1.1f));
        float y = s.horizon - 0.25f;
        const int stack = 1 + int(rng.below(3));
        for (int k = 0; k < stack; ++k) {
            // Each level is 0.06 narrower on both sides than the one under it, so a third crate on
            // a base of 0.7 is 0.46 wide.
            const float h = rng.uniform(0.45f, 0.7f), inset = 0.06f * float(k);
            b.rect(x + inset, y, x + w - inset, y + h, shaded(wood, 1.05f), shaded(wood, 0.85f));
            b.rect(x + inset, y + h * 0.45f, x + w - inset, y + h * 0.55f, shaded(wood, 0.7f));
            b.polygon(
                {x + inset, y, x + inset + 0.08f, y, x + w - inset, y + h - 0.08f, x + w - inset, y + h},
                shaded(wood, 0.75f));
            y += h;
        }
        // After the inner loop y is the top of the stack, the one place on it where props can
        // stand.
        board(b, x + 0.02f, x + w - 0.02f, y, kStanding, wood);
        // The shelves start from the tallest stack, so that no crate reaches into them.
        highest = std::max(highest, y);
        x += w + rng.uniform(0.05f, 0.2f);
    }
    shelvesAbove(b, s, x0, x1, highest + 0.1f, rng);
}

// A ship's mast with two yards to hang things from and a lookout to stand in. It runs 0.4 past the
// ceiling, so its tip may leave the scene's usual height.
void mast(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const float cx = (x0 + x1) / 2, top = s.ceiling + 0.4f;
    const uint32_t wood = C::rgb(0x8a5a2b), rope = C::rgb(0x5b4630);
    for (float side : {-1.f, 1.f})
        b.polygon({cx + side * 0.9f, s.horizon, cx + side * 0.9f + 0.02f, s.horizon, cx + 0.02f, top - 0.2f,
                   cx, top - 0.2f},
                  rope);
    b.rect(cx - 0.08f, s.horizon - 0.3f, cx + 0.08f, top, wood);
    for (int k = 0; k < 2; ++k) {
        // The yards are at 0.42 and 0.72 of the mast's height above the horizon: 1.68 and 2.88 on
        // a mast of 4. The upper one is 0.1 shorter at each end.
        const float y = s.horizon + (top - s.horizon) * (0.42f + 0.3f * float(k));
        const float reach = (x1 - x0) / 2 - 0.1f * float(k);
        b.rect(cx - reach, y - 0.04f, cx + reach, y + 0.04f, wood);
        b.slot(K::Hook, cx - reach + 0.1f, cx + reach - 0.1f, y - 0.05f, kStanding, wood);
    }
    // The lookout, a little below the top.
    const float nest = top - rng.uniform(0.7f, 0.9f);
    b.rect(cx - 0.4f, nest - 0.3f, cx + 0.4f, nest, shaded(wood, 1.1f), shaded(wood, 0.8f));
    b.slot(K::Ledge, cx - 0.35f, cx + 0.35f, nest - 0.05f, kStanding, wood);
}

// The post stands near x0 instead of in the middle, which leaves the rest of the width to the arm
// and the flower box: a width of 1.4 gives the arm a slot of 0.7.
void lampPost(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const float cx = x0 + 0.3f, top = std::min(s.ceiling - 0.3f, s.horizon + rng.uniform(2.2f, 2.8f));
    const uint32_t iron = C::rgb(0x2f3a40);
    b.rect(cx - 0.04f, s.horizon - 0.3f, cx + 0.04f, top, iron);
    b.polygon({cx - 0.16f, top, cx + 0.16f, top, cx + 0.1f, top + 0.3f, cx - 0.1f, top + 0.3f},
              C::rgb(0xffe08a));
    // The glow is stronger from dusk on; the comparison relies on the later times following dusk
    // in the enum.
    b.ellipse(cx, top + 0.15f, 0.5f, 0.4f, C::rgb(0xfff2b3, s.time >= T::Dusk ? 90 : 30));
    // An arm with a hanging sign, and a flower box on a bracket.
    const float arm = top - 0.5f;
    b.rect(cx, arm - 0.03f, x1 - 0.1f, arm + 0.03f, iron);
    b.slot(K::Hook, cx + 0.25f, x1 - 0.15f, arm - 0.04f, kStanding, iron);
    board(b, cx + 0.1f, x1 - 0.1f, s.horizon + rng.uniform(0.9f, 1.2f), kStanding, C::rgb(s.palette.wood));
}

// A pile of stones, each resting on the one before and narrower than it, with a ledge on the flat
// top of each.
void rocks(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t stone = C::rgb(0x5a6b78);
    float y = s.horizon - 0.3f;
    float left = x0, right = x1;
    while (y < s.ceiling - 0.9f) {
        const float h = rng.uniform(0.5f, 0.8f);
        b.polygon({left, y, right, y, right - 0.1f, y + h, left + 0.15f, y + h},
                  shaded(stone, rng.uniform(0.8f, 1.2f)));
        b.ellipse((left + right) / 2, y + h * 0.5f, (right - left) * 0.2f, h * 0.2f, shaded(stone, 0.7f));
        board(b, left + 0.15f, right - 0.1f, y + h, kStanding, shaded(stone, 1.1f));
        y += h;
        // The right side moves in by the whole amount and the left by 30 to 70 % of it, so the
        // pile leans. From a width of 2.0, a narrowing of 0.2 with half on the left leaves 1.7.
        const float narrow = (right - left) * rng.uniform(0.08f, 0.18f);
        left += narrow * rng.uniform(0.3f, 0.7f);
        right -= narrow;
        // A stone 0.7 wide has a top of 0.45 and a slot of 0.33, just over the 0.3 that pickSlot
        // asks for; narrower ones would be of no use to it.
        if (right - left < 0.7f) break;
    }
}

void kelp(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t weed = C::rgb(0x2f8a5a);
    for (float x = x0 + 0.15f; x < x1 - 0.1f; x += rng.uniform(0.35f, 0.55f)) {
        const float top = s.horizon + rng.uniform(1.8f, s.ceiling - s.horizon - 0.3f);
        for (float y = s.horizon - 0.3f, k = 0; y < top; y += 0.3f, ++k) {
            const float sway = 0.08f * paint::wave(k * 0.25f);
            // A piece is 0.32 tall but the next starts 0.3 higher, so they overlap and show no
            // gap. It leans from +sway at its foot to -sway at its head.
            b.polygon({x + sway - 0.04f, y, x + sway + 0.04f, y, x - sway + 0.04f, y + 0.32f,
                       x - sway - 0.04f, y + 0.32f},
                      weed);
            if (int(k) % 2) b.ellipse(x + sway + 0.1f, y + 0.15f, 0.1f, 0.04f, shaded(weed, 1.2f));
        }
    }
    board(b, x0, x1, s.horizon - 0.2f, kStanding, C::rgb(0x8a7a5a));
    // Shells and small swimmers among the fronds.
    b.slot(K::Air, x0 + 0.1f, x1 - 0.1f, s.horizon + 0.6f, kStanding, weed, s.ceiling - 0.4f);
}

void facade(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t fronts[] = {C::rgb(0xf4a261), C::rgb(0xe76f51), C::rgb(0x2a9d8f), C::rgb(0xe9c46a),
                               C::rgb(0x8ab17d)};
    const uint32_t wall = fronts[rng.below(5)],
                   lit = s.time == T::Night ? C::rgb(0xffe08a) : C::rgb(0xd6ecff);
    const float top = s.ceiling - rng.uniform(0.f, 0.3f);
    b.rect(x0, s.horizon - 0.1f, x1, top, wall, shaded(wall, 0.85f));
    b.polygon({x0 - 0.05f, top, x1 + 0.05f, top, (x0 + x1) / 2, top + 0.45f}, C::rgb(0x8a4a3a));
    b.rect(x0 + 0.2f, s.horizon - 0.1f, x0 + 0.6f, s.horizon + 0.8f, C::rgb(0x6b4424));
    // With the wall's top 3 above the horizon there are rows at 1.0 and 1.85; a row at 2.7 would
    // be too close to the roof.
    for (float y = s.horizon + 1.0f; y < top - 0.6f; y += 0.85f) {
        for (float wx = x0 + 0.2f; wx < x1 - 0.4f; wx += 0.5f)
            b.rect(wx, y + 0.1f, wx + 0.3f, y + 0.5f, C::rgb(0xfff3c4),
                   rng.chance(0.5f) ? lit : C::rgb(0x6b7b8c));
        // A balcony along the row: a ledge with its railing.
        board(b, x0 + 0.05f, x1 - 0.05f, y, kStanding, shaded(wall, 0.6f));
        // The railing hangs below the balcony's surface, so it does not cross the feet of the
        // props standing there.
        for (float rx = x0 + 0.1f; rx < x1 - 0.05f; rx += 0.15f)
            b.rect(rx, y - 0.25f, rx + 0.02f, y - 0.08f, shaded(wall, 0.5f));
    }
    // A ledge without a board of its own, beside the door: the door ends at x0 + 0.6 and the slot
    // begins 0.1 further on.
    b.slot(K::Ledge, x0 + 0.7f, x1 - 0.05f, s.horizon + 0.35f, kStanding, wall);
}

// Rows of seats up to the ceiling, a ledge to each row. A scene 3 high has five, at 0.3, 0.85,
// 1.4, 1.95 and 2.5. The seats belong to the backdrop, so props are set in front of them.
void stands(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t seats[] = {C::rgb(0x6cabdd), C::rgb(0xffffff), C::rgb(0x1c2c5b), C::rgb(0xf5c542)};
    b.rect(x0, s.horizon, x1, s.ceiling, C::rgb(0x39424e), C::rgb(0x232a33));
    for (float y = s.horizon + 0.3f; y < s.ceiling - 0.3f; y += 0.55f) {
        board(b, x0, x1, y, kStanding, C::rgb(0x59626e));
        for (float x = x0 + 0.1f; x < x1; x += 0.22f)
            b.ellipse(x, y + 0.08f, 0.07f, 0.08f, seats[rng.below(4)]);
    }
}

// A concert stage. The curtain is painted first and the deck over its lower end; ledges come from
// the deck, a riser and the speaker stacks, hooks from two bars overhead.
void stage(Backdrop& b, const Stage& s, float x0, float x1, Random& rng) {
    const uint32_t curtain = C::rgb(s.palette.cloth), wood = C::rgb(s.palette.wood);
    for (float x = x0; x < x1; x += 0.3f)
        b.rect(x, s.horizon, x + 0.26f, s.ceiling, shaded(curtain, 1.05f), shaded(curtain, 0.75f));
    const float deck = s.horizon + rng.uniform(0.3f, 0.5f);
    b.rect(x0, s.horizon - 0.35f, x1, deck, shaded(wood, 1.1f), shaded(wood, 0.8f));
    board(b, x0, x1, deck, kStanding, wood);
    // Risers and speaker stacks on it, and a lighting bar with its lamps overhead.
    const float riser = x0 + (x1 - x0) * rng.uniform(0.2f, 0.5f);
    b.rect(riser, deck, riser + 1.0f, deck + 0.45f, C::rgb(0x2a1d38));
    board(b, riser, riser + 1.0f, deck + 0.45f, kStanding, C::rgb(0x2a1d38));
    const float bar = s.ceiling - 0.3f;
    b.rect(x0, bar - 0.04f, x1, bar + 0.04f, C::rgb(0x303030));
    for (float x = x0 + 0.3f; x < x1; x += 0.8f) {
        // The beams are nearly transparent and spread to 1.4 at the deck while the lamps are 0.8
        // apart, so neighbours overlap there and look brighter.
        b.polygon({x - 0.1f, bar, x + 0.1f, bar, x + 0.7f, deck, x - 0.7f, deck}, C::rgb(0xfff2b3, 30));
        b.rect(x - 0.08f, bar - 0.2f, x + 0.08f, bar, C::rgb(0x505050));
    }
    // Just under the lamps, which end 0.2 below the bar, so that what hangs here does not cover
    // them.
    b.slot(K::Hook, x0 + 0.2f, x1 - 0.2f, bar - 0.22f, kStanding, C::rgb(0x303030));
    // Banners and instruments hung from a lower bar, and speaker stacks at the sides.
    const float low = deck + (bar - deck) * 0.55f;
    b.rect(x0, low - 0.03f, x1, low + 0.03f, C::rgb(0x303030));
    b.slot(K::Hook, x0 + 0.2f, x1 - 0.2f, low - 0.04f, kStanding, C::rgb(0x303030));
    // One stack at each side, painted over the beams and the lower bar where they meet. Its boards
    // are 0.7 wide and so give slots of 0.58.
    for (const float sx : {x0 + 0.05f, x1 - 0.75f}) {
        b.rect(sx, deck, sx + 0.7f, deck + 1.2f, C::rgb(0x202020), C::rgb(0x303030));
        for (float y = deck + 0.4f; y < deck + 1.2f; y += 0.4f)
            board(b, sx, sx + 0.7f, y, kStanding, C::rgb(0x404040));
    }
}

}  // namespace

// The ranges suit the fixed measures in the painters: a stage of 3.5 or more has room for its
// riser and two speaker stacks. Kinds without a case share the default, and one random number is
// drawn whatever the kind.
float holderWidth(Holder kind, Random& rng) {
    switch (kind) {
        case Holder::Bookcase:
            return rng.uniform(1.5f, 2.2f);
        case Holder::Window:
            return rng.uniform(1.6f, 2.2f);
        case Holder::Stall:
            return rng.uniform(2.2f, 3.0f);
        case Holder::Tree:
            return rng.uniform(2.0f, 2.8f);
        case Holder::Mast:
            return rng.uniform(1.8f, 2.4f);
        case Holder::LampPost:
            return rng.uniform(1.0f, 1.4f);
        case Holder::Stands:
            return rng.uniform(3.0f, 4.0f);
        case Holder::Stage:
            return rng.uniform(3.5f, 5.0f);
        case Holder::Facade:
            return rng.uniform(1.6f, 2.4f);
        default:
            return rng.uniform(1.5f, 2.4f);
    }
}

void paintHolder(Holder kind, Backdrop& b, const Stage& stage, float x0, float x1, Random& rng) {
    using Painter = void (*)(Backdrop&, const Stage&, float, float, Random&);
    // Indexed by the enum's value with no check, so the order must be that of Holder and a new
    // kind needs its painter at the same place. The last entry is qualified because the parameter
    // named stage would hide the function.
    static constexpr Painter painters[] = {bookcase, wallShelves, cupboard, table,       window,   hooks,
                                           stall,    tree,        crates,   mast,        lampPost, rocks,
                                           kelp,     facade,      stands,   tools::stage};
    painters[size_t(kind)](b, stage, x0, x1, rng);
}

// What spans the top of the scene, with its slots at the wall's depth, behind the furniture's
// props. Lamps paint but add no slot, and Sky adds a slot but paints nothing.
void paintOverhead(Overhead kind, Backdrop& b, const Stage& s, Random& rng) {
    const float high = s.ceiling - 0.1f;
    switch (kind) {
        case Overhead::Bunting: {
            const std::vector<uint32_t> flags = {C::rgb(0xff5a5f), C::rgb(0xffc145), C::rgb(0x3ec1d3),
                                                 C::rgb(0x8f6fe8)};
            // A string begins more than 1 before the right edge, so even one cut off there leaves
            // a slot wider than 0.4. Starts are 3.5 to 5 apart and lengths 3 to 4.5, so strings
            // may overlap or leave a gap.
            for (float x = b.left + rng.uniform(0.f, 1.f); x < b.right - 1; x += rng.uniform(3.5f, 5.f)) {
                const float length = rng.uniform(3.f, 4.5f), y = high - rng.uniform(0.f, 0.25f);
                paint::bunting(b, x, std::min(b.right, x + length), y, flags);
                b.slot(K::Hook, x + 0.3f, std::min(b.right, x + length) - 0.3f, y - 0.32f, kWall, flags[0]);
            }
            break;
        }
        case Overhead::Lamps:
            for (float x = b.left + rng.uniform(0.8f, 2.f); x < b.right - 0.5f;
                 x += rng.uniform(2.5f, 3.5f)) {
                const float y = high - rng.uniform(0.3f, 0.6f);
                // The cord runs on past the ceiling so that its upper end does not show there.
                b.rect(x - 0.01f, y, x + 0.01f, s.ceiling + 0.6f, C::rgb(0x3b2412));
                b.ellipse(x, y - 0.3f, 0.6f, 0.45f, C::rgb(0xfff2b3, s.time >= T::Dusk ? 100 : 45));
                b.polygon(
                    {x - 0.22f, y - 0.2f, x + 0.22f, y - 0.2f, x + 0.1f, y + 0.05f, x - 0.1f, y + 0.05f},
                    C::rgb(0xffd27a));
            }
            break;
        case Overhead::Lights:
        case Overhead::Washing:
        case Overhead::Rigging: {
            // Lines across the width that things hang from: lights, washing or signal flags.
            const uint32_t line = kind == Overhead::Rigging ? C::rgb(0x5b4630) : C::rgb(0x6b6b6b);
            // Lines are at least 3.5 long but start at most 3.4 apart, so a line reaches past the
            // start of the next unless the right edge cuts it.
            for (float x = b.left, row = 0; x < b.right - 1; x += rng.uniform(2.2f, 3.4f), ++row) {
                // Lines at three heights, the lower ones across the middle of the wall or the sky.
                const float drop = int(row) % 3 == 1   ? rng.uniform(0.8f, 1.1f)
                                   : int(row) % 3 == 2 ? rng.uniform(1.5f, 1.8f)
                                                       : rng.uniform(0.1f, 0.4f);
                const float x1 = std::min(b.right, x + rng.uniform(3.5f, 5.5f)), y = high - drop;
                b.rect(x, y - 0.015f, x1, y + 0.015f, line);
                // Bulbs are the one thing painted on a line; washing and flags are left to the
                // props that fill the slot.
                if (kind == Overhead::Lights)
                    for (float lx = x + 0.1f, k = 0; lx < x1; lx += 0.3f, ++k)
                        b.ellipse(lx, y - 0.05f, 0.05f, 0.06f,
                                  int(k) % 2 ? C::rgb(0xffe08a) : C::rgb(0xff7ae0));
                b.slot(K::Hook, x + 0.2f, x1 - 0.2f, y, kWall, line);
            }
            break;
        }
        case Overhead::Sky:
            // Open air from 0.9 above the horizon to 0.3 under the ceiling. The slot is white, so
            // hideObjects lightens a flying object here where it would otherwise tint it toward a
            // holder.
            b.slot(K::Air, b.left + 0.4f, b.right - 0.4f, s.horizon + 0.9f, kWall, 0xffffffffu, high - 0.2f);
            break;
    }
}

}  // namespace tools
