/*
 * Turns raw touches and the mouse state into one frame's pointer, the first touch winning over the
 * mouse.
 */
#include "platform/Input.h"

namespace platform {

void Input::beginFrame() {
    std::vector<Touch> next;
    next.reserve(rawTouches_.size());
    for (size_t i = 0; i < rawTouches_.size(); ++i) {
        const Vec3 p = rawTouches_[i];
        // touches_ still holds the previous frame here; touches pair up by index, and an extra one
        // starts with no movement.
        const Vec3 delta = i < touches_.size() ? p - touches_[i].position : Vec3{};
        next.push_back({p, delta});
    }
    touches_ = std::move(next);
    wasHeld_ = held_;
    if (!touches_.empty()) {
        held_ = true;
        position_ = touches_[0].position;
    } else {
        held_ = mouseHeld_;
        position_ = mousePosition_;
    }
}

}  // namespace platform
