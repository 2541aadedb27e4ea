/*
 * Runs two separate waits on the cat picture, one for the pinch-zoom lesson and one for the dog
 * hint, and stops both checks while the find-what popup is open or once the picture is done.
 * Scenes call startCatTimer, which only raises a flag; update turns it into a deadline.
 */
#include "tutorial/CatTutorial.h"

#include "core/Companions.h"
#include "core/GAME.h"
#include "engine/Engine.h"
#include "prefs/PlayerPrefs.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"
#include "tutorial/FoundMarks.h"

namespace {
constexpr int kCatPlayPosition = 3;
constexpr int kCatDogHint = 4;
constexpr float kCatQuietTime = 10;
}  // namespace

void CatTutorial::startCatTimer() {
    hintTimer2 = 0;
    // The wait is counted from the first update that gets past the popup check: if the popup
    // closes at 45 s, the lesson is due after 55 s.
    if (!game->prefs->GetBool("catsdone")) catTimerPending = true;
}

void CatTutorial::update() {
    using namespace found_marks;
    if (isShown(game->findWhatPopup) || pictureDone(*game, kCatPlayPosition)) return;
    const float now = engine().time.now();

    // The pinch-zoom lesson comes after 10 quiet seconds: any dog hint, circle or completed
    // picture starts the wait again.
    if (catTimerPending) {
        hintTimer2 = now + kCatQuietTime;
        catTimerPending = false;
    } else if (game->isDoggyHintOK()) {
        if (hintTimer2 > 0 && hintTimer2 < now && !allShown(ticks, {0, 1, 2})) {
            game->tpz->init();
            hintTimer2 = 0;
            game->prefs->SetBool("catsdone", true);
        }
    } else {
        hintTimer2 = now + kCatQuietTime;
    }
    // An open lesson holds back the dog hint, so the two never start over each other.
    if (isShown(game->tpz)) return;

    // The dog hint toward object 0, when its neighbours were found first and 10 s pass.
    if (hintPhase == 0) {
        if (anyShown(ticks, {1, 2}) && !shown(ticks, 0)) {
            // A neighbour found at 20 s sets the deadline to 30 s; finding object 0 before then
            // drops the wait.
            hintPhase = 1;
            hintTimer = now + kCatQuietTime;
        }
    } else if (shown(ticks, 0) || allShown(ticks, {1, 2})) {
        hintPhase = 0;
    } else if (hintTimer < now && mayStartHint(*game, hintShown)) {
        game->initDoggyHint(kCatDogHint);
        hintShown = true;
    }
}

void CatTutorial::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, ticks, hintShown, hintPhase, hintTimer, hintTimer2, catTimerPending);
}

void CatTutorial::registerOperations(scene::Operations& ops) {
    ops.add<CatTutorial>("CatTutorial", "startCatTimer", &CatTutorial::startCatTimer);
}
