#include "core/GAME.h"

void GAME::openInformation() {
    setShown(info, true);
    setShown(pp, false);
    setHaptics(0);
}

void GAME::closeInformation() {
    setShown(info, false);
    // Before acceptance the notice is the only way on.
    if (!ppread) setShown(pp, true);
    setHaptics(0);
}

void GAME::acceptInformation() {
    setShown(info, false);
    ppIsRead();
    setHaptics(0);
}
