#include "core/GAME.h"

void GAME::initAnalytics() {}
