#include "core/GAME.h"

void GAME::playButtonClick() {}
