#pragma once
#include "Holders.h"

namespace tools {

// The depths of the floor rows, from the front to the back: the back row at depthScale(0.92) of the
// front one's scale. Near rows stand close enough to overlap the ones behind.
constexpr float kFloorRows[] = {0.f, 0.18f, 0.36f, 0.55f, 0.74f, 0.92f};

// Paints the set: its back layer (wall, sky or water over a floor that recedes to the horizon), its
// holders along the back, what hangs over it, and the floor's rows as slots. Returns where it stands.
Stage paintSet(const SetDesign& set, Backdrop& b, Light::Time time, Random& rng);

}  // namespace tools
