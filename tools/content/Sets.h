#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// The structures of a set that hold things, standing against its back: each paints itself and gives
// the slots its props fill (see Holders.h).
enum class Holder {
    Bookcase,     // shelves from the floor to the ceiling
    WallShelves,  // shelves up the wall, a clock or a frame between them
    Cupboard,     // a low open cupboard, things inside and on top, a shelf above
    Table,        // a table laid, a frame and a row of hooks over it
    Window,       // a window with its view, things on the sill, curtains
    Hooks,        // a rail of pegs with things hanging, a shelf over it
    Stall,        // a market stall: an awning over shelves and a counter
    Tree,         // a tree whose branches hold things
    Crates,       // stacked crates and barrels, things on every lid
    Mast,         // a mast with yards, a lookout and rigging
    LampPost,     // a street lamp with a sign and a flower box
    Rocks,        // a reef of rock ledges rising to the surface
    Kelp,         // tall weed whose leaves hold shells and swimmers
    Facade,       // a house front with balconies and sills
    Stands,       // rows of seats rising to the roof
    Stage,        // a stage with risers, its curtain and a lighting rig
};

// What hangs over a set: lines of flags, lamps on cords, a string of lights, washing, rigging.
enum class Overhead { Bunting, Lamps, Lights, Washing, Rigging, Sky };

// What the set stands in: a room (wall, floor), the open air (sky, hills, grass or sand), under the
// sea, a street, a stadium.
enum class Ground { Room, Open, Water, Street, Arena };

// The colours of a set, 0xRRGGBB.
struct Palette {
    uint32_t backTop, backBottom, floorFar, floorNear, wood, cloth;
};

struct SetDesign {
    std::string name;
    Ground ground;
    std::vector<Holder> holders;  // along the back, in order from the left (repeated to fill)
    std::vector<Overhead> overhead;
    Palette palette;
    int pattern = 0;  // wall texture: 0 stripes, 1 diamonds, 2 dots, 3 brick, 4 tiles, 5 panels
};

// A theme's sets, one for each picture of its section in play order.
const std::vector<SetDesign>& setsOf(const std::string& theme);

}  // namespace tools
