#include "core/GAME.h"

void GAME::initFound(Vec3) {}

void GAME::initFoundObject() {}
