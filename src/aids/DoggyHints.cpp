#include "core/GAME.h"

void GAME::updateHintWiggle() {}

void GAME::updateDoggyHints() {}

void GAME::turnOffDoggyHints() {}

void GAME::initDoggyHint(int) {}

bool GAME::isDoggyHintOK() { return false; }

void GAME::playBark() {}
