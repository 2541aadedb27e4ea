#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "base/Saturating.h"
#include "platform/WallClock.h"
#include "prefs/PlayerPrefs.h"

// The first frame after a return, or after a cold start that follows a pause, credits the absence.
void GAME::checkNotifications() {
    if (!prefs->GetBool("cnot")) return;
    prefs->SetBool("cnot", false);
    const int64_t now = engine().services.clock.seconds();
    const int64_t away4 = platform::secondsSince(prefs->GetLong("nid4"), now);
    const int64_t away3 = platform::secondsSince(prefs->GetLong("nid3"), now);
    const int64_t nid2 = prefs->GetLong("nid2");
    const int64_t away2 = platform::secondsSince(nid2, now);
    if (away4 > 259200) {
        coins = platform::saturatingAdd(coins, 20);
        setShown(welcomeBack, true);
    } else if (away3 > 172800) {
        coins = platform::saturatingAdd(coins, 10);
        setShown(welcomeBack, true);
    } else if (nid2 > 0 && away2 > 129600 && coins == 0) {
        // Only a player who left with no coins and still has none.
        coins = 10;
        setShown(welcomeBack, true);
    }
    engine().log().info("sg34");
    saveGame();
}
