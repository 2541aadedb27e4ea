#include "aids/FoundImagePopup.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void FoundImagePopup::describe(scene::Fields& f) { f.add("game", game); }

void FoundImagePopup::registerOperations(scene::Operations&) {}
