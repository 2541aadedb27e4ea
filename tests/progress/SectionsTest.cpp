/*
 * Tests how completed pictures make sections ready, what opening a section costs, and how single
 * pictures and the new badges follow the player's progress. Most tests write the done slots
 * directly and then call testSectionUnlocks, which shows the unlock button, scrolls the list and
 * records a pending reward. That reward is paid by the panel on the play screen or, if no panel
 * ran, by the next start. Opening a section is a separate step that takes coins.
 */
#include <gtest/gtest.h>

#include "platform/Haptics.h"
#include "progress/ProgressFixture.h"
#include "progress/SectionRewardControl.h"

namespace {

class Sections : public ProgressFixture {
protected:
    // Both ends are included. This only writes the slots; nothing reacts until testSectionUnlocks
    // is called.
    void complete(int firstSlot, int lastSlot) {
        for (int slot = firstSlot; slot <= lastSlot; ++slot) game().done[size_t(slot)] = 1;
    }
    float listPosition() { return game().thumbnailScroll->anchoredPosition.y; }
    bool unlockShown(int s) { return shown("sectionUnlockButtons[" + std::to_string(s) + "]"); }
    bool lockShown(int s) { return shown("sectionUnlocks[" + std::to_string(s) + "]"); }
};

}  // namespace

TEST_F(Sections, TheFirstTwoPicturesMakeSectionOneReadyAndItPaysOnceAcrossRestarts) {
    playWithoutTutorials(1);  // the reward panel belongs to the play screen
    complete(0, 1);
    game().testSectionUnlocks();
    EXPECT_TRUE(unlockShown(1));
    EXPECT_TRUE(shown("sectionUnlockTutorial"));
    EXPECT_FALSE(shown("thumbButtons"));
    EXPECT_FLOAT_EQ(listPosition(), 600);
    EXPECT_EQ(text("sectionUnlockCostsText[1]"), "20");
    EXPECT_TRUE(game().sectionRewardPending);
    EXPECT_EQ(game().sectionReward, 20);
    EXPECT_EQ(game().lastSectionOpened, 1);
    EXPECT_EQ(text("rewardText"), "20");
    EXPECT_TRUE(game().toggle1->isOn);
    EXPECT_EQ(app.prefs().GetInt("ser1"), 1) << "ready is saved at once";

    // The panel pays the reward; then every restart shows the button again and pays nothing.
    app.wait(3);
    // The starting balance of 30 plus the reward of 20. Later restarts must keep 50, because the
    // saved ready state brings the button back without raising the reward again.
    ASSERT_EQ(game().coins, 50);
    for (int run = 0; run < 2; ++run) {
        app.restart();
        EXPECT_TRUE(unlockShown(1));
        EXPECT_FALSE(game().sectionRewardPending);
        app.wait(3);
        EXPECT_EQ(game().coins, 50);
        EXPECT_FALSE(shown("src"));
    }
}

TEST_F(Sections, OfTwoSectionsReadyInOneCheckOnlyTheLaterPays) {
    // Slots 0 to 7 satisfy sections 1 and 2 in the same call. There is one pending amount, and it
    // ends as section 2's 25, not the sum 20 + 25 = 45, although both sections become ready.
    complete(0, 7);
    game().testSectionUnlocks();
    EXPECT_TRUE(unlockShown(1));
    EXPECT_TRUE(unlockShown(2));
    EXPECT_EQ(game().sectionsReady[1], 1);
    EXPECT_EQ(game().sectionsReady[2], 1);
    EXPECT_EQ(game().lastSectionOpened, 2);
    EXPECT_EQ(game().sectionReward, 25);
    EXPECT_FLOAT_EQ(listPosition(), 1500);
}

