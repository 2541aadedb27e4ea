#pragma once

namespace sdl {

// Another client may destroy the game's window (a desktop's forced close, `xdotool windowclose`). X
// then reports errors about the gone window, which by default end the process at once, before the
// game saves. From this call on such errors ask the game to close instead; any other X error still
// ends the process as before. Called before SDL starts its video, which hands on the errors it does
// not take to the handler it found and puts that one back when it ends.
void surviveWindowLoss();
// True once X said the window is gone.
bool windowLost();

}  // namespace sdl
