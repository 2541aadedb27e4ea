#pragma once
#include <memory>
#include <string>

#include "engine/Behaviour.h"

class GAME;
namespace platform {
class GameObject;
class RewardedAd;
}  // namespace platform
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// Keeps one rewarded advert loaded, shows it on request, grants its reward and hands the reward
// message to the frame loop. Sound stays muted while an advert is on screen.
class AdsController : public platform::Cloneable<AdsController, platform::Behaviour> {
public:
    GAME* lc = nullptr;
    int reward = 0;        // 1 a try, 2 five coins, 3 a hint; 0 none
    int unlockLevel = -1;  // an entry of GAME.unlocked to open instead of the reward; -1 none
    int adCount = 0;       // free-coin adverts watched since the limit last reset
    platform::GameObject* noAdsAvailable = nullptr;
    bool showRewardMessage = false;
    bool adShowing = false;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    std::string _adUnitId;
    bool rewardedMessagePending = false;
    std::string rewardedMessage;

    AdsController();

    void update() override;

    void testIDFA();
    void initAds();
    void LoadRewardedAd();
    void showAd(bool rewarded);
    void showAdCheckReady(bool rewarded);

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);

private:
    bool advertReady() const;
    void showRewardedAdvert();
    void onLoaded(std::shared_ptr<platform::RewardedAd> advert, const std::string& error);
    void subscribe(platform::RewardedAd& advert);
    void onEarnedReward();
    void holdMusic(float volume);
    void restoreOutputVolume();

    // A failed load is tried again after a delay that doubles up to a ceiling.
    static constexpr float kFirstRetryDelay = 30, kLongestRetryDelay = 600;
    float loadRetryDelay_ = kFirstRetryDelay;
    float loadRetryAt_ = 0;
};
