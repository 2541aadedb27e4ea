#include "aids/FindInfo.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void FindInfo::initFindInfo(int) {}

void FindInfo::describe(scene::Fields& f) { f.add("game", game); }

void FindInfo::registerOperations(scene::Operations&) {}
