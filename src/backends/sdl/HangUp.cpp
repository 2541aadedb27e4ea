/*
 * Notes a SIGHUP in a flag that the main loop polls, since a signal handler may do very little
 * itself.
 */
#include "backends/sdl/HangUp.h"

#include <signal.h>

namespace sdl {
namespace {

volatile sig_atomic_t hangUp = 0;

void onHangUp(int) { hangUp = 1; }

}  // namespace

void closeOnHangUp() {
    struct sigaction action {};
    action.sa_handler = onHangUp;
    sigemptyset(&action.sa_mask);
    // System calls that the signal interrupts are restarted where possible, instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

bool hungUp() { return hangUp != 0; }

}  // namespace sdl
