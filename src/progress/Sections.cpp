#include "core/GAME.h"

void GAME::testShowCompleted() {}

void GAME::testSectionUnlocks() {}

void GAME::unlockSection(int) {}

void GAME::initThumbnails() {}

void GAME::unlockLevel(int) {}

void GAME::checkNewTabs() {}

void GAME::scrollThumbnailsTo(float) {}
