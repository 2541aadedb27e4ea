#include "core/GAME.h"
#include "core/GameOperations.h"

void registerProgressOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    op("saveGame", &GAME::saveGame);
}
