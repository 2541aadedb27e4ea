#include "core/GAME.h"

void GAME::updateTriesTimer() {}

void GAME::setFreeAdTimer() {}
