#include <string>

#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "base/Saturating.h"
#include "prefs/PlayerPrefs.h"

namespace {

// The coins of a section reward made ready and not yet paid.
constexpr const char* kUnpaidSectionRewardKey = "srpay";

// A section that opens with coins once the completion slots of the stretch before it are done.
struct CoinSection {
    int section;
    int firstSlot, lastSlot;
    float listPosition;  // picture-list scroll position that shows it; 0 for none
};
constexpr CoinSection kCoinSections[] = {{2, 2, 7, 1500}, {3, 8, 13, 2430}, {4, 14, 19, 3320}};
constexpr CoinSection kFirstSection{1, 0, 1, 600};
constexpr CoinSection kLuckyDip{6, 26, 27, 0};
// Opens by itself, free, when slots 20 to 25 are done.
constexpr int kFreeSection = 5, kFreeFirstSlot = 20, kFreeLastSlot = 25;

bool slotsDone(const GAME& game, int first, int last) {
    for (int slot = first; slot <= last; ++slot)
        if (size_t(slot) >= game.done.size() || game.done[size_t(slot)] < 1) return false;
    return true;
}

// A locked section shows its unlock button and becomes ready once, with a save; an open one loses
// its lock overlay. Returns whether it became ready now.
bool applySectionRule(GAME& game, int s) {
    const size_t i = size_t(s);
    if (game.sectionsLocked[i] != 1) {
        game.sectionsLocked[i] = 0;
        setShown(game.sectionUnlocks[i], false);
        return false;
    }
    setShown(game.sectionUnlockButtons[i], true);
    if (s == kFirstSection.section) setShown(game.sectionUnlockTutorial, true);
    if (game.sectionsReady[i] != 0) return false;
    game.sectionsReady[i] = 1;
    game.saveGame();
    return true;
}

}  // namespace

void GAME::sectionRewardPaid() { prefs->DeleteKey(kUnpaidSectionRewardKey); }

void GAME::creditUnpaidSectionReward() {
    const int unpaid = prefs->GetIntExists(kUnpaidSectionRewardKey);
    if (unpaid <= 0) return;
    prefs->DeleteKey(kUnpaidSectionRewardKey);
    coins = platform::saturatingAdd(coins, unpaid);
    engine().log().info("unpaid section reward of " + std::to_string(unpaid) + " coins credited");
    saveGame();
}

// The end of the play order has nothing further to show: the picture list stays as it is.
void GAME::testShowCompleted() {}

void GAME::testSectionUnlocks() {
    for (size_t i = 0; i < sectionUnlockButtons.size(); ++i) {
        if (!sectionUnlockButtons[i]) continue;
        setShown(sectionUnlockButtons[i], false);
        if (i < sectionUnlockCostsText.size() && sectionUnlockCostsText[i] && i < sectionUnlockCosts.size())
            sectionUnlockCostsText[i]->text = std::to_string(sectionUnlockCosts[i]);
    }

    int newlyReady = -1;
    if (slotsDone(*this, kFirstSection.firstSlot, kFirstSection.lastSlot)) {
        const bool locked = sectionsLocked[1] == 1;
        if (applySectionRule(*this, 1)) newlyReady = 1;
        if (locked) setShown(thumbButtons, false);
        scrollThumbnailsTo(kFirstSection.listPosition);
    }
    for (const CoinSection& rule : kCoinSections) {
        if (!slotsDone(*this, rule.firstSlot, rule.lastSlot)) continue;
        if (applySectionRule(*this, rule.section)) newlyReady = rule.section;
        scrollThumbnailsTo(rule.listPosition);
    }
    if (slotsDone(*this, kFreeFirstSlot, kFreeLastSlot)) {
        const bool wasLocked = sectionsLocked[kFreeSection] == 1;
        sectionsLocked[kFreeSection] = 0;
        setShown(sectionUnlocks[kFreeSection], false);
        if (wasLocked) {
            saveGame();
            newlyReady = kFreeSection;
        }
    }
    if (slotsDone(*this, kLuckyDip.firstSlot, kLuckyDip.lastSlot) && applySectionRule(*this, kLuckyDip.section))
        newlyReady = kLuckyDip.section;

    // Only the last section that became ready pays; the reward panel shows it.
    if (newlyReady < 0) return;
    sectionRewardPending = true;
    sectionReward = sectionRewards[size_t(newlyReady)];
    prefs->SetInt(kUnpaidSectionRewardKey, sectionReward);
    if (rewardText) rewardText->text = std::to_string(sectionReward);
    lastSectionOpened = newlyReady;
    selectTab(toggle1);
}

void GAME::unlockSection(int s) {
    if (!checkIndex("unlockSection", s, sectionsLocked.size())) return;
    const int price = sectionUnlockCosts[size_t(s)];
    if (!spendCoins(price)) return;
    sectionsLocked[size_t(s)] = 0;
    setShown(sectionUnlocks[size_t(s)], false);
    setShown(sectionUnlockButtons[size_t(s)], false);
    setShown(sectionUnlockTutorial, false);
    setHaptics(0);
    saveGame();
    reportCoinSink(price, "sectionunlocks", "section" + std::to_string(s));
    if (s == 1) hintTutorialPending = true;
    setShown(thumbButtons, true);
}
