#include "core/GAME.h"

void GAME::loadGame() {}

void GAME::saveGame() {}
