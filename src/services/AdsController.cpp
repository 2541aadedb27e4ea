/*
 * Runs the rewarded adverts of the game as a loop driven by callbacks. Initialising starts the
 * first load, a loaded advert gets its event handlers, and its closing or failing to open starts
 * the next load. Failed loads are retried from the frame update. Callers choose what an advert
 * pays through reward or unlockLevel before it is shown, and the earned-reward callback reads
 * those fields later, so they must keep their values in between. The reward changes the GAME state
 * and leaves its message pending until the advert closes.
 */
#include "base/Saturating.h"
#include "services/AdsController.h"

#include <algorithm>

#include "core/GAME.h"
#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"
#include "services/ServiceSettings.h"

namespace {
constexpr const char* kCoinsMessage = "You got 5 free\ncoins!";
constexpr const char* kHintMessage = "You got a free\nhint!";
// Shared by both handlers of a failed opening, so one failure logs this text twice.
constexpr const char* kFailedToOpen = "Rewarded ad failed to open full screen content with error : ";
constexpr int kFreeCoinAdvertLimit = 7;
}  // namespace

AdsController::AdsController() : _adUnitId(services::settings::kRewardedAdUnit) {}

// While adShowing is set the music sources are silenced again each frame, since one write at
// opening would not outlast a later change of volume.
void AdsController::update() {
    // Nothing may raise the music while an advert plays.
    if (adShowing) holdMusic(0);
    const float now = engine().time.now();
    // A loadRetryAt_ of 0 means no retry is waiting, so the first test keeps an idle controller
    // from loading every frame.
    if (loadRetryAt_ > 0 && loadRetryAt_ < now) {
        loadRetryAt_ = 0;
        LoadRewardedAd();
    }
}

void AdsController::testIDFA() { initAds(); }

void AdsController::initAds() {
    engine().services.adverts.initialize([this] { LoadRewardedAd(); });
    engine().log().info("Ads Initialised");
}

// The old advert is dropped before the new one is requested, so advertReady() is false until
// onLoaded() delivers a replacement. Clearing loadRetryAt_ cancels a waiting retry, which would
// otherwise start a second load.
void AdsController::LoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    loadRetryAt_ = 0;
    engine().log().info("Loading the rewarded ad.");
    engine().services.adverts.loadRewarded(_adUnitId, [this](std::shared_ptr<platform::RewardedAd> advert,
                                                             const std::string& error) { onLoaded(advert, error); });
}

void AdsController::onLoaded(std::shared_ptr<platform::RewardedAd> advert, const std::string& error) {
    auto& log = engine().log();
    if (!advert || !error.empty()) {
        log.error("Rewarded ad failed to load an ad with error : " + error);
        // Without a retry the game would have no adverts for the rest of the run.
        loadRetryAt_ = engine().time.now() + loadRetryDelay_;
        log.info("Retrying the rewarded ad load in " + std::to_string(int(loadRetryDelay_)) + " s.");
        // Doubled after the retry time is set, so this failure waits the old delay. Successive
        // failures wait 30, 60, 120, 240, 480 and then 600 s, as 960 is cut to the ceiling; a
        // success returns to 30.
        loadRetryDelay_ = std::min(loadRetryDelay_ * 2, kLongestRetryDelay);
        return;
    }
    loadRetryDelay_ = kFirstRetryDelay;
    log.info("Rewarded ad loaded with response : " + advert->responseInfo());
    // The response is logged before this move empties advert; from here on only rewardedAd may be
    // used.
    rewardedAd = std::move(advert);
    subscribe(*rewardedAd);
}

void AdsController::subscribe(platform::RewardedAd& advert) {
    auto& log = engine().log();
    // Display handlers.
    advert.paid.subscribe([&log](const int64_t& value, const std::string& currency) {
        log.info("Rewarded ad paid " + std::to_string(value) + " " + currency + ".");
    });
    advert.impressionRecorded.subscribe([&log] { log.info("Rewarded ad recorded an impression."); });
    advert.clicked.subscribe([&log] { log.info("Rewarded ad was clicked."); });
    advert.fullScreenContentOpened.subscribe([this, &log] {
        log.info("Rewarded ad full screen content opened.");
        holdMusic(0);
        adShowing = true;
    });
    advert.fullScreenContentClosed.subscribe([this, &log] {
        log.info("Rewarded ad full screen content closed.");
        restoreOutputVolume();
        // Must be cleared for the volume set next to last, or update() would bring it back to 0 on
        // the next frame.
        adShowing = false;
        holdMusic(0.3f);
        // The message is released only now, so it is not raised while the advert covers the
        // screen.
        if (rewardedMessagePending) {
            rewardedMessagePending = false;
            showRewardMessage = true;
        }
    });
    advert.fullScreenContentFailed.subscribe([this, &log](const std::string& error) {
        log.error(kFailedToOpen + error);
        setShown(noAdsAvailable, true);
        restoreOutputVolume();
        // A target left here would make the next earned reward open that level instead of paying
        // what was asked for.
        unlockLevel = -1;
    });
    // Reload handlers, after the display handlers.
    advert.fullScreenContentClosed.subscribe([this, &log] {
        log.info("Rewarded Ad full screen content closed.");
        LoadRewardedAd();
    });
    advert.fullScreenContentFailed.subscribe([this, &log](const std::string& error) {
        log.error(kFailedToOpen + error);
        LoadRewardedAd();
    });
}

