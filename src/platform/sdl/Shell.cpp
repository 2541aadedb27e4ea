/*
 * Runs the desktop side of each frame. beginFrame reads the window's size, drains the SDL events
 * into the engine's input and the interface, and plays one step of a wheel zoom; endFrame updates
 * the interface and sound, then draws and swaps. Points are in drawable pixels with y up from the
 * bottom, so the size must be read before events are converted. Close requests and background
 * changes are kept as flags for the owner to poll.
 */
#include "platform/sdl/Shell.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/sdl/HangUp.h"
#include "platform/sdl/WindowLoss.h"

namespace sdl {

namespace {
// A wheel step spreads the pinch's fingers by this many pixels (the same zoom as a pinch that size).
constexpr float kPixelsPerWheelStep = 100;
// The distance in pixels between the two fingers when a wheel zoom starts.
constexpr float kPinchStart = 400;
// Marks the end of a pinch in pinchFrames_. Queued distances are at least 20, so none can be
// mistaken for it.
constexpr float kLift = -1;
}  // namespace

// Members are built in the order the header declares them: options_ takes the argument first, and
// the window, renderer and audio then read their settings from it. Reordering the fields would
// break that.
Shell::Shell(Options options)
    : options_(std::move(options)),
      window_(options_.window),
      renderer_(options_.contentDir),
      audio_(options_.contentDir + "/sounds", soundLog_) {
    window_.drawableSize(width_, height_);
    ratio_ = window_.pixelRatio();
    closeOnHangUp();
}

// Window units with y down become pixels with y up: at ratio 2 and height 1000, a y of 100 gives
// 1000 - 200 = 800.
platform::Vec3 Shell::toScreen(int x, int y) const {
    return {float(x) * ratio_, float(height_) - float(y) * ratio_, 0};
}

void Shell::setBackground(bool background) {
    // Minimising can bring a focus loss too; the second report must not raise the change flag
    // again.
    if (background == background_) return;
    background_ = background;
    backgroundChanged_ = true;
    // The release of a press under way may never reach this window, so the press is dropped now.
    ui_.cancel();
    audio_.pauseAll(background);
}

bool Shell::takeBackgroundChange(bool& background) {
    // Several changes between two calls are reported as one, with the latest state.
    if (!backgroundChanged_) return false;
    backgroundChanged_ = false;
    background = background_;
    return true;
}

void Shell::forgetPresses() {
    // A finger still down is forgotten too: its later motion and lift find no entry in fingers_
    // and press nothing until it goes down again.
    ui_.cancel();
    pinchFrames_.clear();
    fingers_.clear();
    mouseHeld_ = false;
}

void Shell::wheel(platform::Vec3 at, float steps) {
    if (steps == 0) return;
    // The centre is fixed when the pinch starts; later steps stretch the same pinch even if the
    // pointer has moved.
    if (pinchFrames_.empty()) {
        pinchCentre_ = at;
        pinchFrames_ = {kPinchStart, kLift};
    }
    // One more spread before the lift, from wherever the pinch has got to.
    const float from = pinchFrames_.size() >= 2 ? pinchFrames_[pinchFrames_.size() - 2] : kPinchStart;
    // One step from rest turns {400, lift} into {400, 500, lift}, and a second in the same frame
    // adds 600 before the lift. Zooming out stops at 20: five steps back from 400 would give -100.
    pinchFrames_.insert(pinchFrames_.end() - 1, std::max(20.f, from + steps * kPixelsPerWheelStep));
}

// Hands over the whole list each time, so an empty one tells the engine that no finger is down.
void Shell::publishTouches(platform::Engine& engine) {
    std::vector<platform::Vec3> positions;
    for (const auto& f : fingers_) positions.push_back(f.second);
    engine.input.setTouches(std::move(positions));
}

void Shell::handle(platform::Engine& engine, const SDL_Event& e) {
    const bool scriptedOnly = options_.scriptedPointerOnly;
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
                case SDL_WINDOWEVENT_RESTORED: setBackground(false); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (options_.focusPauses) setBackground(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (options_.focusPauses) setBackground(false);
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as fingers; the mouse copies SDL makes of them are not counted twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (scriptedOnly && e.button.which != PointerEvents::kMouseId) break;
            mouse_ = toScreen(e.button.x, e.button.y);
            mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
            engine.input.setMouse(mouseHeld_, mouse_);
            if (mouseHeld_)
                ui_.down(engine, mouse_);
            else
                ui_.up(engine, mouse_);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (scriptedOnly && e.motion.which != PointerEvents::kMouseId) break;
            mouse_ = toScreen(e.motion.x, e.motion.y);
            engine.input.setMousePosition(mouse_);
            ui_.move(engine, mouse_);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            if (scriptedOnly && e.wheel.which != PointerEvents::kMouseId) break;
            // A flipped wheel reports its steps with the sign reversed; this turns them back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            wheel(toScreen(e.wheel.mouseX, e.wheel.mouseY), e.wheel.preciseY * flip);
            break;
        }
        // With two fingers down, the published touches already carry the pinch, so the gesture is
        // dropped rather than zooming twice.
        case SDL_MULTIGESTURE:
            // A trackpad or touch screen's pinch, as a fraction of the screen's diagonal.
            if (scriptedOnly || fingers_.size() >= 2) break;
            // A change of 0.05 makes half a wheel step, so the fingers spread by 50 pixels.
            wheel(mouse_, e.mgesture.dDist * 10);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (scriptedOnly && e.tfinger.touchId != PointerEvents::kTouchId) break;
            // Finger positions run from 0 to 1 with y down: (0.25, 0.25) in an 800 by 600 window
            // becomes (200, 450).
            const platform::Vec3 p{e.tfinger.x * float(width_), (1 - e.tfinger.y) * float(height_), 0};
            auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                   [&](const auto& f) { return f.first == e.tfinger.fingerId; });
            // Worked out before the list changes below. The end check matters because begin equals
            // end when no finger is down.
            const bool first = it == fingers_.begin() && it != fingers_.end();
            if (e.type == SDL_FINGERDOWN) {
                if (it != fingers_.end()) break;
                fingers_.emplace_back(e.tfinger.fingerId, p);
                if (fingers_.size() == 1)
                    ui_.down(engine, p);
                else
                    ui_.cancel();  // two fingers pinch; they press nothing
            } else if (it != fingers_.end()) {
                it->second = p;
                if (first && e.type == SDL_FINGERMOTION) ui_.move(engine, p);
                if (first && e.type == SDL_FINGERUP) ui_.up(engine, p);
                if (e.type == SDL_FINGERUP) fingers_.erase(it);
            }
            publishTouches(engine);
            break;
        }
        case SDL_KEYDOWN:
            // A held key sends repeats, which would go back or switch full screen again and again.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) ui_.back(engine);
            if (e.key.keysym.sym == SDLK_F11) window_.toggleFullscreen();
            break;
        case SDL_CONTROLLERDEVICEADDED: haptics_.controllerAdded(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: haptics_.controllerRemoved(e.cdevice.which); break;
        default: break;
    }
}

