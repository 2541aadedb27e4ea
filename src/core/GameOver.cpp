/*
 * Handles the end of a picture that was not solved: running out of tries, getting more of them,
 * starting over, and leaving for another screen. A fresh start goes through reset, which clears
 * the finds, while a top-up goes through resetWithTries, which keeps them. The ways out clear
 * currentPlayingLevel before saveGame, since zero stands for no picture in play.
 */
#include "core/Companions.h"
#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "prefs/PlayerPrefs.h"
#include "ui/PurchaseEffectControl.h"

namespace {
constexpr int kOneTryPrice = 20;
}  // namespace

// Sets a time 0.2 seconds ahead instead of ending at once. completePicture puts gameOverPending
// back to zero, so a picture completed in between drops the pending game over.
void GAME::testNoAttempts() {
    if (totalAttempts == 0) gameOverPending = now() + 0.2f;
}

void GAME::initGameOver() {
    gameOver = true;
    // The first two play positions show the give-away panel for as long as they have never been
    // completed.
    const bool giveAway = (orderedImage == 0 && done[0] == 0) || (orderedImage == 1 && done[1] == 0);
    setShown(giveAway ? outOfAttemptsGiveAway : outOfAttempts, true);
    checkVideoButtons();
    setHaptics(1);
    if (soundOn) {
        loseSound->play();
        // The same range as isManCity in LevelComplete.cpp; the two must change together.
        if (orderedImage >= 52 && orderedImage <= 57) {
            manCityBoo->play();
            manCityThreeWhistles->play();
        }
    }
    failGame();
    currentPlayingLevel = 0;
    saveGame();
}

void GAME::failGame() {
    if (!share) return;
    const int n = playNumber();
    analytics().progression(platform::ProgressionStatus::Fail, levelLabel(n), n);
    reportFirstPlayed();
}

void GAME::reportTriesBought(int price) {
    reportCoinSink(price, "tries", "tries" + std::to_string(playNumber()));
}

// When spendCoins refuses, nothing else happens and the tries stay as they are.
void GAME::buyFiveTries() {
    if (!spendCoins(outOfAttemptsCost)) return;
    totalAttempts = 3;
    resetWithTries(problemNum, 3);
    reportTriesBought(outOfAttemptsCost);
    // Raised only after the report, which needs the price just paid.
    outOfAttemptsCost = 60;
    saveGame();
}

// Play goes on without a reset. Nothing is charged when the tries are already at kTryCapacity, and
// with 19 coins the player only sees notEnoughCoins, while 25 coins leave 5.
void GAME::buyOneTry() {
    if (totalAttempts >= kTryCapacity) return;
    if (coins < kOneTryPrice) {
        setShown(notEnoughCoins, true);
        return;
    }
    if (auto* flash = botEffect ? botEffect->get<PurchaseEffectControl>() : nullptr) flash->init();
    coins -= kOneTryPrice;
    totalAttempts += 1;
    reportTriesBought(kOneTryPrice);
    saveGame();
    if (soundOn) coinSound->play();
}

void GAME::giveFiveTries() {
    totalAttempts = 5;
    resetWithTries(problemNum, 5);
    saveGame();
    analytics().design("Tutorial Try Top Up");
}

// Goes through reset, so the finds made so far are lost, unlike in giveFiveTries.
void GAME::tryAgain() {
    reset(problemNum, 5, false);
    setHaptics(0);
}

void GAME::restartWithTries() {
    totalAttempts = 3;
    reset(problemNum, 3, false);
}

void GAME::exitWithStartTries() {
    totalAttempts = 5;
}

void GAME::quitGame() {
    leavePlay(FadeControl::kPictureList);
}

void GAME::quitGameToMainMenu() {
    leavePlay(FadeControl::kMainMenu);
}

// Shared by both ways of quitting, which differ only in the screen handed to the fade.
void GAME::leavePlay(int screen) {
    fade->fadeDown(screen);
    currentPlayingLevel = 0;
    saveGame();
    setShown(settingsPopupMainMenu, false);
    setShown(settingsPopup, false);
    setShown(noTriesLeft, false);
}

void GAME::quitGameFollow() {
    setShown(mainMenu, true);
    for (platform::GameObject* o : {gameUI, outOfAttempts, settingsPopupMainMenu, settingsPopup, thumbNails})
        setShown(o, false);
    setShown(fip, false);
    setHaptics(0);
    for (auto* picture : images) setShown(picture, false);
    gameOver = true;
    setShown(pencil, false);
    // A pencil hidden mid-loop never finishes; without this the next picture would take no input.
    pencil->active = false;
    // Stops a half-drawn loop from carrying on if the pencil object is shown again before
    // initPencil starts a new find.
    pencil->pencilPhase = PencilControl::kPark;
    setShown(clueHighlight->magnifyingGlassParent, false);
    currentPlayingLevel = 0;
    engine().picture.letGo();
    saveGame();
}

void GAME::returnToThumbnails() {
    setShown(gameUI, false);
    setShown(thumbNails, true);
    setHaptics(0);
    gameOver = true;
    currentPlayingLevel = 0;
    engine().picture.letGo();
    saveGame();
}
