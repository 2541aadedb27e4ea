/*
 * Polls two flags on the game and clears them as it acts, so each request is served once.
 */
#include "progress/CheckRewards.h"

#include "core/GAME.h"
#include "progress/SectionRewardControl.h"
#include "reflect/Fields.h"

void CheckRewards::update() {
    if (game->sectionRewardPending) {
        game->sectionRewardPending = false;
        game->src->init(game->sectionReward);
        // An offer pending beside a reward is dropped, not postponed.
        game->freeCoinsPending = false;
    } else if (game->freeCoinsPending) {
        setShown(game->freeCoinsAdContainer, true);
        game->freeCoinsPending = false;
    }
}

void CheckRewards::describe(scene::Fields& f) { QUILLORY_FIELDS(f, game); }
