#include "core/GAME.h"
#include "services/AdsController.h"

// The advert buttons only record the request; the frame loop shows the advert on the next frame.

void GAME::showRewardedVideo() {
    showRewardedAd = true;
    ads->reward = 1;
    // The coin top-up of the out-of-tries popup costs more once the advert was chosen, shown or not.
    outOfAttemptsCost = 60;
}

void GAME::showRewardedHintVideo() {
    showRewardedAd = true;
    ads->reward = 3;
}

void GAME::WatchVideoForCoins() {
    showRewardedAd = true;
    ads->reward = 2;
    setShown(freeCoinsAdContainer, false);
}

void GAME::boughtAnything2(const std::string& message) {
    setShown(boughtCongrats, true);
    if (boughtAnyText) boughtAnyText->text = message;
    if (soundOn && winSectionSound) winSectionSound->play();
}

void GAME::checkVideoButtons() {
    // The advert offer shows on the first out-of-tries popup after start and on every third after it.
    videoButtonCount += 1;
    setShown(outOfAttemptsVideoButton, false);
    if (videoButtonCount == 3) {
        videoButtonCount = 0;
        setShown(outOfAttemptsVideoButton, true);
    }
    setShown(outOfAttemptsSpecialOffer, outOfAttemptsCost == 30);
    if (outOfAttemptsCostText) outOfAttemptsCostText->text = std::to_string(outOfAttemptsCost);
}
