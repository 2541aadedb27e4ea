/*
 * Makes the game's menu, settings and link handlers callable by name. Methods that take no
 * argument are registered directly; those with a parameter go through a small lambda that supplies
 * it. A name is a plain string apart from the method, so renaming the method leaves the name as it
 * was, and the compiler can't notice a mismatch.
 */
#include "core/GAME.h"
#include "core/GameOperations.h"

void registerUiOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    // Screen transitions.
    op("setScreenTransition", [](GAME& g, const Args& a) { g.setScreenTransition(a.integer(0)); });
    op("mainMenuPlay", &GAME::mainMenuPlay);
    op("ondvPlay", &GAME::ondvPlay);
    op("rirePlay", &GAME::rirePlay);
    op("manCityPlay", &GAME::manCityPlay);
    // Does the same as manCityPlay but without the fade to the pack tab.
    op("manCityPlay2", &GAME::manCityPlay2);

    // Menus and settings. A toggle's action passes no value: the switches read their toggle.
    op("playButtonClick", &GAME::playButtonClick);
    // The lambda fills the bool parameter with the toggle's current state; the method reads the
    // toggle again for itself.
    op("toggleSound", [](GAME& g, const Args&) { g.toggleSound(g.soundToggle->isOn); });
    op("toggleHaptics", [](GAME& g, const Args&) { g.toggleHaptics(g.vibrationToggle->isOn); });
    op("changeShare", [](GAME& g, const Args&) { g.changeShare(g.ptoggle->isOn); });
    op("showSettingsOverlay", &GAME::showSettingsOverlay);
    op("activateSettingsMainMenu", &GAME::activateSettingsMainMenu);
    op("showSettingsMMOverlay", &GAME::showSettingsMMOverlay);
    op("openInformation", &GAME::openInformation);
    op("closeInformation", &GAME::closeInformation);
    op("acceptInformation", &GAME::acceptInformation);
    op("dismissWhatsNew", &GAME::dismissWhatsNew);
    op("checkMCButton", &GAME::checkMCButton);

    // Outside pages.
    op("veltranoPP", &GAME::veltranoPP);
    op("appsFlyerPP", &GAME::appsFlyerPP);
    op("gaPrivacy", &GAME::gaPrivacy);
    op("fbPrivacy", &GAME::fbPrivacy);
    op("fbLikeLink", &GAME::fbLikeLink);
    op("twitterLikeLink", &GAME::twitterLikeLink);
    op("qyLikeLink", &GAME::qyLikeLink);
    op("instaLikeLink", &GAME::instaLikeLink);
    op("clickOnRireAd", &GAME::clickOnRireAd);
}
