/*
 * Answers small menu actions, and records in the prefs that the notice was dismissed before
 * saving.
 */
#include "core/GAME.h"
#include "prefs/PlayerPrefs.h"

void GAME::playButtonClick() {
    if (soundOn) buttonClick->play();
}

void GAME::dismissWhatsNew() {
    setShown(whatsNew, false);
    prefs->SetBool("wn", true);
    saveGame();
}

void GAME::checkMCButton() { setShown(manCityButtonOnThumbnails, false); }
