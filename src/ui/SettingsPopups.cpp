#include "core/Companions.h"
#include "core/GAME.h"

void GAME::showSettingsOverlay() {
    if (isShown(settingsPopup) || isShown(findWhatPopup) || gameOver || now() < startDelay || isShown(fi) ||
        isShown(shop) || isShown(fip) || pencil->active || initialTutorialActive)
        return;
    setShown(settingsPopup, true);
    setHaptics(0);
}

void GAME::activateSettingsMainMenu() {
    // Starting a picture writes the level back into the titles and shows the quit button again.
    levelTextPause->text = "Options";
    levelTextPause2->text = "Options";
    setShown(settingsPopup, true);
    setShown(pauseQuitButton, false);
}

void GAME::showSettingsMMOverlay() {
    setShown(settingsPopupMainMenu, true);
    setHaptics(0);
}
