#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/UiInput.h"
#include "platform/Vec3.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/gl/Renderer.h"
#include "platform/sdl/ControllerHaptics.h"
#include "platform/sdl/PointerEvents.h"
#include "platform/sdl/Window.h"

union SDL_Event;

namespace platform {
class Engine;
}

namespace sdl {

// The desktop around the game: the window, its drawing and sound, and the window's events turned into
// the engine's input (mouse and fingers), the interface's presses and drags, zoom from the wheel,
// the back and full-screen keys, and the app's trips to the background and its close.
class Shell {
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

    // Before a frame step: the screen size and the events waiting since the last frame.
    void beginFrame(platform::Engine& engine);
    // After it: scroll views glide, the sounds follow the scene, then the frame is drawn and shown.
    void endFrame(platform::Engine& engine, float deltaTime);
    // Draws the engine's scene as it is now and writes it as a PNG of the window's size.
    bool shot(const platform::Engine& engine, const std::string& path);
    // The scene was rebuilt: forget presses of the old one.
    void forgetPresses();

    bool closeRequested() const { return closeRequested_; }
    // True while the window is minimised or has lost the focus (when focus counts).
    bool inBackground() const { return background_; }
    // The app went to the background (true) or came back (false) since the last call.
    bool takeBackgroundChange(bool& background);

    Window& window() { return window_; }
    ControllerHaptics& haptics() { return haptics_; }
    gl::Renderer& renderer() { return renderer_; }
    platform::UiInput& ui() { return ui_; }
    // Frames of a wheel zoom still to play.
    bool zooming() const { return !pinchFrames_.empty(); }

private:
    void handle(platform::Engine& engine, const SDL_Event& e);
    platform::Vec3 toScreen(int x, int y) const;
    void setBackground(bool background);
    void wheel(platform::Vec3 at, float steps);
    void publishTouches(platform::Engine& engine);

    Options options_;
    Window window_;
    gl::Renderer renderer_;
    platform::desktop::ConsoleLog soundLog_;  // the player's own lines stay out of the game's log
    audio::AudioPlayer audio_;
    ControllerHaptics haptics_;
    platform::UiInput ui_;
    int width_ = 0, height_ = 0;
    float ratio_ = 1;
    platform::Vec3 mouse_;
    bool mouseHeld_ = false;
    std::vector<std::pair<int64_t, platform::Vec3>> fingers_;  // in the order they went down
    // A wheel zoom plays as a two-finger pinch about the pointer: the fingers' distance each frame.
    std::deque<float> pinchFrames_;
    platform::Vec3 pinchCentre_;
    bool closeRequested_ = false, background_ = false, backgroundChanged_ = false;
};

}  // namespace sdl
