/*
 * Turns SDL's event queue into the game's plain pointer and key events once a frame. gather()
 * refreshes the window's size, then drains the queue through handle(), which either appends to the
 * returned list or changes the shell's own state: the close request, the background flag, the
 * controller and the window's staleness. The app reads that state afterwards. A close request is
 * never withdrawn here.
 */
#include "backends/sdl/Shell.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "backends/sdl/HangUp.h"
#include "backends/sdl/WindowLoss.h"

namespace sdl {

namespace {

using platform::Key;
using platform::PointerEvent;

// Keys are matched by the symbol the keyboard layout gives, not by their place on the board. Keys
// without a game meaning give nullopt and are dropped by handle().
std::optional<Key> gameKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_LEFT:
        case SDLK_a: return Key::PanLeft;
        case SDLK_RIGHT:
        case SDLK_d: return Key::PanRight;
        case SDLK_UP:
        case SDLK_w: return Key::PanUp;
        case SDLK_DOWN:
        case SDLK_s: return Key::PanDown;
        case SDLK_PLUS:
        case SDLK_EQUALS:  // + without shift
        case SDLK_KP_PLUS: return Key::ZoomIn;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::ZoomOut;
        default: return std::nullopt;
    }
}

// Defined by exclusion: a new key returned by gameKey counts as a pan key, with no repeats and
// with a release event, unless it is added here.
bool isPanKey(Key k) { return k != Key::Back && k != Key::ZoomIn && k != Key::ZoomOut; }

// SDL stamps events in milliseconds, so 1500 becomes 1.5.
double seconds(Uint32 timestamp) { return double(timestamp) / 1000.0; }

}  // namespace

Shell::Shell(Options options)
    : options_(std::move(options)),
      window_(options_.window) {
    window_.drawableSize(width_, height_);
    ratio_ = window_.pixelRatio();
    closeOnHangUp();
}

// Window units with y down become drawable pixels with y up: at ratio 2 and height 1200, (50, 100)
// becomes (100, 1000).
platform::Vec3 Shell::toScreen(int x, int y) const {
    return {float(x) * ratio_, float(height_) - float(y) * ratio_, 0};
}

void Shell::setBackground(bool background) {
    // Repeats are dropped, so a window that is both minimised and out of focus reports one change.
    if (background == background_) return;
    background_ = background;
    backgroundChanged_ = true;
}

// Reports the latest state, not each step: minimising and restoring between two calls gives true
// with background set to false. Asking clears the change, so a single caller should do it.
bool Shell::takeBackgroundChange(bool& background) {
    if (!backgroundChanged_) return false;
    backgroundChanged_ = false;
    background = background_;
    return true;
}

