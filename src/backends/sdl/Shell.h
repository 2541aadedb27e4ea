#pragma once
#include <cstdint>
#include <vector>

#include "engine/PointerEvent.h"
#include "base/Vec3.h"
#include "backends/sdl/ControllerHaptics.h"
#include "backends/sdl/PointerEvents.h"
#include "backends/sdl/Window.h"

union SDL_Event;

namespace platform {
class Engine;
}

namespace sdl {

// The desktop around the game: the window, its events turned into plain pointer and key events for
// the pointer router, the full-screen key, and the app's trips to the background and its close. What
// the window shows and plays is the presentation the app hands each frame, not the shell's.
class Shell {
public:
    struct Options {
        Window::Options window;
        // Only the driver's own pointer events count (a script plays; the desktop's mouse waits).
        bool scriptedPointerOnly = false;
        // Focus and minimising send the app to the background (off when a script decides that).
        bool focusPauses = true;
    };

    explicit Shell(Options options);

    // Before a frame: sets the engine's screen size and returns the events waiting since the last
    // frame, as plain events.
    std::vector<platform::PointerEvent> gather(platform::Engine& engine);

    bool closeRequested() const { return closeRequested_; }
    // True while the window is minimised or has lost the focus (when focus counts).
    bool inBackground() const { return background_; }
    // The app went to the background (true) or came back (false) since the last call.
    bool takeBackgroundChange(bool& background);

    Window& window() { return window_; }
    ControllerHaptics& haptics() { return haptics_; }

private:
    void handle(const SDL_Event& e, std::vector<platform::PointerEvent>& out);
    platform::Vec3 toScreen(int x, int y) const;
    void setBackground(bool background);

    Options options_;
    Window window_;
    ControllerHaptics haptics_;
    int width_ = 0, height_ = 0;
    float ratio_ = 1;
    platform::Vec3 mouse_;  // where a trackpad's pinch is centred
    bool closeRequested_ = false, background_ = false, backgroundChanged_ = false;
};

}  // namespace sdl
