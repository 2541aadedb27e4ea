#pragma once
#include <cmath>

namespace platform {

// The same turn as `degrees`, less than one full turn from zero (keeping its sign). An angle that
// grows every frame is wrapped so that it keeps its precision in a run of any length.
inline float wrapDegrees(float degrees) { return std::fmod(degrees, 360.f); }

}  // namespace platform
