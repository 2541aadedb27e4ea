#include "platform/web/WheelPinch.h"

#include <algorithm>

namespace platform::web {

void WheelPinch::turn(float deltaPixels, Vec3 at) {
    pending_ += deltaPixels;
    pendingCentre_ = at;
}

std::vector<Vec3> WheelPinch::nextFrame() {
    // Steps: 1 the touches go down, 2 they spread or close, 3 they lift (a frame with no touches, so
    // the next pinch starts fresh).
    if (step_ == 0) {
        if (pending_ == 0) return {};
        change_ = std::clamp(-pending_, -kMaxChange, kMaxChange);
        centre_ = pendingCentre_;
        pending_ = 0;
        step_ = 1;
    }
    const int step = step_;
    step_ = step == 3 ? 0 : step + 1;
    if (step == 3) return {};
    const float spread = step == 1 ? kBaseSpread : kBaseSpread + change_;
    return {{centre_.x - spread / 2, centre_.y, 0}, {centre_.x + spread / 2, centre_.y, 0}};
}

}  // namespace platform::web
