#include "core/GAME.h"
#include "core/GameOperations.h"

void registerUiOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    op("setScreenTransition", [](GAME& g, const Args& a) { g.setScreenTransition(a.integer(0)); });
    op("mainMenuPlay", &GAME::mainMenuPlay);
    op("ondvPlay", &GAME::ondvPlay);
    op("rirePlay", &GAME::rirePlay);
    op("manCityPlay", &GAME::manCityPlay);
    op("manCityPlay2", &GAME::manCityPlay2);
    op("playButtonClick", &GAME::playButtonClick);
}
