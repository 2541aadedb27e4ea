#include <gtest/gtest.h>

#include <algorithm>

#include "core/PencilControl.h"
#include "platform/Haptics.h"
#include "tutorial/TutorialPlay.h"

using platform::Vec3;

namespace {

constexpr Vec3 kLantern{2.84f, 2.5f, 0};

class FirstRun : public TutorialPlay {
protected:
    // A new player accepts the privacy notice with its accept button, which puts the notice away, and
    // starts playing the first picture.
    void accept() {
        app.frame();
        press("ppAcceptButton");
    }
    void acceptAndPlay() {
        accept();
        app.wait(0.8f);
        press("findPlayButton");
        app.wait(0.3f);
    }
    // Through the tutorial to the lantern, its flight into the list and the continue popup.
    void findTheLantern() {
        app.wait(6);
        app.tapWorld(kLantern.x, kLantern.y);
        app.wait(4.5f);
        ASSERT_TRUE(shown("tutorialContinue"));
    }
    int dimensionsSent(const std::string& value) {
        int n = 0;
        for (const auto& e : app.record().ofKind("analytics"))
            if (e.value("type", std::string()) == "dimension01" && e.value("value", std::string()) == value)
                ++n;
        return n;
    }
};

}  // namespace

TEST_F(FirstRun, AcceptingThePrivacyNoticeStartsTheFirstPictureAndTheFingerWaitsForTheFindWhatPopup) {
    accept();
    EXPECT_EQ(app.analytics().started(), game().share) << "the first acceptance starts the services";
    app.wait(0.8f);
    EXPECT_TRUE(game().ppread);
    EXPECT_EQ(game().problemNum, 4);
    EXPECT_EQ(game().orderedImage, 0);
    EXPECT_TRUE(game().initialTutorialActive);
    EXPECT_TRUE(shown("findWhatPopup"));
    EXPECT_TRUE(shown("fingerRock"));
    EXPECT_EQ(game().fingerRock->position(), (Vec3{1.5f, 0.5f, 0}));

    // The tutorial does not run under the popup.
    app.wait(3);
    EXPECT_EQ(game().initialTutorialPhase, 0);
    EXPECT_EQ(game().ffade, 0);
    EXPECT_EQ(eventsNamed("tutorial:start"), 0);

    press("findPlayButton");
    app.wait(0.8f);
    EXPECT_EQ(game().initialTutorialPhase, 0) << "the pressed finger is still fading in";
    EXPECT_GT(game().ffade, 0);
    app.wait(0.6f);
    EXPECT_EQ(game().initialTutorialPhase, 1);
    EXPECT_EQ(game().cameraPosGoto, (Vec3{1, 3, -10}));
    EXPECT_EQ(eventsNamed("tutorial:start"), 1);
    EXPECT_EQ(eventsNamed("Tutorial_Start"), 1);
    EXPECT_EQ(dimensionsSent("First_Time_User"), 1);
    EXPECT_EQ(app.prefs().GetInt("dim"), 1);

    // Then the lifted finger moves onto the lantern and taps there, again and again.
    app.wait(3);
    EXPECT_EQ(game().fingerRock->position(), kLantern);
    EXPECT_TRUE(shown("tFingerUp") || shown("tFingerDown"));
    EXPECT_GE(game().initialTutorialPhase, 3);
}

TEST_F(FirstRun, WrongTapsPinchesAndDragsDoNothingWhileTheTutorialRuns) {
    acceptAndPlay();
    app.wait(2);
    wrongTap();
    app.wait(0.3f);
    EXPECT_EQ(game().totalAttempts, 7);
    EXPECT_EQ(game().attempts, 0);
    EXPECT_TRUE(engine().scene.findWithTag("FixedCircle").empty()) << "no cross mark";
    EXPECT_FALSE(logged("use attempt"));
    EXPECT_FALSE(shown("tutorial_tries"));

    app.pinch(667, 375, 100, 300);
    EXPECT_FLOAT_EQ(game().mainCamera->orthographicSize, game().zoomOutMax);

    app.down(600, 300);
    app.frame();
    app.move(700, 350);
    app.frame();
    EXPECT_FALSE(game().scrolling);
    app.up();
    app.frame();
    EXPECT_TRUE(game().initialTutorialActive);
}

class LanternTap : public FirstRun, public ::testing::WithParamInterface<float> {};

// Whatever the finger is doing, tapping the lantern ends the tutorial at once.
TEST_P(LanternTap, EndsTheTutorialAndTheContinuePopupFollowsTheFlight) {
    acceptAndPlay();
    app.wait(GetParam());
    app.tapWorld(kLantern.x, kLantern.y);
    app.frame();
    EXPECT_FALSE(game().initialTutorialActive);
    EXPECT_FALSE(shown("fingerRock"));
    EXPECT_TRUE(game().tutContinuePending);
    EXPECT_EQ(eventsNamed("tutorial:findfirstlantern"), 1);
    EXPECT_EQ(eventsNamed("Tutorial_FindFirstLantern"), 1);
    EXPECT_FALSE(shown("tutorialContinue")) << "the continue popup waits for the flight";

    app.wait(4.5f);
    EXPECT_EQ(game().found, 1);
    EXPECT_TRUE(shown("tutorialContinue"));
    press("tutorialContinueButton");
    EXPECT_FALSE(shown("tutorialContinue"));
    EXPECT_FALSE(game().tutContinuePending);
    // The dog's first hint follows a second later.
    app.wait(0.9f);
    EXPECT_FALSE(shown("doggyHints[0]"));
    app.wait(0.2f);
    EXPECT_TRUE(shown("doggyHints[0]"));
}

