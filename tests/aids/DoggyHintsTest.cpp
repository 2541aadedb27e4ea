#include <gtest/gtest.h>

#include "core/PencilControl.h"
#include "engine/UiLayout.h"
#include "tutorial/FingerShowScroll.h"
#include "tutorial/TutorialPlay.h"

namespace {

// Play position 6 starts no dog hint of its own and has no watcher.
constexpr int kQuietPosition = 6;

class DogHints : public TutorialPlay {
protected:
    void SetUp() override {
        TutorialPlay::SetUp();
        app.prefs().SetBool("tuttriesdone", true);
        playPicture(kQuietPosition);
    }
    bool fingerShown() { return shown("fingerShowScroll"); }
    FingerShowScroll& finger() { return *game().fingerShowScroll; }
    // Presses and moves the pointer, keeping it held.
    void startDrag() {
        app.down(600, 300);
        app.frame();
        app.move(680, 330);
        app.frame();
    }
};

}  // namespace

TEST_F(DogHints, ADragInTheFirstFourSecondsDoesNotDismissButTheSameDragHeldPastThemDoes) {
    game().initDoggyHint(2);
    app.wait(0.9f);
    EXPECT_FALSE(shown("doggyHints[2]")) << "shown one second after its start";
    app.wait(0.2f);
    EXPECT_TRUE(shown("doggyHints[2]"));
    startDrag();
    app.wait(2.7f);  // 3.85 s after the start
    EXPECT_TRUE(shown("doggyHints[2]"));
    app.wait(0.3f);
    EXPECT_FALSE(shown("doggyHints[2]"));
    EXPECT_EQ(game().doggyHintOnTimer, 0);
    app.up();
    app.frame();
}

TEST_F(DogHints, TheDragFingerStartsAfterSixSecondsAndRepeatsUntilTheFirstDrag) {
    game().initDoggyHint(2);
    app.wait(5.9f);
    EXPECT_FALSE(fingerShown());
    app.wait(0.2f);
    ASSERT_TRUE(fingerShown());
    // One demonstration: half a second of fade-in, a slide to (200, 100), half a second of fade-out.
    app.wait(0.52f);
    EXPECT_EQ(finger().phase, FingerShowScroll::kSlide);
    EXPECT_EQ(finger().finger->color.a, 1);
    app.wait(0.72f);
    EXPECT_EQ(finger().phase, FingerShowScroll::kFadeOut);
    EXPECT_GT(finger().r->anchoredPosition.x, 198);
    EXPECT_NEAR(finger().r->anchoredPosition.y, 99, 1) << "a diagonal stroke";
    app.wait(0.55f);
    EXPECT_EQ(finger().phase, FingerShowScroll::kFadeIn);
    EXPECT_TRUE(fingerShown()) << "repeats while nobody drags";
    EXPECT_EQ(finger().r->anchoredPosition, (platform::Vec3{100, 0, 0}));

    // A drag dismisses the dog at once; the finger ends its demonstration first.
    app.wait(0.3f);
    drag();
    EXPECT_FALSE(shown("doggyHints[2]"));
    EXPECT_TRUE(fingerShown());
    app.wait(1.8f);
    EXPECT_FALSE(fingerShown());
}

class WrongTapWithDogHint : public DogHints, public ::testing::WithParamInterface<float> {};

// Whether the hint is still waiting to appear, shown, or shown with the finger, a wrong tap
// only dismisses it.
TEST_P(WrongTapWithDogHint, IsFreeAndHidesTheDogAndTheFinger) {
    game().initDoggyHint(3);
    app.wait(GetParam());
    const int tries = game().totalAttempts;
    wrongTap();
    EXPECT_EQ(game().totalAttempts, tries);
    EXPECT_EQ(game().attempts, 0);
    EXPECT_TRUE(engine().scene.findWithTag("FixedCircle").empty());
    EXPECT_EQ(game().doggyHintOnTimer, 0);
    app.wait(1.5f);
    EXPECT_FALSE(shown("doggyHints[3]"));
    EXPECT_FALSE(fingerShown());
    // The next wrong tap costs a try again.
    wrongTap();
    EXPECT_EQ(game().totalAttempts, tries - 1);
}

INSTANTIATE_TEST_SUITE_P(WaitingShownOrWithFinger, WrongTapWithDogHint, ::testing::Values(0.5f, 2.f, 6.5f));

TEST_F(DogHints, TwoHintsShowTogetherAndGoTogetherAfterTheNewerOnesFourSeconds) {
    game().initDoggyHint(1);
    app.wait(2);
    game().initDoggyHint(4);
    app.wait(1.1f);
    EXPECT_TRUE(shown("doggyHints[1]"));
    EXPECT_TRUE(shown("doggyHints[4]"));
    // Past the first hint's four seconds but within the second's: a drag leaves both.
    drag();
    EXPECT_TRUE(shown("doggyHints[1]"));
    EXPECT_TRUE(shown("doggyHints[4]"));
    app.wait(3);
    drag();
    EXPECT_FALSE(shown("doggyHints[1]"));
    EXPECT_FALSE(shown("doggyHints[4]"));
}

