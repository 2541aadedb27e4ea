/*
 * Handlers for the settings switches: each copies its toggle's state into the game, saves, and
 * calls setHaptics(0). The bool argument is ignored in favour of the toggle's own isOn.
 */
#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"

namespace {
const char* trueOrFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void GAME::toggleSound(bool) {
    const bool on = soundToggle->isOn;
    engine().log().info(std::string("soundOn = ") + trueOrFalse(on));
    soundOn = on;
    // Turning sound off stops all four sources. Turning it on starts one, chosen by what is on
    // screen: menu music on the main menu or picture list, otherwise the source for imageToPlay,
    // split at 53 and 59.
    if (!on) {
        menumusic->stop();
        music->stop();
        fidomusic->stop();
        manCityAmbientCrowd->stop();
    } else if (isShown(mainMenu) || isShown(thumbNails)) {
        engine().log().info("here mc1");
        menumusic->volume = 0.3f;
        menumusic->play();
    } else {
        engine().log().info("here mc2");
        // The pack sources keep the volume they had: the fade may have left them silent.
        if (imageToPlay >= 59) {
            fidomusic->play();
        } else if (imageToPlay >= 53) {
            manCityAmbientCrowd->play();
        } else {
            music->volume = 0.3f;
            music->play();
        }
    }
    saveGame();
    setHaptics(0);
}

void GAME::toggleHaptics(bool) {
    vibrationOn = vibrationToggle->isOn;
    saveGame();
    setHaptics(0);
}

void GAME::changeShare(bool) {
    share = ptoggle->isOn;
    saveGame();
    engine().log().info(std::string("share = ") + trueOrFalse(share));
    setHaptics(0);
}
