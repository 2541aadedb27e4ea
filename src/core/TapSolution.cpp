#include "core/TapSolution.h"

#include "core/GAME.h"
#include "scene/Fields.h"

void TapSolution::reset() {
    touchPhase = false;
    setShown(tick, false);
}

void TapSolution::describe(scene::Fields& f) {
    f.add("game", game);
    f.add("tick", tick);
    f.add("touchPhase", touchPhase);
}
