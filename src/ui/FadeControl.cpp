/*
 * Drives the overlay's opacity with fadeValue, which fadeDir moves up, down or not at all.
 * fadeDown() starts the darkening; when update() reaches full black it calls updateScreen(), which
 * swaps the screen and music out of sight and then starts the clearing. At fadeSpeed 4 each half
 * takes a quarter of a second.
 */
#include "ui/FadeControl.h"

#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

void FadeControl::fadeDown(int s) {
    screen = s;
    fadeValue = 0;
    fadeDir = 1;
    engine().log().info("set screen transition down");
}

// Starts from black and only clears: updateScreen() runs on the darkening side, so no screen is
// switched here.
void FadeControl::fadeUp(int s) {
    screen = s;
    fadeValue = 1;
    fadeDir = -1;
}

void FadeControl::update() {
    fadeValue += engine().time.deltaTime() * fadeDir * fadeSpeed;
    thisImage->color = {0, 0, 0, fadeValue};
    // The outgoing source fades as the overlay darkens. fadeValue can overshoot its range by part
    // of a frame, for example 1.05, hence the clamp.
    if (screen == kIntoPicture) game->menumusic->volume = std::clamp(1 - fadeValue, 0.f, 1.f);
    if (screen == kMainMenu) game->music->volume = std::clamp(1 - fadeValue, 0.f, 1.f);
    if (fadeDir < 0 && fadeValue <= 0) {
        fadeDir = 0;
    } else if (fadeDir > 0 && fadeValue >= 1) {
        fadeDir = 0;
        updateScreen();
    }
}

void FadeControl::updateScreen() {
    GAME& g = *game;
    switch (screen) {
        case kPictureList:
            // Asked before mainMenuPlay(), which stops the crowd source itself. If neither source
            // is playing, music is left as it is.
            if (g.manCityAmbientCrowd->isPlaying() || g.fidomusic->isPlaying()) {
                g.fidomusic->stop();
                g.manCityAmbientCrowd->stop();
                g.music->play();
            }
            g.quitGameFollow();
            g.mainMenuPlay();
            engine().log().info("set mc true");
            if (g.orderedImage < 30) g.selectTab(g.toggle1);
            break;
        case kIntoPicture:
            g.gotoImage();
            g.menumusic->stop();
            g.music->stop();
            if (g.soundOn) {
                // Pictures up to 52 take music and those from 59 take fidomusic; 53 to 58 select
                // no source, so nothing is started here.
                platform::AudioSource* packMusic = g.imageToPlay <= 52 ? g.music
                                                   : g.imageToPlay >= 59 ? g.fidomusic
                                                                         : nullptr;
                if (packMusic) {
                    packMusic->volume = 0.3f;
                    packMusic->play();
                }
            }
            break;
        case kMainMenu:
            engine().log().info("is 2");
            g.manCityAmbientCrowd->stop();
            g.fidomusic->stop();
            g.quitGameFollow();
            g.menumusic->stop();
            g.music->stop();
            if (g.soundOn) {
                g.menumusic->volume = 0.3f;
                g.menumusic->play();
            }
            break;
        case kPackTab:
            g.quitGameFollow();
            g.mainMenuPlay();
            setShown(g.manCityButtonOnThumbnails, false);
            break;
        default: break;
    }
    // Zero matches neither volume line in update(), so the clearing half leaves the volumes alone.
    screen = 0;
    fadeValue = 1;
    fadeDir = -1;
}

void FadeControl::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, thisImage, fadeValue, fadeDir, screen, fadeSpeed);
}

void FadeControl::registerOperations(scene::Operations& ops) {
    ops.add<FadeControl>("FadeControl", "fadeDown", [](FadeControl& c, const scene::Args& a) { c.fadeDown(a.integer(0)); });
    ops.add<FadeControl>("FadeControl", "fadeUp", [](FadeControl& c, const scene::Args& a) { c.fadeUp(a.integer(0)); });
}
