/*
 * Runs the game without a window, with time and input supplied by the caller. Each launch creates
 * fresh services and a new App, while the files, clock, log and event record carry over to the
 * next one. Pointer calls only queue events, and nothing feels them until a frame passes the queue
 * to the App. The larger gestures are built from those same queued events and frames.
 */
#include "runtime/HeadlessGame.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>

#include "core/GAME.h"
#include "platform/Files.h"
#include "prefs/PlayerPrefs.h"

namespace runtime {

namespace {
std::string makeTemporaryFolder() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto path = std::filesystem::temp_directory_path() / ("quillory-" + std::to_string(rd()));
        // create_directory returns false when the folder already exists, so only a newly made one
        // is accepted and two runs never share data.
        if (std::filesystem::create_directory(path)) return path.string();
    }
    throw std::runtime_error("cannot make a temporary data folder");
}
}  // namespace

HeadlessGame::HeadlessGame(Options options) : options_(std::move(options)), culture_(options_.culture) {
    if (options_.assetsDir.empty()) options_.assetsDir = QUILLORY_DATA_DIR;
    // Remembered for the destructor, which deletes only a folder made here and leaves the caller's
    // alone.
    ownsDataDir_ = options_.dataDir.empty();
    dataDir_ = ownsDataDir_ ? makeTemporaryFolder() : options_.dataDir;
    files_ = std::make_unique<platform::DiskFiles>(dataDir_);
    notifications_ = std::make_unique<platform::headless::HeadlessNotifications>(*files_, log_, record_);
    if (options_.clockSeconds >= 0)
        clock_.setSeconds(options_.clockSeconds);
    else
        clock_ = platform::ManualClock(platform::SystemClock().ticks());
    device_.version = QUILLORY_VERSION;
}

