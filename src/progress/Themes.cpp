#include "core/GAME.h"

void GAME::setTheme(int) {}

void GAME::buySkinPack(int) {}
