#include "tutorial/FingerShowScroll.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void FingerShowScroll::describe(scene::Fields& f) { f.add("game", game); }

void FingerShowScroll::registerOperations(scene::Operations&) {}
