/*
 * Builds SDL mouse, wheel, touch and key events and pushes them into SDL's queue, where Shell
 * picks them up like real input. Mouse points become window units and touches become shares of the
 * drawable, both with y turned to run downwards. Sizes are fixed at construction, so a resized
 * window needs a new object.
 */
#include "backends/sdl/PointerEvents.h"

#include <SDL.h>

#include <cmath>

namespace sdl {

int PointerEvents::windowX(platform::Vec3 p) const { return int(std::lround(p.x / ratio_)); }

// With height 1200 and ratio 2, y 1000 becomes (1200 - 1000) / 2 = 100; Shell::toScreen turns it
// back into 1000.
int PointerEvents::windowY(platform::Vec3 p) const { return int(std::lround((float(height_) - p.y) / ratio_)); }

void PointerEvents::button(platform::Vec3 p, bool down) const {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId_;
    e.button.which = kMouseId;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = windowX(p);
    e.button.y = windowY(p);
    // SDL copies the event and stamps the time itself, so none is set here.
    SDL_PushEvent(&e);
}

void PointerEvents::mouseMove(platform::Vec3 p) const {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId_;
    e.motion.which = kMouseId;
    e.motion.x = windowX(p);
    e.motion.y = windowY(p);
    SDL_PushEvent(&e);
}

void PointerEvents::wheel(platform::Vec3 p, float steps) const {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = windowId_;
    e.wheel.which = kMouseId;
    e.wheel.y = int(std::lround(steps));
    // The whole-step field loses fractions (0.4 becomes 0), so the exact amount goes here, which
    // is what Shell reads.
    e.wheel.preciseY = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = windowX(p);
    e.wheel.mouseY = windowY(p);
    SDL_PushEvent(&e);
}

void PointerEvents::finger(Finger phase, int finger, platform::Vec3 p) const {
    SDL_Event e{};
    e.type = phase == Finger::Down ? SDL_FINGERDOWN : phase == Finger::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    e.tfinger.touchId = kTouchId;
    e.tfinger.fingerId = finger;
    // SDL gives touch points as 0 to 1 across the window, so the pixel ratio plays no part.
    e.tfinger.x = p.x / float(width_);
    e.tfinger.y = 1 - p.y / float(height_);
    e.tfinger.pressure = 1;
    e.tfinger.windowID = windowId_;
    SDL_PushEvent(&e);
}

void PointerEvents::key(int keycode) const {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = windowId_;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = keycode;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    SDL_PushEvent(&e);
    // The same event is reused for the release, as the queue already holds its own copy of the
    // press.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

}  // namespace sdl
