#include "core/GAME.h"
#include "core/GameOperations.h"

void registerServicesOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    op("setHaptics", [](GAME& g, const Args& a) { g.setHaptics(a.integer(0)); });

    op("showRewardedVideo", &GAME::showRewardedVideo);
    op("showRewardedHintVideo", &GAME::showRewardedHintVideo);
    op("WatchVideoForCoins", &GAME::WatchVideoForCoins);
    op("boughtAnything2", [](GAME& g, const Args& a) { g.boughtAnything2(a.text(0)); });

    op("shareLink", &GAME::shareLink);
    op("removeFbMessaging", &GAME::removeFbMessaging);
    // The game has no social login, friends, gifts or requests; scenes may still bind these buttons.
    for (const char* name : {"loginFB", "testFB", "inviteFriends", "giftFriends", "requestGift", "getAppRequests"})
        op(name, [](GAME&, const Args&) {});
}
