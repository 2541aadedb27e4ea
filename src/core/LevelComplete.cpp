#include "core/GAME.h"

void GAME::updateFound() {}
