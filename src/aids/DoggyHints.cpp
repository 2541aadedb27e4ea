#include "core/GAME.h"

void GAME::updateHintWiggle() {}

void GAME::updateDoggyHints() {}

void GAME::turnOffDoggyHints() {}
