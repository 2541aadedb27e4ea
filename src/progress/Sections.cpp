#include "core/GAME.h"

void GAME::testShowCompleted() {}
