#include <string>

#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "prefs/PlayerPrefs.h"

namespace {
// Play positions of the picture list that can carry a coin or advert lock.
constexpr int kLockablePositions = 34;
constexpr int kPricierFrom = 26;

// The completion slots whose first completion clears each "new" badge of the list's tabs.
struct BadgeRange {
    int badge, firstSlot, lastSlot;
};
constexpr BadgeRange kBadges[] = {{2, 53, 58}, {0, 26, 33}, {1, 34, 52}};

// Set once a badge's tab has been shown: what it holds is new no longer.
std::string tabSeenKey(size_t badge) { return "newtabseen" + std::to_string(badge); }
}  // namespace

void GAME::initThumbnails() {
    for (size_t i = 0; i < size_t(kLockablePositions); ++i) {
        const int lock = unlocked[i];
        // An open picture shows none of the lock's icons: after an unlock they would stay on it.
        setShown(thumbnailImages[i], lock == 0);
        setShown(watchAdIcons[i], lock == -1);
        setShown(costIcons[i], lock != 0 && lock != -1);
        setShown(costText[i], lock != 0 && lock != -1);
        if (lock != 0 && lock != -1 && costText[i]) costText[i]->text = std::to_string(lock);
    }
}

void GAME::unlockLevel(int position) {
    if (!checkIndex("unlockLevel", position, unlocked.size())) return;
    const int price = position < kPricierFrom ? 10 : 15;
    auto& log = engine().log();
    log.info("unlocklevel");
    log.info("cost = " + std::to_string(price));
    if (!spendCoins(price)) return;
    unlocked[size_t(position)] = 0;
    initThumbnails();
    log.info("sg20");
    saveGame();
}

void GAME::checkNewTabs() {
    for (const BadgeRange& range : kBadges) {
        platform::GameObject* badge = newTabs[size_t(range.badge)];
        setShown(badge, true);
        for (int slot = range.firstSlot; slot <= range.lastSlot; ++slot)
            if (isShown(imagesDone[size_t(slot)])) setShown(badge, false);
        if (prefs->GetBool(tabSeenKey(size_t(range.badge)))) setShown(badge, false);
    }
}

void GAME::newTabSeen(int badge) {
    if (!checkIndex("newTabSeen", badge, newTabs.size())) return;
    setShown(newTabs[size_t(badge)], false);
    if (prefs->GetBool(tabSeenKey(size_t(badge)))) return;
    prefs->SetBool(tabSeenKey(size_t(badge)), true);
    showSaveOutcome(prefs->saveGameOnDevice());
}

void GAME::scrollThumbnailsTo(float y) {
    if (thumbnailScroll) thumbnailScroll->anchoredPosition.y = y;
}
