#include "core/GAME.h"
#include "core/GameOperations.h"

void registerServicesOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    op("setHaptics", [](GAME& g, const Args& a) { g.setHaptics(a.integer(0)); });
}
