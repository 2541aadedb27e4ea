#include "core/PencilControl.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void PencilControl::removeTrails() {}

void PencilControl::describe(scene::Fields& f) {
    f.add("game", game);
    f.add("active", active);
}

void PencilControl::registerOperations(scene::Operations&) {}
