#pragma once
#include "Backdrop.h"
#include "Sets.h"

namespace tools {

// Where a set's holders stand: the floor's far edge (the horizon, depth 1) and the ceiling or the
// top of what a player can see below the play bar, in the set's colours and light.
struct Stage {
    float horizon = 0, ceiling = 0;
    Palette palette;
    Light::Time time = Light::Day;
    bool indoors = false;  // a wall behind the holders, which carries shelves over the low ones
};

// Paints the holder between x0 and x1 against the back and adds its slots to the backdrop.
void paintHolder(Holder kind, Backdrop& b, const Stage& stage, float x0, float x1, Random& rng);
// The width a holder of the kind takes along the back.
float holderWidth(Holder kind, Random& rng);
// Paints what hangs over the whole width and adds its slots.
void paintOverhead(Overhead kind, Backdrop& b, const Stage& stage, Random& rng);

}  // namespace tools
