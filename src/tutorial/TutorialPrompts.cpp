#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "platform/Haptics.h"

// The continue popup after the first find, the lantern's haptic and the how-to-play report.

void GAME::turnOffTutContinue() {
    const float nowTime = now();
    tutContinuePending = false;
    startDelay = nowTime + 0.2f;
    if (!clueActivated) tutorialContinueTimer = nowTime + 10;
    initDoggyHint(0);
}

void GAME::lanternHitHaptics() {
    const float nowTime = now();
    if (nowTime < hTimer) return;
    hTimer = nowTime + 0.1f;
    if (vibrationOn) engine().services.haptics.play(platform::HapticPattern::LightImpact, false);
}

void GAME::reportHowToPlay() {
    analytics().design("How To Play Initiated");
}
