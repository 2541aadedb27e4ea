#include "core/GAME.h"

void GAME::testInitialTutorial() {}

void GAME::doInitialTutorial() {}
