#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/PointerEvent.h"
#include "engine/Presentation.h"
#include "base/Vec3.h"
#include "audio/AudioPlayer.h"
#include "backends/desktop/ConsoleLog.h"
#include "render/gl/Renderer.h"
#include "backends/sdl/ControllerHaptics.h"
#include "backends/sdl/PointerEvents.h"
#include "backends/sdl/Window.h"

union SDL_Event;

namespace platform {
class Engine;
}

namespace sdl {

// The desktop around the game: the window, its drawing and sound, the window's events turned into
// plain pointer and key events for the pointer router, the full-screen key, and the app's trips to
// the background and its close.
class Shell : public platform::Presentation {
public:
    struct Options {
        Window::Options window;
        std::string contentDir;
        // Only the driver's own pointer events count (a script plays; the desktop's mouse waits).
        bool scriptedPointerOnly = false;
        // Focus and minimising send the app to the background (off when a script decides that).
        bool focusPauses = true;
    };

    explicit Shell(Options options);

    // Before a frame: sets the engine's screen size and returns the events waiting since the last
    // frame, as plain events.
    std::vector<platform::PointerEvent> gather(platform::Engine& engine);
    // After the frame: the sounds follow the scene, then the frame is drawn and shown.
    void present(platform::Engine& engine, float deltaTime) override;
    // Draws the engine's scene as it is now and writes it as a PNG of the window's size.
    bool shot(const platform::Engine& engine, const std::string& path);

    bool closeRequested() const { return closeRequested_; }
    // True while the window is minimised or has lost the focus (when focus counts).
    bool inBackground() const { return background_; }
    // The app went to the background (true) or came back (false) since the last call.
    bool takeBackgroundChange(bool& background);

    Window& window() { return window_; }
    ControllerHaptics& haptics() { return haptics_; }
    gl::Renderer& renderer() { return renderer_; }

private:
    void handle(const SDL_Event& e, std::vector<platform::PointerEvent>& out);
    platform::Vec3 toScreen(int x, int y) const;
    void setBackground(bool background);

    Options options_;
    Window window_;
    gl::Renderer renderer_;
    platform::desktop::ConsoleLog soundLog_;  // the player's own lines stay out of the game's log
    audio::AudioPlayer audio_;
    ControllerHaptics haptics_;
    int width_ = 0, height_ = 0;
    float ratio_ = 1;
    platform::Vec3 mouse_;  // where a trackpad's pinch is centred
    bool closeRequested_ = false, background_ = false, backgroundChanged_ = false;
};

}  // namespace sdl
