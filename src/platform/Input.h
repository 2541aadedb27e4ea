#pragma once
#include <vector>

#include "platform/Vec3.h"

namespace platform {

struct Touch {
    Vec3 position;       // screen pixels
    Vec3 deltaPosition;  // movement since the previous frame
};

// Pointer and touch input as the game sees it during one frame. The backend sets the raw state
// between frames; beginFrame() turns it into went-down / held / released for the coming frame.
// The primary pointer is the first touch when any touch is down, else the mouse.
class Input {
public:
    bool pointerDown() const { return held_ && !wasHeld_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return !held_ && wasHeld_; }
    Vec3 pointerPosition() const { return position_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    // Whether the latest press landed on an element of the interface that catches the pointer: the
    // interface takes that press, and the picture under it must not.
    bool pressOnInterface() const { return pressOnInterface_; }

    // Backend side.
    void setMouse(bool held, Vec3 position) {
        mouseHeld_ = held;
        mousePosition_ = position;
    }
    void setMousePosition(Vec3 position) { mousePosition_ = position; }
    void setMouseHeld(bool held) { mouseHeld_ = held; }
    // Positions of the touches down now; same order as the previous call for touches kept down.
    void setTouches(std::vector<Vec3> positions) { rawTouches_ = std::move(positions); }
    // Set by the pointer router at each press.
    void setPressOnInterface(bool on) { pressOnInterface_ = on; }
    void beginFrame();

private:
    bool mouseHeld_ = false;
    bool pressOnInterface_ = false;
    Vec3 mousePosition_;
    std::vector<Vec3> rawTouches_;

    bool held_ = false, wasHeld_ = false;
    Vec3 position_;
    std::vector<Touch> touches_;
};

}  // namespace platform
