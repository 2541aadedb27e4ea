#pragma once
#include <string>

#include "platform/Behaviour.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// Keeps one rewarded advert loaded, shows it on request and grants its reward.
class AdsController : public platform::Cloneable<AdsController, platform::Behaviour> {
public:
    GAME* lc = nullptr;
    int reward = 0;
    int adCount = 0;
    bool showRewardMessage = false;
    std::string rewardedMessage;

    void testIDFA();
    void showAd(bool rewarded);

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
