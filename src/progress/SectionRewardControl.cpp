#include "progress/SectionRewardControl.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void SectionRewardControl::init(int) {}

void SectionRewardControl::describe(scene::Fields& f) { f.add("game", game); }

void SectionRewardControl::registerOperations(scene::Operations&) {}
