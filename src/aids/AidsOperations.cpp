/*
 * Binds operation names for hints, the find-info panel and the dog to GAME methods, so that a
 * caller needs only a name and its arguments.
 */
#include "core/GAME.h"
#include "core/GameOperations.h"

void registerAidsOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    op("activateClue", &GAME::activateClue);
    op("activateOutOfHints", &GAME::activateOutOfHints);
    op("removeOutOfHints", &GAME::removeOutOfHints);
    op("buyOneHint", &GAME::buyOneHint);
    op("buyHints", &GAME::buyHints);
    op("add3Hints", &GAME::add3Hints);
    op("add6Hints", &GAME::add6Hints);
    op("add12Hints", &GAME::add12Hints);
    // The method takes an int, so a lambda reads it from argument 0; initDoggyHint below does the
    // same.
    op("activateFindInfo", [](GAME& g, const Args& a) { g.activateFindInfo(a.integer(0)); });
    op("backToMainMenuFromFindWhat", &GAME::backToMainMenuFromFindWhat);
    op("initDoggyHint", [](GAME& g, const Args& a) { g.initDoggyHint(a.integer(0)); });
    op("turnOffDoggyHints", &GAME::turnOffDoggyHints);
    op("playBark", &GAME::playBark);
}
