/*
 * Keeps one flag that says the game's X window is gone. It is set by the X error handler, by a
 * DestroyNotify event that SDL hands on, or by a failed query just before drawing. Nothing here
 * clears it, so a window once found lost stays lost.
 */
#include "backends/sdl/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace sdl {
namespace {

std::atomic<bool> lost{false};
XErrorHandler previous = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        lost = true;
        return 0;
    }
    return previous ? previous(display, error) : 0;
}

}  // namespace

void surviveWindowLoss() {
    const XErrorHandler replaced = XSetErrorHandler(onXError);
    // A second call gets onXError itself back; storing that as the previous handler would make it
    // call itself without end on any other error.
    if (replaced != onXError) previous = replaced;
}

void watchForWindowLoss() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void noticeWindowLoss(const SDL_Event& event, SDL_Window* window) {
    const SDL_SysWMmsg* message = event.syswm.msg;
    if (!message || message->subsystem != SDL_SYSWM_X11 || message->msg.x11.event.type != DestroyNotify) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.info.x11.window == message->msg.x11.event.xdestroywindow.window)
        lost = true;
}

bool windowStillThere(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (!lost && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        !XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        lost = true;
    return !lost;
}

bool windowLost() { return lost; }

}  // namespace sdl
