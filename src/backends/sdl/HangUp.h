#pragma once

namespace sdl {

// A hang-up (SIGHUP: the terminal or the session went away) asks the game to close as SIGTERM does,
// so it saves and exits instead of being killed outright.
void closeOnHangUp();
// True once a hang-up came.
bool hungUp();

}  // namespace sdl
