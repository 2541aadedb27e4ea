/*
 * Drives a picture in play through simulated time and checks the hint button's pose: when the idle
 * wiggle starts, how far it swells and tilts, how long it lasts, and what cuts it short or holds
 * it back. The fixture opens the picture; each test then lets time pass and compares the button
 * with its rest pose.
 */
#include <gtest/gtest.h>

#include "tutorial/TutorialPlay.h"

namespace {

class HintWiggle : public TutorialPlay {
protected:
    void SetUp() override {
        TutorialPlay::SetUp();
        app.prefs().SetBool("tuttriesdone", true);
        playPicture(6);
    }
    platform::GameObject& button() { return *game().hintButton; }
    bool atRest() { return button().localAngle == 0 && button().localScale == platform::Vec3{1, 1, 1}; }
};

}  // namespace

TEST_F(HintWiggle, TenIdleSecondsStartAWiggleOfOnePointEightSecondsThenFiveSecondsOfRest) {
    app.wait(9.7f);
    EXPECT_TRUE(atRest());
    app.wait(0.5f);
    EXPECT_FALSE(atRest());

    // It swells to 1.2 during the first half of the wiggle and keeps its size in the second.
    float widest = 1, tilt = 0;
    float wiggleStart = now();
    // nextWiggleTime stays in the past while the wiggle runs, so its move into the future ends the
    // loop; the 3 second cap stops an endless wiggle from hanging the test.
    while (game().nextWiggleTime <= now() && now() - wiggleStart < 3) {
        widest = std::max(widest, button().localScale.x);
        tilt = std::max(tilt, std::abs(button().localAngle));
        if (now() - wiggleStart > 1.2f) {
            EXPECT_EQ(button().localScale.x, 1);
        }
        app.frame();
    }
    // The waits add up to 10.2 s, so about 0.2 s of the wiggle had passed before timing began.
    EXPECT_NEAR(now() - wiggleStart, 1.8f - 0.25f, 0.3f);
    EXPECT_NEAR(widest, 1.2f, 0.01f);
    EXPECT_NEAR(tilt, 10, 0.1f);

    // Resting, it keeps its pose; five seconds on it wiggles again.
    const float angle = button().localAngle;
    app.wait(4.8f);
    EXPECT_EQ(button().localAngle, angle);
    app.wait(0.4f);
    EXPECT_NE(button().localAngle, angle);
}

TEST_F(HintWiggle, AWrongTapCutsTheWiggleAndTheButtonReturnsToRest) {
    app.wait(10.5f);
    ASSERT_FALSE(atRest());
    wrongTap();
    EXPECT_TRUE(atRest());
    EXPECT_EQ(game().hintRot2, 0);
    app.wait(9.5f);
    EXPECT_TRUE(atRest()) << "ten more idle seconds are needed";
}

TEST_F(HintWiggle, APopupHoldsTheWiggleButTheHintPopupDoesNot) {
    setShown(game().settingsPopup, true);
    app.wait(12);
    EXPECT_TRUE(atRest());
    setShown(game().settingsPopup, false);
    setShown(game().tutorial_hints, true);
    app.wait(10.2f);
    EXPECT_FALSE(atRest());
}
