#include "tutorial/BullDogTutorial.h"

#include "core/GAME.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"
#include "tutorial/FoundMarks.h"

namespace {
constexpr int kBullDogPlayPosition = 5;
constexpr int kBullDogDogHint = 7;
constexpr float kBullDogQuietTime = 6;
}  // namespace

void BullDogTutorial::start() {
    timer = engine().time.now() + kBullDogQuietTime;
}

void BullDogTutorial::update() {
    using namespace found_marks;
    if (pictureDone(*game, kBullDogPlayPosition)) return;
    const float now = engine().time.now();
    if (isShown(game->findWhatPopup)) {
        // The find-what popup opens every fresh start of the picture: the hint may come once again.
        // Clearing it on "nothing found" instead would restart the hint every frame, and a hint
        // restarted every frame never shows.
        timer = now + kBullDogQuietTime;
        hintShown = false;
        return;
    }
    if (timer < now && !anyShown(ticks, {0, 1, 2}) && mayStartHint(*game, hintShown)) {
        game->initDoggyHint(kBullDogDogHint);
        hintShown = true;
    }
}

void BullDogTutorial::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, ticks, hintShown, timer);
}
