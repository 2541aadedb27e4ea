#include "services/AdsController.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void AdsController::testIDFA() {}

void AdsController::showAd(bool) {}

void AdsController::describe(scene::Fields& f) {
    f.add("lc", lc);
    f.add("reward", reward);
    f.add("adCount", adCount);
    f.add("showRewardMessage", showRewardMessage);
    f.add("rewardedMessage", rewardedMessage);
}

void AdsController::registerOperations(scene::Operations&) {}
