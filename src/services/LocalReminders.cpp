#include "core/GAME.h"

void GAME::onPause(bool) {}

void GAME::checkNotifications() {}

void GAME::setupNotifications() {}
