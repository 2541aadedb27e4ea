/*
 * Puts the desktop services together, starts the app with them and runs its frame loop. The
 * constructor prepares the data folder, builds the services on it and then creates and starts the
 * app. run() gathers events, deals with background changes and closing, then advances one frame
 * and waits out the rest of its time. The services are handed to the app from this object's
 * members, so they must outlive it.
 */
#include "app/desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"

namespace {

std::string preparedDataDir(std::string dir) {
    if (dir.empty()) dir = DesktopGame::defaultDataDir();
    // Done while the argument for files_ is worked out, so the folder exists before anything opens
    // files in it.
    std::filesystem::create_directories(dir);
    return dir;
}

sdl::Shell::Options shellOptions(const DesktopGame::Options& o) {
    sdl::Shell::Options s;
    s.window.width = o.width;
    s.window.height = o.height;
    return s;
}

// The longest step one frame may take: after a stall the game moves on, it does not jump.
constexpr double kLongestFrame = 0.1;

}  // namespace

std::string DesktopGame::defaultDataDir() {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask. With no HOME either, the data
    // goes below the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/quillory";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/quillory";
}

DesktopGame::DesktopGame(Options options)
    : options_(std::move(options)),
      files_(preparedDataDir(options_.dataDir)),
      fileLog_(files_.dataDirectory()),
      browser_(log_),
      device_(files_, browser_, QUILLORY_VERSION),
      random_(options_.seed ? *options_.seed : std::random_device{}()),
      adverts_(dispatcher_),
      notifications_(files_, log_),
      social_(dispatcher_, browser_),
      analytics_(files_.dataDirectory() + "/" + platform::FileAnalytics::kFileName),
      shell_(shellOptions(options_)),
      presentation_(shell_.window(), options_.contentDir) {
    log_.forward = &fileLog_;
    int w = 0, h = 0;
    shell_.window().drawableSize(w, h);
    // A drawable size of zero is raised to 1, so the app never starts with an empty screen.
    const runtime::App::Setup setup{options_.assetsDir, options_.contentDir, {std::max(1, w), std::max(1, h)}, {}};
    app_ = std::make_unique<runtime::App>(
        platform::Services{log_, random_, resources_, clock_, files_, culture_, device_, adverts_, notifications_,
                           social_, analytics_, shell_.haptics(), dispatcher_},
        resources_, setup);
    // The adverts need the engine, which exists only once the app is made; they get it before the
    // app starts.
    adverts_.attach(app_->engine());
    app_->start();
}

DesktopGame::~DesktopGame() = default;

int DesktopGame::run() {
    platform::Engine& engine = app_->engine();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        const auto events = shell_.gather(engine);
        bool background = false;
        if (shell_.takeBackgroundChange(background)) {
            presentation_.pauseSounds(background);
            app_->pause(background);
        }
        // Comes after the background change, so an app that has just gone to the background has
        // already had its pause and is not paused twice.
        if (shell_.closeRequested()) {
            // Leaving saves as a phone's app does when it goes: through the pause handler.
            if (!shell_.inBackground()) app_->pause(true);
            return 0;
        }
        // A stall of 0.35 s counts as 0.1 s.
        const double dt = std::clamp(double(frameStart - last) / ticksPerSecond, 0.0, kLongestFrame);
        // Also updated on background rounds, so the time away is not added to the first frame
        // after the return.
        last = frameStart;
        if (shell_.inBackground()) {
            // Nothing runs in the background; the window is only kept drawn.
            presentation_.present(engine, 0);
            // Sleeps up to 100 ms but wakes for an event; with a null pointer the event stays
            // queued for the next gather().
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        app_->frame(float(dt), events, &presentation_);

        // Swapping waits for the display where the driver can; otherwise wait out the frame here.
        int rate = shell_.window().refreshRate();
        // The engine's target can only lower the display's rate. At 60 Hz with a target of 30 the
        // period is 33.3 ms, so a frame that took 10 ms waits 23 ms.
        if (engine.time.targetFrameRate > 0) rate = std::min(rate, engine.time.targetFrameRate);
        const double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        const double period = 1.0 / std::max(1, rate);
        if (spent < period) SDL_Delay(Uint32((period - spent) * 1000));
    }
}
