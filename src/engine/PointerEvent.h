#pragma once
#include <cstdint>

#include "base/Vec3.h"

namespace platform {

// The keys the game answers on every backend.
enum class Key { Back, PanLeft, PanRight, PanUp, PanDown, ZoomIn, ZoomOut };

// One thing the player did, as a shell saw it: the window's mouse, fingers, wheel, trackpad pinch and
// keys, the page's mouse, touches and wheel, and the script driver's commands all become these, and
// the pointer router alone decides what they mean.
struct PointerEvent {
    enum class Kind { Press, Move, Release, Cancel, Wheel, Pinch, KeyDown, KeyUp };
    static constexpr int64_t kMouse = -1;

    Kind kind = Kind::Move;
    int64_t id = kMouse;  // kMouse, or a finger's own id
    Vec3 position;        // screen pixels, origin bottom-left
    double time = 0;      // seconds on the shell's clock
    // Wheel: notches (positive zooms in); Pinch: the change of a trackpad's finger spread as a share of
    // the screen's diagonal (positive spreads, zooming in).
    float amount = 0;
    Key key = Key::Back;
    // A mouse event the system made up from a touch: the touch itself already came as a finger.
    bool touchCopy = false;
    // Press: which click of a quick series on one spot this is, as the system counts them (2: the
    // second press of a double-click).
    int clicks = 1;

    static PointerEvent press(int64_t id, Vec3 at, double time = 0) { return {Kind::Press, id, at, time}; }
    static PointerEvent move(int64_t id, Vec3 at, double time = 0) { return {Kind::Move, id, at, time}; }
    static PointerEvent release(int64_t id, Vec3 at, double time = 0) { return {Kind::Release, id, at, time}; }
    static PointerEvent cancel(int64_t id, Vec3 at = {}, double time = 0) { return {Kind::Cancel, id, at, time}; }
    static PointerEvent wheel(Vec3 at, float notches, double time = 0) {
        return {Kind::Wheel, kMouse, at, time, notches};
    }
    static PointerEvent pinch(Vec3 at, float spread, double time = 0) {
        return {Kind::Pinch, kMouse, at, time, spread};
    }
    static PointerEvent keyDown(Key key, double time = 0) { return {Kind::KeyDown, kMouse, {}, time, 0, key}; }
    static PointerEvent keyUp(Key key, double time = 0) { return {Kind::KeyUp, kMouse, {}, time, 0, key}; }
};

}  // namespace platform
