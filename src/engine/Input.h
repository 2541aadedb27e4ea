#pragma once
#include <vector>

#include "base/Vec3.h"

namespace platform {

struct Touch {
    Vec3 position;       // screen pixels
    Vec3 deltaPosition;  // movement since the previous frame
};

// Pointer, touch and key input as the game sees it during one frame, published by the pointer router
// before the frame runs. The primary pointer is the first touch while any touch is down, else the
// mouse; on the frame it lifts its position is where it lifted.
class Input {
public:
    bool pointerDown() const { return frame_.down; }
    bool pointerHeld() const { return frame_.held; }
    bool pointerUp() const { return frame_.up; }
    Vec3 pointerPosition() const { return frame_.position; }
    // Whether the interface took the latest press (a button or a popup over the picture): the
    // picture under it is not tapped.
    bool pressOnInterface() const { return frame_.onInterface; }
    int touchCount() const { return static_cast<int>(frame_.touches.size()); }
    const Touch& touch(int index) const { return frame_.touches.at(static_cast<size_t>(index)); }
    // Direction the pan keys hold, each axis -1, 0 or 1 (x right, y up).
    Vec3 keyPan() const { return frame_.keyPan; }

    struct Frame {
        bool down = false, held = false, up = false, onInterface = false;
        Vec3 position;
        std::vector<Touch> touches;
        Vec3 keyPan;
    };
    // The router's side.
    void publish(Frame frame) { frame_ = std::move(frame); }

private:
    Frame frame_;
};

}  // namespace platform
