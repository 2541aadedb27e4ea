#pragma once
#include <cstdint>

#include "base/Vec3.h"

namespace sdl {

// Pointer events put into the window's own event queue, as the desktop would send them: the script
// driver plays its pointer commands through the same path as a person's mouse and fingers. Points
// are the game's screen pixels (origin bottom-left); the window's units are worked out here.
class PointerEvents {
public:
    // Mouse and touch-device ids that mark the events as the driver's.
    static constexpr uint32_t kMouseId = 0x51C7;
    static constexpr int64_t kTouchId = 0x51C7;

    PointerEvents(uint32_t windowId, int drawableWidth, int drawableHeight, float pixelRatio)
        : windowId_(windowId), width_(drawableWidth), height_(drawableHeight), ratio_(pixelRatio) {}

    void mouseDown(platform::Vec3 p) const { button(p, true); }
    void mouseUp(platform::Vec3 p) const { button(p, false); }
    void mouseMove(platform::Vec3 p) const;
    void wheel(platform::Vec3 p, float steps) const;
    // Finger `finger` (0, 1, ...) goes down, moves or lifts.
    enum class Finger { Down, Move, Up };
    void finger(Finger phase, int finger, platform::Vec3 p) const;
    void key(int keycode) const;

private:
    void button(platform::Vec3 p, bool down) const;
    int windowX(platform::Vec3 p) const;
    int windowY(platform::Vec3 p) const;

    uint32_t windowId_;
    int width_, height_;
    float ratio_;
};

}  // namespace sdl
