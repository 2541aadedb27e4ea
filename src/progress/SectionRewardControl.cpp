/*
 * Drives the panel as a timed sequence whose state is held in a few fields. init resets them and
 * places the panel at kGone, update waits for showDelay and then moves it towards yposGoto, and
 * remove turns the target back to kGone, after which update deactivates the object.
 */
#include "base/Saturating.h"
#include "progress/SectionRewardControl.h"

#include <string>

#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "base/Smoothing.h"
#include "progress/CoinTotupGenerator.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

void SectionRewardControl::init(int rew) {
    timeToReward = 0;
    yposGoto = kShown;
    r->anchoredPosition.y = kGone;
    reward = rew;
    gameObject().setActive(true);
    rewardGiven = false;
    setShown(particles, false);
    setShown(cta, false);
    playedWin = false;
    showDelay = engine().time.now() + 0.2f;
}

void SectionRewardControl::update() {
    const float now = engine().time.now();
    if (showDelay > now) return;
    if (!playedWin) {
        if (game->soundOn && game->winSound) game->winSound->play();
        playedWin = true;
    }
    const float y = platform::smoothDamp(r->anchoredPosition.y, yposGoto, ypost, 0.1f, engine().time.deltaTime());
    r->anchoredPosition.y = y;
    // Smoothing only nears its target, so anything below -1998 counts as gone.
    if (y < kGone + 2 && yposGoto == kGone) gameObject().setActive(false);
    if (yposGoto == kShown && !rewardGiven) {
        if (y > -16) setShown(particles, true);
        if (y > -1) {
            ctg->init();
            // Marks the coins as launched, not paid: the payment is due while timeToReward is
            // above 0, and clearing that makes it happen once.
            rewardGiven = true;
            timeToReward = now + 1;
        }
    }
    if (timeToReward > 0 && timeToReward < now) {
        game->analytics().resource(platform::ResourceFlow::Source, "coins", float(reward), "reward",
                                   "reward" + std::to_string(game->lastSectionOpened));
        game->coins = platform::saturatingAdd(game->coins, reward);
        timeToReward = 0;
        setShown(cta, true);
        if (game->soundOn && game->coinSound) game->coinSound->play();
        // Drops the unpaid-reward key before the save, so that one save holds both the added coins
        // and the key's absence; with the key still stored, the next load would credit the reward
        // again.
        game->sectionRewardPaid();
        game->saveGame();
    }
}

void SectionRewardControl::remove() {
    yposGoto = kGone;
    setShown(particles, false);
    game->quitGame();
}

void SectionRewardControl::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, r, ctg, game, particles, cta, yposGoto, ypost, reward, rewardGiven, timeToReward,
                    showDelay, playedWin);
}

void SectionRewardControl::registerOperations(scene::Operations& ops) {
    ops.add<SectionRewardControl>("SectionRewardControl", "remove", &SectionRewardControl::remove);
}