bool AdsController::advertReady() const { return rewardedAd && rewardedAd->canShowAd(); }

// Needs a loaded advert, as the pointer is not tested here; both callers check advertReady()
// first.
void AdsController::showRewardedAdvert() {
    rewardedAd->show([this] { onEarnedReward(); });
}

void AdsController::showAd(bool rewarded) {
    if (!rewarded) {
        engine().log().warning("showAd: this game has only rewarded adverts; nothing done");
        return;
    }
    if (!advertReady()) {
        setShown(noAdsAvailable, true);
        return;
    }
    showRewardedAdvert();
    const auto report = lc->analytics();
    if (reward == 1) report.design("ads:showrewardedvideo:tries");
    if (reward == 3) report.design("ads:showrewardedvideo:hint");
    if (reward == 2) report.design("ads:showrewardedvideo:5coins");
}

// Always asks for the coin reward. The count rises before the advert is shown, so it does not
// depend on the reward being earned.
void AdsController::showAdCheckReady(bool) {
    if (!advertReady()) {
        setShown(noAdsAvailable, true);
        return;
    }
    reward = 2;
    adCount = platform::saturatingAdd(adCount, 1);
    // With a limit of 7, the seventh request hides the free-coin buttons and starts the timer, yet
    // still shows its own advert.
    if (adCount >= kFreeCoinAdvertLimit) {
        for (auto* button : lc->freeCoinsButtons) setShown(button, false);
        lc->setFreeAdTimer();
    }
    lc->saveGame();
    lc->analytics().design("ads:clickedfreecoins", float(lc->playNumber()));
    showRewardedAdvert();
}

void AdsController::onEarnedReward() {
    GAME& game = *lc;
    game.startDelay = engine().time.now() + 0.2f;
    // A level unlock takes precedence and returns early, leaving reward as it was. An index
    // outside unlocked opens nothing, but the target is still cleared and the game saved.
    if (unlockLevel >= 0) {
        if (game.checkIndex("advert unlock", unlockLevel, game.unlocked.size())) {
            game.unlocked[size_t(unlockLevel)] = 0;
            game.initThumbnails();
        }
        unlockLevel = -1;
        game.saveGame();
        return;
    }
    if (reward <= 0) return;
    const auto leaveMessage = [this](const char* message) {
        rewardedMessagePending = true;
        rewardedMessage = message;
    };
    if (reward == 1) {
        game.resetWithTries(game.problemNum, 1);
        // Kept at once, as every other reward is: killed now, the player still has the try.
        game.saveGame();
    } else if (reward == 3) {
        game.totalHints = platform::saturatingAdd(game.totalHints, 1);
        game.saveGame();
        game.removeOutOfHints();
        leaveMessage(kHintMessage);
    } else {
        // Reached by reward 2 and also by values above 3. The amount is written out again in
        // kCoinsMessage, so change both together.
        game.coins = platform::saturatingAdd(game.coins, 5);
        setShown(game.freeCoinsAdContainer, false);
        game.saveGame();
        leaveMessage(kCoinsMessage);
    }
    // Cleared so that another callback without a new request pays nothing.
    reward = 0;
}

void AdsController::holdMusic(float volume) {
    for (auto* source : {lc->music, lc->menumusic, lc->manCityAmbientCrowd})
        if (source) source->volume = volume;
}

// Sets the engine's overall volume, which is separate from the volumes of the single sources in
// holdMusic().
void AdsController::restoreOutputVolume() { engine().audio.volume = 1; }

void AdsController::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, lc, reward, unlockLevel, adCount, noAdsAvailable, showRewardMessage, adShowing,
                    rewardedMessagePending, rewardedMessage);
}

// Scene data names this operation by these two strings, in the form
// "AdsController.showAdCheckReady", so renaming either means changing the data too.
void AdsController::registerOperations(scene::Operations& ops) {
    // The free-coin advert buttons; their argument is not read.
    ops.add<AdsController>("AdsController", "showAdCheckReady",
                           [](AdsController& a, const scene::Args&) { a.showAdCheckReady(true); });
}
