#pragma once

union SDL_Event;
struct SDL_Window;

namespace sdl {

// Another client may destroy the game's window (a desktop's forced close, `xdotool windowclose`). X
// then reports errors about the gone window, which by default end the process at once, before the
// game saves. From this call on such errors ask the game to close instead; any other X error still
// ends the process as before. Called before SDL starts its video, which hands on the errors it does
// not take to the handler it found and puts that one back when it ends.
void surviveWindowLoss();
// From this call on SDL hands on X's own events; called once SDL's video runs.
void watchForWindowLoss();
// Reads one event SDL handed on: X's word that `window` was destroyed.
void noticeWindowLoss(const SDL_Event& event, SDL_Window* window);
// Asks X whether `window` is still there, just before a frame is drawn: the software driver, told
// mid-frame that its drawable is gone, goes on drawing into memory it has let go of. False once it is
// gone.
bool windowStillThere(SDL_Window* window);
// True once X said the window is gone. Nothing may draw after that: the software driver's threads
// would go on writing into memory that the gone window's drawable took with it.
bool windowLost();

}  // namespace sdl
