#pragma once
#include <vector>

#include "platform/Vec3.h"

namespace platform::web {

// Turns wheel turns into the two-finger pinch the game zooms with: two touches centred on the
// pointer, a frame apart at two spreads, then lifted. Turns that arrive while a pinch plays add up
// for the next one.
class WheelPinch {
public:
    // Wheel movement in pixels (up, negative, zooms in) at a screen point.
    void turn(float deltaPixels, Vec3 at);
    bool active() const { return step_ > 0 || pending_ != 0; }
    // The touches for the coming frame (empty when the pinch lifts), and moves on one frame.
    std::vector<Vec3> nextFrame();

    static constexpr float kBaseSpread = 200.f;
    static constexpr float kMaxChange = 150.f;

private:
    float pending_ = 0, change_ = 0;
    Vec3 centre_, pendingCentre_;
    int step_ = 0;
};

}  // namespace platform::web