void Shell::handle(const SDL_Event& e, std::vector<PointerEvent>& out) {
    const bool scriptedOnly = options_.scriptedPointerOnly;
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_SYSWMEVENT: window_.readSystemEvent(e); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
                // What the window showed may be gone: the next frame is painted whatever it holds.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_SIZE_CHANGED: window_.markStale(); break;
                // Minimising and restoring count whatever focusPauses says; that option covers
                // focus alone.
                case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                    setBackground(false);
                    window_.markStale();
                    break;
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
            if (e.button.button != SDL_BUTTON_LEFT) break;
            // A script's events carry the driver's mouse id, so the desktop's own mouse, and the
            // mouse events SDL makes from touches, are dropped while it plays.
            if (scriptedOnly && e.button.which != PointerEvents::kMouseId) break;
            const platform::Vec3 at = toScreen(e.button.x, e.button.y);
            PointerEvent p = e.type == SDL_MOUSEBUTTONDOWN
                                 ? PointerEvent::press(PointerEvent::kMouse, at, seconds(e.button.timestamp))
                                 : PointerEvent::release(PointerEvent::kMouse, at, seconds(e.button.timestamp));
            // SDL also sends a touch as mouse events under this special id. They are passed on
            // with a mark, so that the receiver can tell them from a real mouse and not count one
            // touch twice.
            p.touchCopy = e.button.which == SDL_TOUCH_MOUSEID;
            // A count of 0 is raised to 1, so a press is at least a single click.
            p.clicks = std::max<int>(1, e.button.clicks);
            out.push_back(p);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (scriptedOnly && e.motion.which != PointerEvents::kMouseId) break;
            PointerEvent p = PointerEvent::move(PointerEvent::kMouse, toScreen(e.motion.x, e.motion.y),
                                                seconds(e.motion.timestamp));
            p.touchCopy = e.motion.which == SDL_TOUCH_MOUSEID;
            // Touch copies leave mouse_ alone, so a pinch stays centred on the real pointer.
            if (!p.touchCopy) mouse_ = p.position;
            out.push_back(p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            if (scriptedOnly && e.wheel.which != PointerEvents::kMouseId) break;
            // With natural scrolling SDL delivers the amounts reversed and says so; a flipped -2
            // is turned back into 2.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            out.push_back(PointerEvent::wheel(toScreen(e.wheel.mouseX, e.wheel.mouseY), e.wheel.preciseY * flip,
                                              seconds(e.wheel.timestamp)));
            break;
        }
        case SDL_MULTIGESTURE:
            // A trackpad or touch screen's pinch, as a share of the screen's diagonal.
            if (scriptedOnly) break;
            // The gesture is placed at the last mouse position, not at the fingers' own centre.
            out.push_back(PointerEvent::pinch(mouse_, e.mgesture.dDist, seconds(e.mgesture.timestamp)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (scriptedOnly && e.tfinger.touchId != PointerEvents::kTouchId) break;
            // Touches come as shares of the window with y down, so they scale by the drawable size
            // and skip toScreen: (0.25, 0.25) on 800 by 600 gives (200, 450).
            const platform::Vec3 at{e.tfinger.x * float(width_), (1 - e.tfinger.y) * float(height_), 0};
            const double t = seconds(e.tfinger.timestamp);
            const int64_t id = e.tfinger.fingerId;
            out.push_back(e.type == SDL_FINGERDOWN ? PointerEvent::press(id, at, t)
                          : e.type == SDL_FINGERUP ? PointerEvent::release(id, at, t)
                                                   : PointerEvent::move(id, at, t));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // Repeats are left out, or holding the key would keep switching back and forth. F11
            // has no game meaning, so it goes no further than this.
            if (down && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_.toggleFullscreen();
            const auto key = gameKey(e.key.keysym.sym);
            if (!key) break;
            // Held zoom keys repeat; the back key and the pan keys' holds do not.
            if (e.key.repeat && (*key == Key::Back || isPanKey(*key))) break;
            // Back and zoom act on the press alone. Pan keys last as long as they are held, so
            // their release is reported as well.
            if (down)
                out.push_back(PointerEvent::keyDown(*key, seconds(e.key.timestamp)));
            else if (isPanKey(*key))
                out.push_back(PointerEvent::keyUp(*key, seconds(e.key.timestamp)));
            break;
        }
        // The same field holds a device index when a controller is added and an instance id when
        // one is removed, as the two haptics methods expect.
        case SDL_CONTROLLERDEVICEADDED: haptics_.controllerAdded(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: haptics_.controllerRemoved(e.cdevice.which); break;
        default: break;
    }
}

std::vector<PointerEvent> Shell::gather(platform::Engine& engine) {
    // Measured before the queue is drained, because handle() converts points with these values.
    window_.drawableSize(width_, height_);
    ratio_ = window_.pixelRatio();
    // The engine gets at least 1 by 1, even if the drawable reports a size of 0.
    engine.screen = {std::max(1, width_), std::max(1, height_)};
    std::vector<PointerEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, out);
    // Neither of these arrives as a queued close event, so both are polled each frame and lead to
    // the same close request.
    if (hungUp() || windowLost()) closeRequested_ = true;
    return out;
}

}  // namespace sdl
