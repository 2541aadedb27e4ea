/*
 * Binds operation names to GAME's methods, so that an operation can be started by its name with a
 * list of arguments. Methods that need values from that list are wrapped in lambdas that read them
 * by position; most others are passed as member pointers. The names are plain strings, so renaming
 * a method does not rename its operation.
 */
#include "core/GAME.h"
#include "core/GameOperations.h"

void registerCoreOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    op("zoom", [](GAME& g, const Args& a) { g.zoom(a.number(0)); });
    op("setStartDelay", &GAME::setStartDelay);
    op("setOrderedImage", [](GAME& g, const Args& a) { g.setOrderedImage(a.integer(0)); });
    op("playImage", [](GAME& g, const Args& a) { g.playImage(a.integer(0)); });
    op("gotoImage", &GAME::gotoImage);
    // The third argument is optional: the size is tested before the flag is read, so a call with
    // two arguments passes false.
    op("reset", [](GAME& g, const Args& a) { g.reset(a.integer(0), a.integer(1), a.size() > 2 && a.flag(2)); });
    op("resetWithTries", [](GAME& g, const Args& a) { g.resetWithTries(a.integer(0), a.integer(1)); });
    op("setImageNum", [](GAME& g, const Args& a) { g.setImageNum(a.integer(0)); });
    op("setFinds", &GAME::setFinds);
    // Takes an argument list like the other lambdas but reads nothing from it.
    op("findNextImageNum", [](GAME& g, const Args&) { g.findNextImageNum(); });
    op("gotoNextImage", &GAME::gotoNextImage);
    op("quitGame", &GAME::quitGame);
    op("quitGameFollow", &GAME::quitGameFollow);
    op("initGameOver", &GAME::initGameOver);
    op("testNoAttempts", &GAME::testNoAttempts);
    op("buyFiveTries", &GAME::buyFiveTries);
    op("buyOneTry", &GAME::buyOneTry);
    op("giveFiveTries", &GAME::giveFiveTries);
    op("tryAgain", &GAME::tryAgain);
    op("restartWithTries", &GAME::restartWithTries);
    op("exitWithStartTries", &GAME::exitWithStartTries);
    op("failGame", &GAME::failGame);
    op("quitGameToMainMenu", &GAME::quitGameToMainMenu);
    op("returnToThumbnails", &GAME::returnToThumbnails);
    op("updateFound", &GAME::updateFound);
    op("showInterstitialWithGameEnd", &GAME::showInterstitialWithGameEnd);
    op("showAdBeforeQuitToMainMenu", &GAME::showAdBeforeQuitToMainMenu);
}
