#include "core/GAME.h"

void GAME::updateTriesTimer() {}
