#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <memory>
#include <string>

#include "platform/Culture.h"
#include "platform/Device.h"
#include "platform/DiskFiles.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "base/Random.h"
#include "engine/Resources.h"
#include "platform/WallClock.h"
#include "backends/headless/EventRecord.h"
#include "backends/headless/HeadlessAdverts.h"
#include "backends/headless/HeadlessServices.h"
#include "runtime/App.h"

class GAME;
namespace Zenthrop {
class PlayerPrefs;
}

namespace runtime {

// The real game on the headless backend: a manual app clock and wall clock, scripted pointer and
// touches through the same pointer router as a person's, and recording SDKs. Tests and the script
// driver play through it. A window backend builds on it: it takes the pointer through the window's
// own events and draws every frame.
class HeadlessGame {
public:
    struct Options {
        std::string dataDir;  // empty: a fresh temporary folder
        std::string assetsDir;  // scene and pictures data; empty: what the build made
        int width = 1334, height = 750;
        int64_t clockSeconds = -1;  // wall-clock seconds since 0001-01-01; -1: the real time now
        uint32_t seed = 1;
        platform::Culture culture = platform::Culture::invariant();
        // Changes the scene data before it is built (tests: scene values, broken scenes).
        std::function<void(nlohmann::json& scene, nlohmann::json& pictures)> editScene;
        // Built content whose names the scene must find (a window draws from it); empty: not checked.
        std::string contentDir;
    };

    explicit HeadlessGame(Options options);
    HeadlessGame() : HeadlessGame(Options{}) {}
    virtual ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Builds the scene and runs the start hooks: the app's launch.
    void start();
    bool started() const { return app_ != nullptr; }
    // Ends the app as if killed, without its pause hook, and launches it again on the same data.
    virtual void restart();

    // Frames of dt seconds; the wall clock moves with them.
    virtual void frame(int count = 1, float dt = 1.f / 60.f);
    // 1/60 s frames until that much app time has passed.
    void wait(float seconds);

    // Pointer in screen pixels, felt by the next frame.
    virtual void down(float x, float y);
    virtual void move(float x, float y);
    virtual void up();
    void tap(float x, float y);
    // Taps a world point where the player sees it: a point off the screen, under the play bar or the
    // mascot is first dragged into view, as a player would.
    void tapWorld(float x, float y);
    // The drags that bring a world point into view, made; none when it is in view already.
    struct Drag {
        platform::Vec3 from, to;  // screen pixels
    };
    std::vector<Drag> bringIntoView(float x, float y);
    virtual void pinch(float x, float y, float from, float to);
    // Hands any pointer or key event to the next frame, as a shell does.
    void send(const platform::PointerEvent& event) { pending_.push_back(event); }
    // The app goes to the background / comes back. While in the background frames and waits run
    // nothing and only move the wall clock, as on a device.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // Advert outcomes the next launch starts with, for the load its start-up makes; back to fill and
    // earn once applied.
    struct AdvertOutcomes {
        platform::headless::HeadlessAdverts::LoadOutcome load = platform::headless::HeadlessAdverts::LoadOutcome::Fill;
        platform::headless::HeadlessAdverts::ShowOutcome show = platform::headless::HeadlessAdverts::ShowOutcome::Earn;
    };
    AdvertOutcomes& launchAdverts() { return launchAdverts_; }

    GAME& game() const { return app_->game(); }
    platform::Engine& engine() const { return app_->engine(); }
    Zenthrop::PlayerPrefs& prefs() const { return app_->prefs(); }
    App& app() const { return *app_; }
    platform::RecordingLog& log() { return log_; }
    platform::ManualClock& clock() { return clock_; }
    platform::RecordingDevice& device() { return device_; }
    platform::headless::EventRecord& record() { return record_; }
    platform::headless::HeadlessAdverts& adverts() const { return *adverts_; }
    platform::headless::HeadlessNotifications& notifications() { return *notifications_; }
    platform::headless::HeadlessSocialNetwork& social() const { return *social_; }
    platform::headless::HeadlessAnalytics& analytics() const { return *analytics_; }
    platform::headless::HeadlessHaptics& haptics() const { return *haptics_; }
    platform::NamedResources& resources() const { return *resources_; }
    platform::Files& files() { return *files_; }
    const std::string& dataDir() const { return dataDir_; }
    const Options& options() const { return options_; }

protected:
    // One frame of the app; a window backend gathers its own events and draws.
    virtual void step(float dt);
private:
    void launch();
    void shutdown();

    Options options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;

    // What outlives the app's process: the device, its clock, files and notification service, and
    // the record of what the SDKs were asked.
    platform::RecordingLog log_;
    platform::ManualClock clock_;
    platform::RecordingDevice device_;
    platform::headless::EventRecord record_;
    std::unique_ptr<platform::DiskFiles> files_;
    std::unique_ptr<platform::headless::HeadlessNotifications> notifications_;
    platform::Culture culture_;

    // One run of the app.
    std::unique_ptr<platform::Dispatcher> dispatcher_;
    std::unique_ptr<platform::Random> random_;
    std::unique_ptr<platform::NamedResources> resources_;
    std::unique_ptr<platform::headless::HeadlessAdverts> adverts_;
    std::unique_ptr<platform::headless::HeadlessSocialNetwork> social_;
    std::unique_ptr<platform::headless::HeadlessAnalytics> analytics_;
    std::unique_ptr<platform::headless::HeadlessHaptics> haptics_;
    std::unique_ptr<App> app_;
    std::vector<platform::PointerEvent> pending_;
    platform::Vec3 pointer_;
    bool paused_ = false;
    AdvertOutcomes launchAdverts_;
};

}  // namespace runtime
