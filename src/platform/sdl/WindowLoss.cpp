/*
 * Turns X errors about a gone window into a flag that the frame loop can poll, and passes other
 * errors to the handler found before.
 */
#include "platform/sdl/WindowLoss.h"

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
    // On a second call the handler replaced is onXError itself; keeping it as previous would make
    // it call itself without end.
    if (replaced != onXError) previous = replaced;
}

bool windowLost() { return lost; }

}  // namespace sdl
