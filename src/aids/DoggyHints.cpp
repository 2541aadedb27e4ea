#include "core/Companions.h"
#include "core/GAME.h"
#include "engine/Engine.h"

void GAME::initDoggyHint(int hint) {
    if (!checkIndex("initDoggyHint", hint, doggyHints.size())) return;
    const float nowTime = now();
    doggyHint = hint;
    doggyHintOnTimer = nowTime + 4;
    doggyHintDelay = nowTime + 1;
}

void GAME::updateDoggyHints() {
    if (gameOver || isShown(congrats)) return;
    const float nowTime = now();

    // The hint popup that follows the opening of the second section waits for the moment the
    // hint button is due to wiggle, and then lets it wiggle under the popup at once.
    if (hintTutorialPending && orderedImage >= 2 && hintWiggleTime <= nowTime && nextWiggleTime <= nowTime) {
        hintTutorialPending = false;
        showTip(tutorial_hints);
        hintWiggleTime = 0;
        nextWiggleTime = 0;
        turnOffDoggyHints();
        return;
    }

    if (doggyHintDelay > nowTime) return;
    if (doggyHintOnTimer > nowTime && size_t(doggyHint) < doggyHints.size())
        showTip(doggyHints[size_t(doggyHint)]);
    // `scrolling` is what the touch handling left last frame: a drag after the first 4 s dismisses.
    if (doggyHintOnTimer > 0 && doggyHintOnTimer <= nowTime && scrolling) {
        doggyHintOnTimer = 0;
        for (auto* hint : doggyHints) setShown(hint, false);
    } else if (doggyHintOnTimer > 0 && nowTime - doggyHintOnTimer > 2) {
        fingerShowScroll->init();
    }
}

void GAME::turnOffDoggyHints() {
    doggyHintOnTimer = 0;
    for (auto* hint : doggyHints) setShown(hint, false);
    setShown(fingerShowScroll, false);
}

bool GAME::isDoggyHintOK() {
    return !gameOver && !isShown(congrats) && !(doggyHintOnTimer > 0) && !pencil->active;
}

void GAME::playBark() {
    if (soundOn) bark->play();
}
