#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "engine/Engine.h"
#include "engine/PointerEvent.h"
#include "engine/PointerRouter.h"
#include "engine/Resources.h"
#include "engine/Presentation.h"
#include "engine/UiInput.h"

class GAME;
namespace Zenthrop {
class PlayerPrefs;
}

namespace runtime {

// The game, built once whatever the backend, and its one frame. Every backend (headless, the
// desktop window, the scripted window, the browser) makes one from its services and calls frame()
// with the events its shell gathered; none keeps a loop body or a set-up of its own.
class App {
public:
    struct Setup {
        std::string assetsDir;
        // Built content whose names the scene must find (a window draws from it); empty: not checked.
        std::string contentDir;
        platform::Screen screen;
        // Changes the scene data before it is built (tests: scene values, broken scenes).
        std::function<void(nlohmann::json& scene, nlohmann::json& pictures)> editScene;
    };

    // Builds the preference store, the engine and the scene; the start hooks wait for start().
    // onDemand is the services' resources, told which on-demand pictures exist.
    App(platform::Services services, platform::NamedResources& onDemand, const Setup& setup);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void start();
    // One frame: the events into the pointer router, the interface's update, the engine's frame,
    // then sound and drawing when the backend presents.
    void frame(float deltaTime, std::span<const platform::PointerEvent> events,
               platform::Presentation* presentation = nullptr);
    // The app goes to the background (true) or comes back; presses in flight are forgotten.
    void pause(bool paused);

    platform::Engine& engine() const { return *engine_; }
    GAME& game() const { return *game_; }
    Zenthrop::PlayerPrefs& prefs() const { return *prefs_; }
    platform::UiInput& ui() { return ui_; }
    platform::PointerRouter& pointer() { return router_; }

private:
    void forgetPresses();

    std::unique_ptr<Zenthrop::PlayerPrefs> prefs_;
    std::unique_ptr<platform::Engine> engine_;
    GAME* game_ = nullptr;
    platform::UiInput ui_;
    platform::PointerRouter router_;
};

}  // namespace runtime
