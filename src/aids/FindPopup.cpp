/*
 * Opens a level: init() shows the price if the picture is locked, and dismiss() either pays or
 * releases play. Whether it is locked is read afresh from game->unlocked at each step, so a press
 * after paying takes the other path.
 */
#include "aids/FindPopup.h"

#include "core/GAME.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"
#include "platform/Log.h"

namespace {
// Play positions whose find-what popup starts a dog hint, and the hint each starts.
int dogHintFor(int playPosition) {
    // The two numbers are separate: play position 4 starts hint 5.
    switch (playPosition) {
        case 1: return 1;
        case 3: return 3;
        case 4: return 5;
        default: return -1;
    }
}
}  // namespace

void FindPopup::init() {
    GAME& g = *game;
    const bool locked = size_t(g.orderedImage) < g.unlocked.size() && g.unlocked[size_t(g.orderedImage)] >= 1;
    setShown(payCoins, locked);
    setShown(coinTotal, locked);
    // Only the label is set here; dismiss() leaves the payment to unlockLevel(). Position 25 still
    // shows 10, position 26 shows 15.
    if (locked && costText) costText->text = g.orderedImage > 25 ? "15" : "10";
    g.askForPicture(g.imageNum);  // loaded while the player reads what to find
    gameObject().setActive(true);
    engine().log().info("find-what popup for picture " + std::to_string(g.imageNum));
}

// Pushed ahead every frame, so play resumes 0.2 s after the last update.
void FindPopup::update() { game->startDelay = engine().time.now() + 0.2f; }

void FindPopup::dismiss() {
    GAME& g = *game;
    const float now = engine().time.now();
    // A press that pays ends here: the hint and the level's counters wait for the press that
    // starts play.
    if (size_t(g.orderedImage) < g.unlocked.size() && g.unlocked[size_t(g.orderedImage)] != 0) {
        g.unlockLevel(g.orderedImage);
        if (!isShown(g.notEnoughCoins)) g.startDelay = now + 0.2f;
        return;
    }
    g.startDelay = now + 0.2f;
    if (const int hint = dogHintFor(g.orderedImage); hint >= 0) g.initDoggyHint(hint);
    g.totalTriesUsedOnLevel = 0;
    g.totalTimeOnLevel = 0;
}

void FindPopup::close() {
    const GAME& g = *game;
    // A position past the end of the list counts as open, as in init() and dismiss().
    if (size_t(g.orderedImage) < g.unlocked.size() && g.unlocked[size_t(g.orderedImage)] != 0) return;
    gameObject().setActive(false);
}

void FindPopup::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, payCoins, coinTotal, costText);
}

void FindPopup::registerOperations(scene::Operations& ops) {
    ops.add<FindPopup>("FindPopup", "init", &FindPopup::init);
    ops.add<FindPopup>("FindPopup", "dismiss", &FindPopup::dismiss);
    ops.add<FindPopup>("FindPopup", "close", &FindPopup::close);
}
