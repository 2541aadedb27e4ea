/*
 * Handles tab selection and the menu buttons that lead to the picture list, using the fade when
 * the list isn't already shown.
 */
#include "core/GAME.h"
#include "engine/Engine.h"
#include "prefs/PlayerPrefs.h"
#include "ui/FadeControl.h"

// Clears the whole group first, so a null choice leaves no tab selected.
void GAME::selectTab(platform::Toggle* chosen) {
    for (const auto& o : engine().scene.objects())
        if (auto* tab = o->get<platform::Toggle>(); tab && toggleGroup && tab->group == toggleGroup) tab->set(false);
    if (chosen) chosen->set(true);
}

void GAME::setScreenTransition(int v) { fade->fadeDown(v); }

void GAME::mainMenuPlay() {
    setShown(mainMenu, false);
    setShown(thumbNails, true);
    manCityAmbientCrowd->stop();
    setHaptics(0);
}

void GAME::ondvPlay() { setShown(rirePlayPopup, true); }

void GAME::rirePlay() {
    const int read = prefs->GetInt("fidop");
    if (!isShown(thumbNails)) fade->fadeDown(FadeControl::kPackTab);
    playButtonClick();
    // Selected at once, while the fade is still darkening; the kPackTab branch picks no tab, so
    // this choice stands.
    selectTab(toggle5);
    // Alternates the stored value: 0 becomes 1, and 1 goes back to 0.
    prefs->SetInt("fidop", read < 1 ? read + 1 : 0);
    showSaveOutcome(prefs->saveGameOnDevice());
}

void GAME::manCityPlay() {
    if (!isShown(thumbNails)) fade->fadeDown(FadeControl::kPackTab);
    manCityPlay2();
}

void GAME::manCityPlay2() {
    playButtonClick();
    selectTab(toggle4);
    setShown(manCityButtonOnThumbnails, false);
}
