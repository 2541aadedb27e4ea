#include "aids/FindPopup.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void FindPopup::init() {}

void FindPopup::describe(scene::Fields& f) { f.add("game", game); }

void FindPopup::registerOperations(scene::Operations&) {}
