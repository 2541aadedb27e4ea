#pragma once
#include <string>

#include "audio/AudioPlayer.h"
#include "backends/desktop/ConsoleLog.h"
#include "backends/sdl/Window.h"
#include "engine/Presentation.h"
#include "render/gl/Renderer.h"

// The end of each frame in the desktop window: the sounds follow the scene, then the frame is drawn
// into the window and shown. The shell around the window gathers its events and owns neither.
class WindowPresentation : public platform::Presentation {
public:
    // The window's GL context must be current: the renderer's textures are made in it.
    WindowPresentation(sdl::Window& window, const std::string& contentDir);

    void present(platform::Engine& engine, float deltaTime) override;
    // Draws the engine's scene as it is now and writes it as a PNG of the window's size.
    bool shot(const platform::Engine& engine, const std::string& path);
    // The app went to the background (true) or came back: the sounds stop or go on where they were.
    void pauseSounds(bool paused) { audio_.pauseAll(paused); }

    gl::Renderer& renderer() { return renderer_; }

private:
    // Draws into the window at the size the shell gave the engine; false when the window has gone.
    bool draw(const platform::Engine& engine);

    sdl::Window& window_;
    gl::Renderer renderer_;
    platform::desktop::ConsoleLog soundLog_;  // the player's own lines stay out of the game's log
    audio::AudioPlayer audio_;
};
