/*
 * The GAME side of hints: starting one, the popup for an empty stock, and the purchases.
 * activateClue() hands over to ClueHighlight::init(), which calls activateOutOfHints() when no
 * hint is left. That popup shows one of three setups by coins, and buyHints() later acts on the
 * setup that is shown.
 */
#include "aids/ClueHighlight.h"
#include "aids/FindInfo.h"
#include "aids/FoundImagePopup.h"
#include "core/GAME.h"
#include "core/PencilControl.h"
#include "engine/Engine.h"
#include "base/Saturating.h"
#include "platform/SocialNetwork.h"
#include "ui/PurchaseEffectControl.h"
#include "ui/removeTimerControl.h"

void GAME::activateClue() {
    if (isShown(settingsPopup) || isShown(findWhatPopup) || gameOver || now() < startDelay || isShown(fi) ||
        isShown(shop) || isShown(fip) || pencil->active || initialTutorialActive)
        return;
    // Holds play for half a second, and with it the lens, whose update() waits for startDelay.
    startDelay = now() + 0.5f;
    clueHighlight->init();
    // Set also when init() opened the out-of-hints popup instead of starting a hint.
    clueActivated = true;
    tutorialContinueTimer = 0;
}

void GAME::activateOutOfHints() {
    for (auto* part : {outOfHintsVideo, outOfHintsFriends, outOfHintsSetup0, outOfHintsSetup15, outOfHintsSetup30})
        setShown(part, false);
    // The advert is offered on every third opening; the count is saved with the game.
    outOfHintsVideoCount = platform::saturatingAdd(outOfHintsVideoCount, 1);
    if (outOfHintsVideoCount >= 3) {
        setShown(outOfHintsVideo, true);
        outOfHintsVideoCount = 0;
    }
    if (engine().services.social.isLoggedIn()) setShown(outOfHintsFriends, true);
    // With 20 coins the 15 setup shows, which sells one hint; from 30 the pack of three is
    // offered.
    setShown(coins >= 30 ? outOfHintsSetup30 : coins >= 15 ? outOfHintsSetup15 : outOfHintsSetup0, true);
    setShown(outOfHints, true);
}

void GAME::removeOutOfHints() {
    if (!outOfHints) return;
    if (auto* closer = outOfHints->get<removeTimerControl>()) closer->initRemove();
}

void GAME::buyOneHint() {
    if (coins < 15) return;
    coins -= 15;
    totalHints = platform::saturatingAdd(totalHints, 1);
    saveGame();
}

void GAME::buyHints() {
    if (isShown(outOfHintsSetup30)) {
        add3Hints();
    } else if (isShown(outOfHintsSetup15)) {
        buyOneHint();
    } else {
        activateShop(1);
        // Too few coins for even one hint: the shop opens instead.
        scrollShopTo(1470);
    }
}

namespace {
// A hint pack of the shop: its row flashes, the coins go, the hints come.
void buyHintPack(GAME& game, int price, int hints, platform::GameObject* row) {
    // If the coins cannot be spent, nothing flashes, is added or is reported.
    if (!game.spendCoins(price)) return;
    flashPurchase(row);
    game.totalHints = platform::saturatingAdd(game.totalHints, hints);
    game.saveGame();
    game.reportCoinSink(price, "hints", "hints" + std::to_string(game.playNumber()));
}
}  // namespace

void GAME::add3Hints() { buyHintPack(*this, 30, 3, h3Effect); }

void GAME::add6Hints() { buyHintPack(*this, 50, 6, h6Effect); }

void GAME::add12Hints() { buyHintPack(*this, 90, 12, h12Effect); }