INSTANTIATE_TEST_SUITE_P(InEveryPhase, LanternTap, ::testing::Values(0.2f, 1.8f, 4.5f, 6.5f, 8.0f));

class HintPrompt : public FirstRun, public ::testing::WithParamInterface<bool> {};

// Ten seconds after the continue popup, the hint popup teaches the hint button, unless the player
// found it by then.
TEST_P(HintPrompt, ComesTenSecondsAfterTheContinuePopupUnlessTheHintButtonWasPressed) {
    const bool hintPressed = GetParam();
    acceptAndPlay();
    findTheLantern();
    press("tutorialContinueButton");
    const float dismissed = now();
    // The dog's hint holds the prompt back until it is dragged away.
    app.wait(4.5f);
    drag();
    EXPECT_EQ(game().doggyHintOnTimer, 0);
    if (hintPressed) game().activateClue();
    app.wait(dismissed + 9.8f - now());
    EXPECT_FALSE(shown("tutorial_hints"));
    app.wait(0.5f);
    EXPECT_EQ(shown("tutorial_hints"), !hintPressed);
}

INSTANTIATE_TEST_SUITE_P(HintButton, HintPrompt, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Pressed" : "Untouched"; });

TEST_F(FirstRun, ReplaysRunTheTutorialAgainUntilTheFirstPictureIsCompleted) {
    acceptAndPlay();
    app.wait(1.5f);
    ASSERT_EQ(eventsNamed("tutorial:start"), 1);

    // Started again before it was ever completed, the first picture brings the tutorial back.
    startPicture(0);
    EXPECT_TRUE(game().initialTutorialActive);
    press("findPlayButton");
    app.wait(1.5f);
    EXPECT_EQ(eventsNamed("tutorial:start"), 2);

    // Complete the first picture.
    findTheLantern();
    press("tutorialContinueButton");
    app.wait(0.3f);
    for (size_t k = 1; k < objectPositions().size(); ++k) find(k);
    ASSERT_TRUE(app.prefs().GetBool("tutdone"));

    startPicture(0);
    EXPECT_FALSE(game().initialTutorialActive);
    EXPECT_FALSE(shown("fingerRock"));
}

// With no try left the first picture does not start, and the tutorial must not wait armed for
// whichever picture starts next.
TEST_F(FirstRun, ARefusedStartArmsNoTutorial) {
    app.frame();
    game().totalAttempts = 0;
    startPicture(0);
    EXPECT_TRUE(shown("noTriesLeft"));
    EXPECT_FALSE(game().initialTutorialActive);
    EXPECT_FALSE(shown("fingerRock"));
}

TEST_F(FirstRun, TheLanternHapticIsAtMostOneLightPulsePerTenthOfASecond) {
    auto lightPulses = [this] {
        int n = 0;
        for (auto p : app.haptics().played) n += p == platform::HapticPattern::LightImpact;
        return n;
    };
    app.frame();
    for (int i = 0; i < 5; ++i) {
        game().lanternHitHaptics();
        app.frame();
    }
    EXPECT_EQ(lightPulses(), 1);
    app.wait(0.05f);
    game().lanternHitHaptics();
    EXPECT_EQ(lightPulses(), 2);

    game().vibrationOn = false;
    app.wait(0.2f);
    game().lanternHitHaptics();
    EXPECT_EQ(lightPulses(), 2);
}

TEST_F(FirstRun, TouchingTheLanternPulsesLightly) {
    acceptAndPlay();
    app.wait(6);
    const auto lightPulses = [this] {
        return std::count(app.haptics().played.begin(), app.haptics().played.end(),
                          platform::HapticPattern::LightImpact);
    };
    EXPECT_EQ(lightPulses(), 0);
    app.tapWorld(kLantern.x, kLantern.y);
    EXPECT_EQ(lightPulses(), 1);
}

// The whole way in, through the privacy screens; closed mid-way, the notice stays accepted and the
// first picture brings the tutorial back.
TEST_F(FirstRun, ThePrivacyNoticeOverAHiddenMenuLeadsIntoTheTutorialAndIsNotShownAgain) {
    app.frame();
    EXPECT_TRUE(shown("pp"));
    EXPECT_FALSE(shown("mainMenu"));
    press("ppAcceptButton");
    app.wait(0.8f);
    EXPECT_FALSE(shown("pp"));
    EXPECT_EQ(game().problemNum, 4);
    EXPECT_TRUE(shown("findWhatPopup"));
    EXPECT_TRUE(game().initialTutorialActive);

    app.restart();
    app.frame();
    EXPECT_FALSE(shown("pp"));
    EXPECT_FALSE(game().initialTutorialActive) << "the running tutorial is not saved";
    startPicture(0);
    EXPECT_TRUE(game().initialTutorialActive);
}
