#include "core/GAME.h"

void GAME::testInitialTutorial() {}

void GAME::doInitialTutorial() {}

void GAME::ppIsRead() {}

void GAME::initInitialTutorial() {}

void GAME::lanternHitHaptics() {}

void GAME::reportHowToPlay() {}

void GAME::turnOffTutContinue() {}
