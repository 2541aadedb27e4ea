#include "app/desktop/StartFailureNotice.h"

#include <SDL.h>

#include <iostream>

void showStartFailure(const char* message) {
    // Needs no SDL_Init; without a display it fails at once.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillory", message, nullptr) == 0) return;
    std::cerr << message << "\n";
}
