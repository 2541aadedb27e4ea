/*
 * Completes the social network's start and shares the game's link. initAnalytics passes
 * InitCallback to the network, which reports the activation once initialization has succeeded;
 * shareLink hands its result to ShareCallback, which only logs it.
 */
#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/SocialNetwork.h"
#include "services/ServiceSettings.h"

void GAME::InitCallback() {
    auto& social = engine().services.social;
    if (social.isInitialized())
        social.activateApp();
    else
        engine().log().info("Failed to Initialize the Facebook SDK");
}

void GAME::shareLink() {
    engine().services.social.shareLink(services::settings::kShareLink, "Come play Quillory!",
                                       "The great new game from Veltrano Games",
                                       [this](const platform::ShareResult& result) { ShareCallback(result); });
}

// A cancelled share takes the error branch even when its error text is empty, so cancellation
// never logs as success.
void GAME::ShareCallback(const platform::ShareResult& result) {
    auto& log = engine().log();
    if (result.cancelled || !result.error.empty())
        log.info("ShareLink Error: " + result.error);
    else if (result.postId.empty())
        log.info("ShareLink success!");
    else
        log.info(result.postId);
}

void GAME::removeFbMessaging() {
    fbMessagingTimer = 0;
    // The button's tap must not reach the picture.
    startDelay = now() + 0.2f;
}