TEST_F(DogHints, AFindOrALevelStartTurnsTheHintsOff) {
    game().initDoggyHint(5);
    app.wait(1.5f);
    ASSERT_TRUE(shown("doggyHints[5]"));
    app.tapWorld(objectPositions()[0].x, objectPositions()[0].y);
    EXPECT_FALSE(shown("doggyHints[5]"));
    app.wait(3.5f);

    game().initDoggyHint(5);
    app.wait(1.5f);
    startPicture(kQuietPosition);
    EXPECT_FALSE(shown("doggyHints[5]"));
    EXPECT_EQ(game().doggyHintOnTimer, 0);
}

TEST_F(DogHints, AnUnknownHintIsRefusedWithAWarning) {
    game().initDoggyHint(8);
    game().initDoggyHint(-1);
    EXPECT_TRUE(logged("initDoggyHint: index 8 is out of range (0 to 7); nothing done"));
    EXPECT_EQ(game().doggyHintOnTimer, 0);
    app.wait(1.5f);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(shown("doggyHints[" + std::to_string(i) + "]"));
}

TEST_F(DogHints, TheDogBarksWhenTappedOnlyWithSoundOn) {
    auto& bark = *game().bark;
    game().soundOn = false;
    press("doggyHints[0]");
    EXPECT_EQ(bark.plays, 0);
    game().soundOn = true;
    press("doggyHints[0]");
    EXPECT_EQ(bark.plays, 1);
}

// The bubble takes a tap on it: the dog barks, and the object the bubble lies over is neither found
// nor is the tap a wrong one; once the hint has gone, the same tap finds that object.
TEST_F(DogHints, ATapOnTheBubbleBarksAndLeavesThePictureUnderItAlone) {
    game().soundOn = true;
    game().initDoggyHint(3);
    app.wait(1.1f);
    ASSERT_TRUE(shown("doggyHints[3]"));
    platform::UiLayout layout;
    layout.compute(object("canvas"), engine().screen);
    const platform::UiRect& bubble = *layout.rectOf(object("doggyHintBubble3"));
    platform::Vec3 corners[4];
    bubble.corners(corners);
    const platform::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
    game().turnOffDoggyHints();
    app.wait(1);

    // The picture dragged, as a player drags it, until an object lies under the bubble's middle.
    const float w = float(engine().screen.width), h = float(engine().screen.height);
    int under = -1;
    const auto objects = objectPositions();
    for (size_t k = 0; k < objects.size() && under < 0; ++k) {
        const platform::Vec3 step = middle - screenOf(objects[k]);
        const platform::Vec3 from = platform::Vec3{w / 2, h / 2, 0} - step * 0.5f;
        app.down(from.x, from.y);
        app.frame();
        app.move(from.x + step.x, from.y + step.y);
        app.frame();
        app.frame();
        app.up();
        app.wait(1);
        if (bubble.contains(screenOf(objects[k]))) under = int(k);
    }
    ASSERT_GE(under, 0) << "no object could be brought under the bubble";
    const platform::Vec3 at = screenOf(objects[size_t(under)]);

    game().initDoggyHint(3);
    app.wait(1.1f);
    ASSERT_TRUE(shown("doggyHints[3]"));
    const int tries = game().totalAttempts, barks = game().bark->plays;
    app.tap(at.x, at.y);
    app.wait(0.5f);
    EXPECT_EQ(game().bark->plays, barks + 1);
    EXPECT_FALSE(game().pencil->active) << "the object under the bubble was found";
    EXPECT_EQ(game().found, 0);
    EXPECT_EQ(game().totalAttempts, tries);
    EXPECT_TRUE(shown("doggyHints[3]")) << "taken as a wrong tap";

    game().turnOffDoggyHints();
    app.wait(1);
    ASSERT_FALSE(object("doggyHints[3]").activeInHierarchy());
    app.tap(at.x, at.y);
    EXPECT_TRUE(game().pencil->active);
}

struct SectionPrompt {
    int position;
    bool opens;
};

class AfterTheSecondSection : public DogHints, public ::testing::WithParamInterface<SectionPrompt> {};

// Once the second section opens, the hint popup waits for the hint button's first wiggle, from
// the third picture of the play order on, and lets the button wiggle under it.
TEST_P(AfterTheSecondSection, TheHintPopupOpensWhenTheButtonIsDueToWiggle) {
    app.prefs().SetBool("tutdone", true);  // no first-run tutorial on the first picture
    playPicture(GetParam().position);
    game().hintTutorialPending = true;
    app.wait(9.8f);
    EXPECT_FALSE(shown("tutorial_hints"));
    app.wait(0.4f);
    EXPECT_EQ(shown("tutorial_hints"), GetParam().opens);
    EXPECT_EQ(game().hintTutorialPending, !GetParam().opens);
    if (GetParam().opens) {
        app.wait(0.3f);
        EXPECT_NE(game().hintButton->localAngle, 0) << "the button wiggles under the popup";
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, AfterTheSecondSection,
                         ::testing::Values(SectionPrompt{0, false}, SectionPrompt{1, false},
                                           SectionPrompt{2, true}, SectionPrompt{kQuietPosition, true}));
