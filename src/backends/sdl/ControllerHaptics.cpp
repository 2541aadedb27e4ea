/*
 * Turns haptic patterns into rumble on one open game controller. The handle is null until a
 * controller is added and again after that one is removed, and play() does nothing in between.
 */
#include "backends/sdl/ControllerHaptics.h"

#include <SDL.h>

namespace sdl {

namespace {
// Motor strengths run from 0 to 0xFFFF: low is the heavy low-frequency motor, high the light one,
// and ms the length in milliseconds.
struct Rumble {
    Uint16 low, high;
    Uint32 ms;
};

Rumble rumbleOf(platform::HapticPattern pattern) {
    using P = platform::HapticPattern;
    switch (pattern) {
        case P::Selection: return {0, 0x3000, 30};
        case P::LightImpact: return {0x2000, 0x4000, 40};
        case P::MediumImpact: return {0x5000, 0x7000, 60};
        case P::Success: return {0x4000, 0xA000, 120};
        case P::Failure: return {0xC000, 0x6000, 200};
    }
    return {0, 0, 0};
}
}  // namespace

// Shell declares its haptics after its window, so this closes the controller before the window
// shuts SDL's controller subsystem down.
ControllerHaptics::~ControllerHaptics() {
    if (controller_) SDL_GameControllerClose(controller_);
}

void ControllerHaptics::controllerAdded(int deviceIndex) {
    // The first controller is kept and others are passed over. If opening fails the handle stays
    // null, so a later one can be taken.
    if (controller_ || !SDL_IsGameController(deviceIndex)) return;
    controller_ = SDL_GameControllerOpen(deviceIndex);
}

void ControllerHaptics::controllerRemoved(int instanceId) {
    // SDL names a removed controller by instance id, not by the device index used when adding, so
    // the open one's id is looked up to compare.
    if (!controller_ || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) != instanceId) return;
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
}

void ControllerHaptics::play(platform::HapticPattern pattern, bool) {
    if (!controller_) return;
    const Rumble r = rumbleOf(pattern);
    SDL_GameControllerRumble(controller_, r.low, r.high, r.ms);
}

}  // namespace sdl
