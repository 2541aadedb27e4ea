/*
 * Takes coins for a purchase and reports coin spending to analytics; the two are separate calls.
 */
#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"

bool GAME::spendCoins(int price) {
    // A price equal to the balance passes: 50 coins at 50 leave 0.
    if (coins < price) {
        setShown(notEnoughCoins, true);
        return false;
    }
    coins -= price;
    if (soundOn && coinSound) coinSound->play();
    return true;
}

void GAME::reportCoinSink(int amount, const std::string& itemType, const std::string& itemId) {
    analytics().resource(platform::ResourceFlow::Sink, "coins", float(amount), itemType, itemId);
}
