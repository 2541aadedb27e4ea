/*
 * Polls the found marks each frame and starts the dog hint while mark 0 is shown without mark 2,
 * subject to mayStartHint. Hiding marks 0 to 2 together clears hintShown.
 */
#include "tutorial/UnicornTutorial.h"

#include "core/GAME.h"
#include "reflect/Fields.h"
#include "tutorial/FoundMarks.h"

namespace {
constexpr int kUnicornPlayPosition = 1;
constexpr int kUnicornDogHint = 6;
}  // namespace

void UnicornTutorial::update() {
    using namespace found_marks;
    if (pictureDone(*game, kUnicornPlayPosition)) return;
    if (!anyShown(ticks, {0, 1, 2})) hintShown = false;  // the picture started afresh
    if (shown(ticks, 0) && !shown(ticks, 2) && mayStartHint(*game, hintShown)) {
        game->initDoggyHint(kUnicornDogHint);
        hintShown = true;
    }
}

void UnicornTutorial::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, ticks, hintShown);
}