TEST_F(Sections, TheListStaysAtTheHighestSatisfiedSectionOnEveryCheck) {
    complete(0, 19);
    for (int check = 0; check < 3; ++check) {
        // Scrolling back to the top first proves that the check itself moves the list, also on the
        // second and third pass, when no section is newly ready.
        game().scrollThumbnailsTo(0);
        game().testSectionUnlocks();
        EXPECT_FLOAT_EQ(listPosition(), 3320);
    }
}

TEST_F(Sections, SectionFiveOpensByItselfAndPaysOnce) {
    // Slots 0 to 19 stay undone, so section 5 depends on its own pictures and not on the earlier
    // sections. It goes straight to unlocked, without an unlock button to press.
    complete(20, 25);
    game().testSectionUnlocks();
    EXPECT_EQ(game().sectionsLocked[5], 0);
    EXPECT_FALSE(lockShown(5));
    EXPECT_FALSE(unlockShown(5));
    EXPECT_EQ(game().lastSectionOpened, 5);
    EXPECT_EQ(game().sectionReward, 25);
    // No panel runs here to take the reward, so the flag is cleared by hand; otherwise a second
    // payment could not be told from the first.
    game().sectionRewardPending = false;
    game().testSectionUnlocks();
    EXPECT_FALSE(game().sectionRewardPending);
}

TEST_F(Sections, AnOpenSectionOnlyLosesItsLockOverlay) {
    // The section is unlocked before its pictures are done. The check then has just the overlay to
    // remove, and it must not raise a reward for a section that was already open.
    game().sectionsLocked[6] = 0;
    complete(26, 27);
    game().testSectionUnlocks();
    EXPECT_FALSE(lockShown(6));
    EXPECT_FALSE(unlockShown(6));
    EXPECT_FALSE(game().sectionRewardPending);
}

TEST_F(Sections, OpeningASectionTakesItsPriceOrChangesNothing) {
    complete(0, 1);
    game().testSectionUnlocks();
    struct Case {
        int coins;
        bool opens;
    };
    // The refusal has to come first, since both cases share one game and an opened section stays
    // open. With 19 coins nothing changes; with 20 the section opens and the balance falls to 0.
    for (const Case c : {Case{19, false}, Case{20, true}}) {
        SCOPED_TRACE(c.coins);
        game().coins = c.coins;
        // Events add up over the test, so the count before the press is kept and the growth
        // compared: one more after a purchase, none after a refusal.
        const size_t sinks = analytics("resource").size();
        press("sectionUnlockButtons[1]");
        EXPECT_EQ(shown("notEnoughCoins"), !c.opens);
        EXPECT_EQ(game().sectionsLocked[1], c.opens ? 0 : 1);
        EXPECT_EQ(game().coins, c.opens ? 0 : c.coins);
        EXPECT_EQ(game().hintTutorialPending, c.opens);
        EXPECT_EQ(unlockShown(1), !c.opens);
        EXPECT_EQ(lockShown(1), !c.opens);
        EXPECT_EQ(shown("thumbButtons"), c.opens);
        EXPECT_EQ(shown("sectionUnlockTutorial"), !c.opens);
        const auto resources = analytics("resource");
        ASSERT_EQ(resources.size(), sinks + (c.opens ? 1 : 0));
        // The popup is hidden again so that the next case cannot pass or fail on what this one
        // left open.
        setShown(game().notEnoughCoins, false);
        if (!c.opens) continue;
        EXPECT_EQ(resources.back()["flow"], "sink");
        EXPECT_EQ(resources.back()["amount"], 20.0);
        EXPECT_EQ(resources.back()["itemType"], "sectionunlocks");
        EXPECT_EQ(resources.back()["itemId"], "section1");
        EXPECT_EQ(app.haptics().played.back(), platform::HapticPattern::Selection);
    }
    app.restart();
    EXPECT_EQ(game().sectionsLocked[1], 0);
    EXPECT_FALSE(unlockShown(1));
    // The section's own reward was never paid here (no panel ran): the next start credits it.
    EXPECT_EQ(game().coins, 20);
}

