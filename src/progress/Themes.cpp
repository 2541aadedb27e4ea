#include "core/GAME.h"

void GAME::setTheme(int) {}
