/*
 * Compares the found marks on every update and asks the game for the dog hint when object 2 is the
 * last one missing. hintShown limits this to one hint until all five marks are hidden again.
 */
#include "tutorial/TrophyTutorial.h"

#include "core/GAME.h"
#include "reflect/Fields.h"
#include "tutorial/FoundMarks.h"

namespace {
constexpr int kTrophyPlayPosition = 2;
constexpr int kTrophyDogHint = 2;
}  // namespace

void TrophyTutorial::update() {
    using namespace found_marks;
    if (pictureDone(*game, kTrophyPlayPosition)) return;
    if (!anyShown(ticks, {0, 1, 2, 3, 4})) hintShown = false;  // the picture started afresh
    if (allShown(ticks, {0, 1, 3, 4}) && !shown(ticks, 2) && mayStartHint(*game, hintShown)) {
        game->initDoggyHint(kTrophyDogHint);
        hintShown = true;
    }
}

void TrophyTutorial::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, ticks, hintShown);
}
