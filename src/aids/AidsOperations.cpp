#include "core/GAME.h"
#include "core/GameOperations.h"

void registerAidsOperations(scene::Operations&) {}
