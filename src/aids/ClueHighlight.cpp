#include "aids/ClueHighlight.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void ClueHighlight::describe(scene::Fields& f) {
    f.add("game", game);
    f.add("cluePhase", cluePhase);
    f.add("magnifyingGlassParent", magnifyingGlassParent);
}

void ClueHighlight::registerOperations(scene::Operations&) {}
