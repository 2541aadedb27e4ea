/*
 * Ties the preference store, the engine, the built scene and the pointer input into one app that a
 * backend steps frame by frame. Events wait in the router until frame() hands them to the
 * interface and the engine's input, after which the interface and then the engine advance.
 */
#include "runtime/App.h"

#include "core/GAME.h"
#include "platform/Log.h"
#include "prefs/PlayerPrefs.h"
#include "runtime/GameBuild.h"

namespace runtime {

namespace {
// The interface's side of the pointer router.
class InterfacePointer : public platform::PointerSink {
public:
    InterfacePointer(platform::UiInput& ui, platform::Engine& engine) : ui_(ui), engine_(engine) {}
    bool down(platform::Vec3 p) override { return ui_.down(engine_, p); }
    void move(platform::Vec3 p) override { ui_.move(engine_, p); }
    void up(platform::Vec3 p) override { ui_.up(engine_, p); }
    void cancel() override { ui_.cancel(); }
    void back() override { ui_.back(engine_); }

private:
    platform::UiInput& ui_;
    platform::Engine& engine_;
};
}  // namespace

// The scene is built last because it needs both the engine and the store. game_ is a plain pointer
// that App never deletes.
App::App(platform::Services services, platform::NamedResources& onDemand, const Setup& setup) {
    prefs_ = std::make_unique<Zenthrop::PlayerPrefs>(services.files, services.culture, services.log,
                                                     QUILLORY_PREFS_KEY);
    engine_ = std::make_unique<platform::Engine>(services);
    engine_->screen = setup.screen;
    game_ = &buildGame(*engine_, onDemand, *prefs_,
                       setup.assetsDir, setup.editScene, setup.contentDir);
}

// Defined here because PlayerPrefs is only declared in the header, and unique_ptr needs the full
// type to delete it.
App::~App() = default;

void App::start() { engine_->start(); }

void App::frame(float deltaTime, std::span<const platform::PointerEvent> events,
                platform::Presentation* presentation) {
    platform::Engine& engine = *engine_;
    for (const auto& e : events) router_.push(e);
    if (const size_t dropped = router_.takeDropped())
        engine.log().warning("pointer: " + std::to_string(dropped) + " moves dropped, too many waited for a frame");
    InterfacePointer sink(ui_, engine);
    // Input goes first, so a press is known to the interface and the game within the same frame.
    router_.frame(engine.input, sink, engine.screen);
    ui_.update(engine, deltaTime);
    engine.frame(deltaTime);
    if (presentation) presentation->present(engine, deltaTime);
}

void App::forgetPresses() {
    ui_.cancel();
    router_.forget(engine_->input);
}

void App::pause(bool paused) {
    // Presses are dropped before the engine is told, so its pause handling starts with none held.
    forgetPresses();
    engine_->pause(paused);
}

}  // namespace runtime
