#pragma once
#include "runtime/HeadlessGame.h"

// Play as a benchmark plays it: every two seconds a short drag that leaves the camera gliding.
inline void playFrameWithFlicks(runtime::HeadlessGame& game, int frame) {
    if (frame % 120 == 0) {
        game.down(600, 400);
        game.frame();
        game.move(500, 380);
        game.frame();
        game.up();
    }
    game.frame();
}
