/*
 * Shows or hides the find-info panel, and fades from the find-what popup to the picture list.
 */
#include "aids/FindInfo.h"
#include "aids/FoundImagePopup.h"
#include "core/GAME.h"
#include "core/PencilControl.h"
#include "ui/FadeControl.h"

void GAME::activateFindInfo(int on) {
    if (isShown(settingsPopup) || isShown(findWhatPopup) || gameOver || now() < startDelay || isShown(shop) ||
        isShown(fip))
        return;
    // Further presses are ignored for 0.2 s, even when an active pencil keeps this one from
    // changing anything.
    startDelay = now() + 0.2f;
    if (!pencil->active) setShown(fi, on == 1);
}

void GAME::backToMainMenuFromFindWhat() { fade->fadeDown(FadeControl::kPictureList); }