HeadlessGame::~HeadlessGame() {
    // The app must be gone before its data folder is removed. Removal errors are swallowed because
    // a destructor must not throw.
    shutdown();
    if (ownsDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void HeadlessGame::shutdown() {
    paused_ = false;
    pending_.clear();
    // The app holds references to the services, so it is destroyed before launch() replaces them.
    app_.reset();
}

void HeadlessGame::launch() {
    dispatcher_ = std::make_unique<platform::Dispatcher>();
    random_ = std::make_unique<platform::Random>(options_.seed);
    resources_ = std::make_unique<platform::NamedResources>();
    adverts_ = std::make_unique<platform::headless::HeadlessAdverts>(*dispatcher_, record_);
    // The exchange puts the defaults back, so chosen outcomes serve one launch and a later restart
    // starts with fill and earn.
    const AdvertOutcomes outcomes = std::exchange(launchAdverts_, {});
    adverts_->nextLoad = outcomes.load;
    adverts_->nextShow = outcomes.show;
    social_ = std::make_unique<platform::headless::HeadlessSocialNetwork>(*dispatcher_, record_);
    analytics_ = std::make_unique<platform::headless::HeadlessAnalytics>(
        record_, dataDir_ + "/" + platform::FileAnalytics::kFileName);
    haptics_ = std::make_unique<platform::headless::HeadlessHaptics>(record_);
    App::Setup setup{options_.assetsDir, options_.contentDir, {options_.width, options_.height}, options_.editScene};
    app_ = std::make_unique<App>(platform::Services{log_, *random_, *resources_, clock_, *files_, culture_, device_,
                                                    *adverts_, *notifications_, *social_, *analytics_, *haptics_,
                                                    *dispatcher_},
                                 *resources_, setup);
    app_->start();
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
        // With count 60 and dt 0.5 the clock moves 30 seconds in one go.
        clock_.advance(double(count) * dt);
        return;
    }
    for (int i = 0; i < count; ++i) {
        clock_.advance(dt);
        step(dt);
    }
}

void HeadlessGame::step(float dt) {
    // The queue is emptied before the frame runs, so an event sent during the frame waits for the
    // next one.
    std::vector<platform::PointerEvent> events = std::exchange(pending_, {});
    app_->frame(dt, events);
}

void HeadlessGame::wait(float seconds) {
    if (paused_) {
        clock_.advance(seconds);
        return;
    }
    const float until = engine().time.now() + seconds;
    while (engine().time.now() < until) frame();
}

// The driver's pointer is the mouse; its time is the app's.
void HeadlessGame::down(float x, float y) {
    // Kept so that up() can release at the last place the pointer was, since it takes no position.
    pointer_ = {x, y, 0};
    send(platform::PointerEvent::press(platform::PointerEvent::kMouse, pointer_, engine().time.now()));
}

void HeadlessGame::move(float x, float y) {
    pointer_ = {x, y, 0};
    send(platform::PointerEvent::move(platform::PointerEvent::kMouse, pointer_, engine().time.now()));
}

void HeadlessGame::up() {
    send(platform::PointerEvent::release(platform::PointerEvent::kMouse, pointer_, engine().time.now()));
}

void HeadlessGame::tap(float x, float y) {
    down(x, y);
    // Press and release fall in separate frames, so the game sees the pointer held in between.
    frame();
    up();
    frame();
}

namespace {
// The part of the screen where a player sees the picture: below the play bar (70 of the reference
// screen's 750 pixels), clear of the mascot's corner and a little inside the edges.
bool inClearView(platform::Vec3 s, float w, float h) {
    // Scales the reference layout to the real height. On a 1334 by 750 screen the view spans x 30
    // to 1304 and y 30 to 650, less the corner beyond x 1194 and below y 140.
    const float unit = h / 750.f, margin = 30 * unit;
    if (s.x < margin || s.x > w - margin || s.y < margin || s.y > h - 70 * unit - margin) return false;
    return !(s.x > w - 140 * unit && s.y < 140 * unit);
}
}  // namespace

std::vector<HeadlessGame::Drag> HeadlessGame::bringIntoView(float x, float y) {
    GAME& g = game();
    const float w = float(engine().screen.width), h = float(engine().screen.height);
    std::vector<Drag> made;
    if (inClearView(g.mainCamera->worldToScreen({x, y, 0}), w, h)) return made;
    // Without all four edges the reachable camera range is unknown, so no drag is tried.
    if (!(g.leftEdge && g.rightEdge && g.topEdge && g.bottomEdge)) return made;
    // The camera that shows the point in the middle of the clear view, kept inside the picture's
    // edges so the picture does not glide back after the drag.
    const float size = g.mainCamera->orthographicSize, perUnit = h / (2 * size), halfW = size * w / h;
    // The play bar's height in world units. With a camera size of 5 on a 750 pixel screen a unit
    // is 75 pixels and the bar about 0.93 units, so the camera aims about 0.47 above the point to
    // centre it below the bar.
    const float barUnits = 70 * h / 750.f / perUnit;
    // When the picture is smaller than the view the low bound passes the high one, which
    // std::clamp does not allow, so the middle is used.
    auto within = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2; };
    const platform::Vec3 camera = g.mainCamera->gameObject().position();
    const platform::Vec3 target{
        within(x, g.leftEdge->position().x + halfW, g.rightEdge->position().x - halfW),
        within(y + barUnits / 2, g.bottomEdge->position().y + size, g.topEdge->position().y - size), camera.z};
    // Drags of at most a third of the screen, held still for a frame before the finger lifts so the
    // picture does not glide on.
    platform::Vec3 left = (camera - target) * perUnit;
    // The rest is counted down from the drags made, not read back from the camera. On a 1334 pixel
    // wide screen 1000 pixels sideways take three drags of about 445, 445 and 111. The limit of 12
    // ends the loop however far the point lies.
    for (int drag = 0; drag < 12 && left.length() > 0.5f; ++drag) {
        const platform::Vec3 step{std::clamp(left.x, -w / 3, w / 3), std::clamp(left.y, -h / 3, h / 3), 0};
        // Each drag is centred on the middle of the screen, so both of its ends stay inside.
        const platform::Vec3 from = platform::Vec3{w / 2, h / 2, 0} - step * 0.5f;
        down(from.x, from.y);
        frame();
        move(from.x + step.x, from.y + step.y);
        frame();
        frame();
        up();
        frame();
        made.push_back({from, from + step});
        left = left - step;
    }
    return made;
}

void HeadlessGame::tapWorld(float x, float y) {
    bringIntoView(x, y);
    // Projected only now, because the drags have moved the camera.
    const platform::Vec3 s = game().mainCamera->worldToScreen({x, y, 0});
    tap(s.x, s.y);
}

void HeadlessGame::pinch(float x, float y, float from, float to) {
    using platform::PointerEvent;
    // All six events carry this starting time although frames pass between them. With x 600, from
    // 100 and to 300 the fingers go from 550 and 650 to 450 and 750.
    const double t = engine().time.now();
    send(PointerEvent::press(0, {x - from / 2, y, 0}, t));
    send(PointerEvent::press(1, {x + from / 2, y, 0}, t));
    frame();
    send(PointerEvent::move(0, {x - to / 2, y, 0}, t));
    send(PointerEvent::move(1, {x + to / 2, y, 0}, t));
    frame();
    send(PointerEvent::release(0, {x - to / 2, y, 0}, t));
    send(PointerEvent::release(1, {x + to / 2, y, 0}, t));
    frame();
}

void HeadlessGame::pause() {
    paused_ = true;
    app_->pause(true);
}

void HeadlessGame::resume() {
    paused_ = false;
    app_->pause(false);
}

}  // namespace runtime
