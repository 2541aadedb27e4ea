/*
 * Drives the section reward through real frames, from unlocked section to saved coins. Each test
 * marks pictures done, lets the unlock check raise the pending reward, and steps frames until the
 * panel has taken it and arrived. The tests then follow the payment, the coins' flight to the
 * counter, play with sound off, and the free coins offer giving way. Order matters: the reward
 * must be earned before a frame can show the panel, and the panel must arrive before it pays.
 */
#include <gtest/gtest.h>

#include "engine/UiLayout.h"
#include "progress/CoinTotup.h"
#include "progress/ProgressFixture.h"
#include "progress/SectionRewardControl.h"

namespace {

class SectionReward : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // Starting inside a picture gives the close button something to leave, which the first
        // test checks through currentPlayingLevel.
        playWithoutTutorials(1);
    }
    // Makes section 1 ready, as completing the second picture does.
    void earn() {
        game().done[0] = game().done[1] = 1;
        game().testSectionUnlocks();
    }
    SectionRewardControl& panel() { return *game().src; }
    // Frames until the panel has arrived and its coins start to fly.
    void untilArrived() {
        // The frame limit turns a panel that never arrives into a failure instead of an endless
        // loop. The ASSERT below ends only this helper, not the test that called it.
        for (int i = 0; i < 120 && !panel().rewardGiven; ++i) app.frame();
        ASSERT_TRUE(panel().rewardGiven);
    }
};

}  // namespace

TEST_F(SectionReward, ThePanelPaysAboutASecondAfterItArrivesAndSaves) {
    earn();
    app.frame();
    EXPECT_FALSE(game().sectionRewardPending);
    EXPECT_TRUE(shown("src"));
    EXPECT_FLOAT_EQ(panel().r->anchoredPosition.y, -2000);
    // Sounds are compared with a count taken beforehand, so earlier plays don't matter.
    const int winSounds = game().winSound->plays;
    app.wait(0.15f);
    EXPECT_FLOAT_EQ(panel().r->anchoredPosition.y, -2000) << "nothing moves for 0.2 s";
    untilArrived();
    EXPECT_EQ(game().winSound->plays, winSounds + 1);
    EXPECT_TRUE(shown("srcParticles"));
    const float arrived = now();
    EXPECT_EQ(game().coins, 30);
    EXPECT_FALSE(shown("srcClose")) << "the panel cannot be closed before it pays";
    while (game().coins == 30 && now() < arrived + 2) app.frame();
    // The loop above gives up two seconds after arrival, so a reward that never comes fails here
    // with a gap near 2 instead of 1.
    EXPECT_NEAR(now() - arrived, 1, 0.05f);
    EXPECT_EQ(game().coins, 50);
    EXPECT_TRUE(shown("srcClose"));
    const auto sources = analytics("resource");
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]["flow"], "source");
    EXPECT_EQ(sources[0]["amount"], 20.0);
    EXPECT_EQ(sources[0]["itemType"], "reward");
    EXPECT_EQ(sources[0]["itemId"], "reward1");
    app.wait(1);
    EXPECT_EQ(game().coins, 50) << "paid once";
    app.frame();
    EXPECT_EQ(text("coinsTotal"), "50");

    press("srcClose");
    // Checks where the panel is heading, not where it is, so no wait for the slide is needed.
    EXPECT_FLOAT_EQ(panel().yposGoto, SectionRewardControl::kGone);
    EXPECT_FALSE(shown("srcParticles"));
    EXPECT_EQ(game().currentPlayingLevel, 0) << "leaves the picture";
    app.restart();
    EXPECT_EQ(game().coins, 50);
}

TEST_F(SectionReward, EightCoinsFlyATenthOfASecondApartToBesideTheCounter) {
    // The second section's reward in the same run sends its coins off one by one again, and drawn.
    for (int reward = 1; reward <= 2; ++reward) {
        SCOPED_TRACE(reward);
        if (reward == 1) {
            earn();
        } else {
            press("srcClose");
            app.wait(1);
            playWithoutTutorials(2);
            // Slots 0 and 1 are still set from the first reward; adding 2 to 7 makes section 2
            // ready.
            for (size_t slot = 2; slot <= 7; ++slot) game().done[slot] = 1;
            game().testSectionUnlocks();
            ASSERT_EQ(game().lastSectionOpened, 2);
        }
        app.frame();  // the panel takes the reward
        untilArrived();
        // The time at which each coin set off, and whether it was drawn then.
        std::vector<float> launched;
        // The size of launched is also the index of the next coin, so each coin is timed once, on
        // the first frame it shows. Eight coins 0.1 s apart span 0.7 s.
        for (int i = 0; i < 90; ++i) {
            app.frame();
            while (launched.size() < 8 && shown("totups[" + std::to_string(launched.size()) + "]")) {
                EXPECT_EQ(object("totups[" + std::to_string(launched.size()) + "]").get<platform::Image>()->color.a, 1);
                launched.push_back(now());
            }
        }
        ASSERT_EQ(launched.size(), 8u);
        // Launches are seen only at frame ends, so a gap may be off by one frame, plus a little
        // for float rounding.
        for (size_t k = 1; k < 8; ++k) EXPECT_NEAR(launched[k] - launched[k - 1], 0.1f, 1 / 60.f + 1e-4f) << k;
        app.wait(3);
    }
    // The coin's rect has come across the screen to just beside the counter.
    platform::UiLayout layout;
    layout.compute(object("canvas"), engine().screen);
    platform::Vec3 counter, landed;
    ASSERT_TRUE(layout.pivotOnScreen(object("coinsTotal"), counter));
    ASSERT_TRUE(layout.pivotOnScreen(object("totups[0]"), landed));
    // Dividing by the canvas scale turns screen pixels into canvas units: at scale 2, a coin 120
    // pixels left of the counter is 60 units away.
    const float s = layout.canvas().scale;
    EXPECT_NEAR(landed.x / s, counter.x / s - 60, 0.5f);
    EXPECT_NEAR(landed.y / s, counter.y / s + 10, 0.5f);
    EXPECT_EQ(object("totups[0]").get<platform::Image>()->color.a, 0) << "no longer drawn beside the counter";
}

TEST_F(SectionReward, WithSoundOffTheCoinsStillFlyAndArePaid) {
    game().soundOn = false;
    const int win = game().winSound->plays, coin = game().coinSound->plays;
    earn();
    app.wait(3);
    EXPECT_EQ(game().coins, 50);
    EXPECT_EQ(game().winSound->plays, win);
    EXPECT_EQ(game().coinSound->plays, coin);
}

TEST_F(SectionReward, APendingRewardStartsAloneAndClearsTheFreeCoinsOffer) {
    // Hidden first, so that the offer could only reappear because of the pending flag.
    setShown(game().freeCoinsAdContainer, false);
    game().freeCoinsPending = true;
    earn();
    app.frame();
    EXPECT_TRUE(shown("src"));
    EXPECT_FALSE(game().freeCoinsPending);
    // A further frame catches an offer that would open late, behind the panel.
    app.frame();
    EXPECT_FALSE(shown("freeCoinsAdContainer"));
}
