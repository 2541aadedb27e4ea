#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "base/Saturating.h"
#include "platform/WallClock.h"
#include "prefs/PlayerPrefs.h"
#include "services/AdsController.h"

namespace {

constexpr int64_t kRefillSeconds = 3600;
// The free-coin advert limit and the first-days dimension both wait 16 hours.
constexpr int64_t kSixteenHours = 57600;
constexpr int kFreeCoinAdverts = 7;

// Seconds until the next free try, taken in whole seconds before it becomes a float.
float refillSecondsLeft(int64_t startGameTime, int64_t now) {
    return float(kRefillSeconds - platform::secondsSince(startGameTime, now));
}

// Tries the refill gives when `left` seconds remain of the current hour: one when the hour is over,
// and one more for each further hour gone, up to a full stock. Counted at once, so a clock or a
// saved time however far off costs no more than a sane one.
int64_t triesDue(float left, int tries) {
    if (!(left <= 0)) return 0;
    const int64_t missing = int64_t(GAME::kTryCapacity) - tries;
    const double hoursOver = std::floor(-double(left) / double(kRefillSeconds)) + 1;
    return hoursOver >= double(missing) ? missing : int64_t(hoursOver);
}

std::string twoDigits(int64_t v) { return (v <= 9 ? "0" : "") + std::to_string(v); }

// "+1 free in 00:59:05". A try already due reads as 00:00:00 until the refill credits it.
std::string refillCountdownText(float left) {
    left = std::max(left, 0.f);
    const auto hours = int64_t(left / 3600);
    const float r = left - float(hours) * 3600;
    const auto minutes = int64_t(r / 60);
    const auto seconds = int64_t(std::fmod(r, 60.f));
    return "+1 free in " + twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

}  // namespace

void GAME::updateTriesTimer() {
    const platform::WallClock& clock = engine().services.clock;
    const int64_t nowSeconds = clock.seconds();
    // A refill hour that starts after now (the clock was set back past it) starts again from now, so
    // the wait never grows beyond an hour.
    if (startGameTime > nowSeconds) {
        engine().log().warning("Tries refill clock is ahead of the wall clock; the hour starts again from now");
        startGameTime = nowSeconds;
    }

    const std::string counter = std::to_string(totalAttempts) + "/" + std::to_string(kTryCapacity);
    for (platform::Text* label : {triesText, triesText2, triesText3, triesText4})
        if (label) label->text = counter;

    const std::string countdown =
        totalAttempts >= kTryCapacity ? std::string() : refillCountdownText(refillSecondsLeft(startGameTime, nowSeconds));
    for (platform::Text* label : {timerText, timerText2, timerText3})
        if (label) label->text = countdown;

    // Every full hour since the clock started gives a try; after a refill the next hour counts from
    // now, so the part of an hour beyond the last full one is not carried over.
    t = refillSecondsLeft(startGameTime, nowSeconds);
    if (totalAttempts < kTryCapacity) {
        t -= engine().time.deltaTime();
        if (const int64_t due = triesDue(t, totalAttempts); due > 0) {
            totalAttempts = int(totalAttempts + due);  // a full stock at most
            t += float(due) * float(kRefillSeconds);
            startGameTime = clock.seconds();
        }
    }

    if (platform::secondsSince(prefs->GetLong("sfat"), nowSeconds) > kSixteenHours &&
        ads->adCount >= kFreeCoinAdverts) {
        ads->adCount = 0;
        prefs->SetLong("sfat", nowSeconds);
        engine().log().info("sg19");
        saveGame();
    }

    if (platform::secondsSince(startGameTime, nowSeconds) > kSixteenHours && prefs->GetInt("dim") == 1) {
        analytics().customDimension01("First_3_Days");
        prefs->SetInt("dim", 2);
        saveGame();
    }
}

void GAME::setFreeAdTimer() {
    prefs->SetLong("sfat", engine().services.clock.seconds());
    engine().log().info("sg32");
    saveGame();
}
