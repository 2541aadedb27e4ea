/*
 * Registers GAME's tutorial methods under string names, which are separate from the C++ names and
 * do not follow when a method is renamed.
 */
#include "core/GAME.h"
#include "core/GameOperations.h"

void registerTutorialOperations(scene::Operations& ops) {
    const GameOps op{ops};
    op("ppIsRead", &GAME::ppIsRead);
    op("testInitialTutorial", &GAME::testInitialTutorial);
    op("initInitialTutorial", &GAME::initInitialTutorial);
    op("turnOffTutContinue", &GAME::turnOffTutContinue);
    op("lanternHitHaptics", &GAME::lanternHitHaptics);
    op("reportHowToPlay", &GAME::reportHowToPlay);
}
