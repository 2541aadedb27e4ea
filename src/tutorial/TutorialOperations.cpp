#include "core/GAME.h"
#include "core/GameOperations.h"

void registerTutorialOperations(scene::Operations&) {}
