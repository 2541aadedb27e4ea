#include "core/GAME.h"

void GAME::initGameOver() {}

void GAME::quitGame() {}

void GAME::quitGameFollow() {}

void GAME::testNoAttempts() {}
