#include "core/GAME.h"

void GAME::activateClue() {}

void GAME::removeOutOfHints() {}
