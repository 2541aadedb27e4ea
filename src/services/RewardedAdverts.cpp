#include "core/GAME.h"

void GAME::boughtAnything2(const std::string&) {}

void GAME::checkVideoButtons() {}
