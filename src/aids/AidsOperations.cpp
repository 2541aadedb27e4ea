#include "core/GAME.h"
#include "core/GameOperations.h"

void registerAidsOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    op("activateFindInfo", [](GAME& g, const Args& a) { g.activateFindInfo(a.integer(0)); });
    op("backToMainMenuFromFindWhat", &GAME::backToMainMenuFromFindWhat);
    op("initDoggyHint", [](GAME& g, const Args& a) { g.initDoggyHint(a.integer(0)); });
    op("turnOffDoggyHints", &GAME::turnOffDoggyHints);
    op("playBark", &GAME::playBark);
}
