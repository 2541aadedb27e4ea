#pragma once
#include "platform/Haptics.h"

struct _SDL_GameController;

namespace sdl {

// Haptics on the desktop: the patterns rumble the first game controller attached, and do nothing
// when there is none (a computer has no vibration motor to fall back to).
class ControllerHaptics : public platform::Haptics {
public:
    ControllerHaptics() = default;
    ~ControllerHaptics() override;
    ControllerHaptics(const ControllerHaptics&) = delete;
    ControllerHaptics& operator=(const ControllerHaptics&) = delete;

    void play(platform::HapticPattern pattern, bool fallBackToVibration) override;
    // The shell tells it when controllers come and go.
    void controllerAdded(int deviceIndex);
    void controllerRemoved(int instanceId);

private:
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace sdl