TEST_F(Sections, AnUnlockButtonWithABadSectionChangesNothing) {
    const int coins = game().coins;
    // Valid sections run from 0 to 6, so 7 is the first number past the end and -1 the first below
    // it.
    game().unlockSection(7);
    game().unlockSection(-1);
    EXPECT_EQ(game().coins, coins);
    EXPECT_TRUE(logged("unlockSection: index 7 is out of range (0 to 6); nothing done"));
}

TEST_F(Sections, APictureLockCostsTenBeforePosition26AndFifteenFrom26) {
    struct Case {
        int position, coins, coinsAfter;
        bool opens;
    };
    // The charge follows the position, not the stored lock value: position 25 takes 10 and leaves
    // 20, position 26 takes 15 and leaves 15. The other two cases are one coin short of each
    // price, 9 and 14.
    const Case cases[] = {{25, 30, 20, true}, {26, 30, 15, true}, {3, 9, 9, false}, {30, 14, 14, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        setShown(game().notEnoughCoins, false);
        game().coins = c.coins;
        // A positive value locks the picture and is the number shown in the list. 12 equals
        // neither charge, so the displayed value and the coins taken cannot be confused.
        game().unlocked[size_t(c.position)] = 12;
        game().initThumbnails();
        if (c.position < 34) {
            const std::string k = "[" + std::to_string(c.position) + "]";
            EXPECT_FALSE(shown("thumbnailImages" + k));
            EXPECT_TRUE(shown("costIcons" + k));
            EXPECT_EQ(text("costText" + k), "12");
        }
        game().unlockLevel(c.position);
        EXPECT_EQ(game().coins, c.coinsAfter);
        EXPECT_EQ(game().unlocked[size_t(c.position)], c.opens ? 0 : 12);
        EXPECT_EQ(shown("notEnoughCoins"), !c.opens);
        if (c.opens && c.position < 34) {
            const std::string k = "[" + std::to_string(c.position) + "]";
            EXPECT_TRUE(shown("thumbnailImages" + k));
            EXPECT_FALSE(shown("costIcons" + k)) << "an open picture carries no price";
            EXPECT_FALSE(shown("costText" + k));
        }
        // A refused case leaves its lock in place; clearing it keeps the following cases
        // independent.
        game().unlocked[size_t(c.position)] = 0;
    }
    EXPECT_TRUE(logged("cost = 15"));
    EXPECT_TRUE(logged("sg20"));
}

TEST_F(Sections, AnAdvertLockShowsTheAdvertIcon) {
    // -1 stands for a lock that an advert opens, in contrast to a positive value, which shows a
    // coin price, and 0, which is open.
    game().unlocked[5] = -1;
    game().initThumbnails();
    EXPECT_FALSE(shown("thumbnailImages[5]"));
    EXPECT_TRUE(shown("watchAdIcons[5]"));
    EXPECT_FALSE(shown("costIcons[5]"));
    EXPECT_FALSE(shown("costText[5]"));
}

TEST_F(Sections, EachNewBadgeStaysUntilAPictureOfItsRangeIsDone) {
    struct Case {
        int slot;
        bool badges[3];
    };
    // Slot 10 clears no badge, 26 clears the first, 34 and 52 the second, and 58 the third.
    const Case cases[] = {{10, {true, true, true}}, {26, {false, true, true}}, {52, {true, false, true}},
                          {34, {true, false, true}}, {58, {true, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // checkNewTabs is driven here through the visible done marks, not the done slots. Hiding
        // them all first leaves a single picture to decide the badges.
        for (auto* mark : game().imagesDone) setShown(mark, false);
        setShown(game().imagesDone[size_t(c.slot)], true);
        game().checkNewTabs();
        for (int k = 0; k < 3; ++k) EXPECT_EQ(shown("newTabs[" + std::to_string(k) + "]"), c.badges[k]) << k;
    }
}
