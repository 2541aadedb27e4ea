#include "runtime/HeadlessGame.h"

#include <filesystem>
#include <random>
#include <utility>

#include "core/GAME.h"
#include "platform/Files.h"
#include "prefs/PlayerPrefs.h"
#include "runtime/GameBuild.h"

namespace runtime {

namespace {
std::string makeTemporaryFolder() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto path = std::filesystem::temp_directory_path() / ("quillory-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path)) return path.string();
    }
    throw std::runtime_error("cannot make a temporary data folder");
}
}  // namespace

HeadlessGame::HeadlessGame(Options options) : options_(std::move(options)), culture_(options_.culture) {
    if (options_.assetsDir.empty()) options_.assetsDir = QUILLORY_DATA_DIR;
    ownsDataDir_ = options_.dataDir.empty();
    dataDir_ = ownsDataDir_ ? makeTemporaryFolder() : options_.dataDir;
    files_ = std::make_unique<platform::DiskFiles>(dataDir_);
    notifications_ = std::make_unique<platform::headless::HeadlessNotifications>(*files_, record_);
    if (options_.clockSeconds >= 0)
        clock_.setSeconds(options_.clockSeconds);
    else
        clock_ = platform::ManualClock(platform::SystemClock().ticks());
    device_.version = QUILLORY_VERSION;
}

HeadlessGame::~HeadlessGame() {
    shutdown();
    if (ownsDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void HeadlessGame::shutdown() {
    paused_ = false;
    game_ = nullptr;
    engine_.reset();
    prefs_.reset();
}

void HeadlessGame::launch() {
    dispatcher_ = std::make_unique<platform::Dispatcher>();
    random_ = std::make_unique<platform::Random>(options_.seed);
    resources_ = std::make_unique<platform::NamedResources>();
    adverts_ = std::make_unique<platform::headless::HeadlessAdverts>(*dispatcher_, record_);
    const AdvertOutcomes outcomes = std::exchange(launchAdverts_, {});
    adverts_->nextLoad = outcomes.load;
    adverts_->nextShow = outcomes.show;
    social_ = std::make_unique<platform::headless::HeadlessSocialNetwork>(*dispatcher_, record_);
    analytics_ = std::make_unique<platform::headless::HeadlessAnalytics>(
        record_, dataDir_ + "/" + platform::FileAnalytics::kFileName);
    haptics_ = std::make_unique<platform::headless::HeadlessHaptics>(record_);
    prefs_ = std::make_unique<Zenthrop::PlayerPrefs>(*files_, culture_, log_, QUILLORY_PREFS_KEY);
    engine_ = std::make_unique<platform::Engine>(platform::Services{
        log_, *random_, *resources_, clock_, *files_, culture_, device_, *adverts_, *notifications_, *social_,
        *analytics_, *haptics_, *dispatcher_});
    engine_->screen = {options_.width, options_.height};

    game_ = &buildGame(*engine_, *resources_, *prefs_, options_.assetsDir, options_.editScene, options_.contentDir);
    engine_->start();
}

void HeadlessGame::start() {
    if (started()) return;
    launch();
}

void HeadlessGame::restart() {
    shutdown();
    launch();
}

void HeadlessGame::frame(int count, float dt) {
    // In the background nothing runs; only the wall clock moves on.
    if (paused_) {
        clock_.advance(double(count) * dt);
        return;
    }
    for (int i = 0; i < count; ++i) {
        clock_.advance(dt);
        engine_->frame(dt);
    }
}

void HeadlessGame::wait(float seconds) {
    if (paused_) {
        clock_.advance(seconds);
        return;
    }
    const float until = engine_->time.now() + seconds;
    while (engine_->time.now() < until) frame();
}

void HeadlessGame::down(float x, float y) { engine_->input.setMouse(true, {x, y, 0}); }

void HeadlessGame::move(float x, float y) { engine_->input.setMousePosition({x, y, 0}); }

void HeadlessGame::up() { engine_->input.setMouseHeld(false); }

void HeadlessGame::tap(float x, float y) {
    down(x, y);
    frame();
    up();
    frame();
}

void HeadlessGame::tapWorld(float x, float y) {
    const platform::Vec3 s = game().mainCamera->worldToScreen({x, y, 0});
    tap(s.x, s.y);
}

void HeadlessGame::pinch(float x, float y, float from, float to) {
    engine_->input.setTouches({{x - from / 2, y, 0}, {x + from / 2, y, 0}});
    frame();
    engine_->input.setTouches({{x - to / 2, y, 0}, {x + to / 2, y, 0}});
    frame();
    engine_->input.setTouches({});
    engine_->input.setMouseHeld(false);
    frame();
}

void HeadlessGame::pause() {
    paused_ = true;
    engine_->pause(true);
}

void HeadlessGame::resume() {
    paused_ = false;
    engine_->pause(false);
}

}  // namespace runtime
