#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/SocialNetwork.h"
#include "services/ServiceSettings.h"

services::ConsentedAnalytics GAME::analytics() const { return {engine().services.analytics, share}; }

void GAME::initAnalytics() {
    engine().log().info("init analytics");
    auto& social = engine().services.social;
    // The social network starts whatever the consent: it only counts app activations.
    if (social.isInitialized()) {
        social.activateApp();
    } else {
        social.initialize({services::settings::kSocialAppId, services::settings::kSocialClientToken},
                          [this] { InitCallback(); },
                          [](bool) { /* the game keeps running under the network's own screens */ });
    }
    if (share)
        engine().services.analytics.initialize(
            {services::settings::kAnalyticsGameKey, services::settings::kAnalyticsSecretKey});
}