void Shell::beginFrame(platform::Engine& engine) {
    window_.drawableSize(width_, height_);
    ratio_ = window_.pixelRatio();
    // A window with no area still gives the engine a size of at least 1 by 1.
    engine.screen = {std::max(1, width_), std::max(1, height_)};
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(engine, e);
    // These are flags raised outside the event queue, so they are polled once a frame.
    if (hungUp() || windowLost()) closeRequested_ = true;
    // Comes after the events so that the zoom's fingers replace any touches those published this
    // frame. The lift hands the engine the real fingers again, which for a mouse user means none.
    if (!pinchFrames_.empty()) {
        const float d = pinchFrames_.front();
        pinchFrames_.pop_front();
        if (d == kLift) {
            publishTouches(engine);
        } else {
            // With the centre at x 640 and a distance of 400, the fingers lie at 440 and 840.
            engine.input.setTouches({{pinchCentre_.x - d / 2, pinchCentre_.y, 0}, {pinchCentre_.x + d / 2, pinchCentre_.y, 0}});
        }
    }
}

void Shell::endFrame(platform::Engine& engine, float deltaTime) {
    ui_.update(engine, deltaTime);
    audio_.update(engine);
    renderer_.draw(engine, width_, height_);
    window_.swap();
}

bool Shell::shot(const platform::Engine& engine, const std::string& path) {
    renderer_.draw(engine, width_, height_);
    // Read before any swap, since the back buffer's contents are undefined after one.
    const auto pixels = renderer_.readPixels(width_, height_);
    return gl::writePng(path, width_, height_, pixels);
}

}  // namespace sdl
