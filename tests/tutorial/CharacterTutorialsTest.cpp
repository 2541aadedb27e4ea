#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tutorial/CatTutorial.h"
#include "tutorial/FingerTap.h"
#include "tutorial/TutorialPinchZoom.h"
#include "tutorial/TutorialPlay.h"

namespace {

constexpr int kUnicorn = 1, kTrophy = 2, kCat = 3, kBulldog = 5;

class Watchers : public TutorialPlay {
protected:
    void SetUp() override {
        TutorialPlay::SetUp();
        // Keep the tries popup and the cat's lesson out of the way unless a test wants them.
        app.prefs().SetBool("tuttriesdone", true);
        app.prefs().SetBool("catsdone", true);
    }
    // The dog hint started last and still running, or -1.
    int runningDogHint() { return game().doggyHintOnTimer > 0 ? game().doggyHint : -1; }
    // Plays a picture and clears the find-what popup's own dog hint, so that only the watcher's remains.
    void playQuietly(int position) {
        playPicture(position);
        game().turnOffDoggyHints();
    }
    void findAll(const std::vector<size_t>& order) {
        for (size_t k : order) find(k);
    }
};

struct Pattern {
    int position;
    std::vector<size_t> finds;
    int expectedHint;  // -1: none
};

class FoundPattern : public Watchers, public ::testing::WithParamInterface<Pattern> {};

// A watcher starts its dog hint only when the found objects show the player missing its object.
TEST_P(FoundPattern, StartsTheWatchersDogHintOnlyForItsPattern) {
    const Pattern& p = GetParam();
    playQuietly(p.position);
    findAll(p.finds);
    EXPECT_EQ(runningDogHint(), p.expectedHint);
}

INSTANTIATE_TEST_SUITE_P(UnicornAndTrophy, FoundPattern,
                         ::testing::Values(Pattern{kUnicorn, {0}, 6}, Pattern{kUnicorn, {1, 0}, 6},
                                           Pattern{kUnicorn, {2, 0}, -1}, Pattern{kUnicorn, {1}, -1},
                                           Pattern{kTrophy, {0, 1, 3, 4}, 2},
                                           Pattern{kTrophy, {4, 3, 1, 0}, 2}, Pattern{kTrophy, {0, 1, 3}, -1},
                                           Pattern{kTrophy, {0, 1, 2, 3, 4}, -1},
                                           Pattern{kTrophy, {0, 1, 3, 5}, -1}));

TEST_F(Watchers, TheUnicornHintComesOncePerFreshStartAndNeverAfterThePictureIsCompleted) {
    playQuietly(kUnicorn);
    find(0);
    ASSERT_EQ(runningDogHint(), 6);
    drag(4.5f);
    ASSERT_EQ(runningDogHint(), -1);
    find(1);
    EXPECT_EQ(runningDogHint(), -1) << "started once on this visit";

    // A fresh start of the picture brings it back.
    playQuietly(kUnicorn);
    find(0);
    EXPECT_EQ(runningDogHint(), 6);

    // Completed, the picture watches no more.
    for (size_t k = 1; k < objectPositions().size(); ++k) find(k);
    ASSERT_NE(game().done[kUnicorn], 0);
    playQuietly(kUnicorn);
    find(0);
    EXPECT_EQ(runningDogHint(), -1);
}

struct CatCase {
    std::vector<size_t> first;  // found at the start
    std::vector<size_t> then;   // found within the next ten seconds
    bool hint;
};

class CatWaits : public Watchers, public ::testing::WithParamInterface<CatCase> {};

TEST_P(CatWaits, HintsAtObjectZeroTenSecondsAfterItsNeighboursWereFoundFirst) {
    const CatCase& c = GetParam();
    playQuietly(kCat);
    const float start = now();
    findAll(c.first);
    findAll(c.then);
    app.wait(start + 9.5f - now());
    EXPECT_EQ(runningDogHint(), -1);
    app.wait(1);
    EXPECT_EQ(runningDogHint(), c.hint ? 4 : -1);
}

INSTANTIATE_TEST_SUITE_P(Cat, CatWaits,
                         ::testing::Values(CatCase{{1}, {}, true}, CatCase{{2}, {}, true},
                                           CatCase{{1}, {0}, false}, CatCase{{1}, {2}, false},
                                           CatCase{{0}, {}, false}, CatCase{{0, 1}, {}, false}));

// The lesson comes ten quiet seconds after the find-what popup's dog hint is dragged away, and
// closing it restores the zoom exactly, whatever the pulse's phase.
TEST_F(Watchers, TheCatsPinchLessonFollowsTenQuietSecondsAndRestoresTheZoom) {
    app.prefs().SetBool("catsdone", false);
    playPicture(kCat);
    ASSERT_EQ(runningDogHint(), 3);
    app.wait(4.5f);
    drag();
    ASSERT_EQ(runningDogHint(), -1);
    app.wait(9.8f);
    EXPECT_FALSE(shown("tpz"));
    app.wait(0.4f);
    ASSERT_TRUE(shown("tpz"));
    EXPECT_TRUE(app.prefs().GetBool("catsdone"));

    const float start = game().tpz->orthoStart;
    float lowest = start, highest = start;
    for (int i = 0; i < 220; ++i) {
        app.frame();
        const float size = game().mainCamera->orthographicSize;
        lowest = std::min(lowest, size);
        highest = std::max(highest, size);
        // Fingers spread while the view zooms in, and the view never zooms out past where it was.
        EXPECT_NEAR(object("fingerPZ").localScale.x - 1.2f, -(size - (start - 0.2f)), 1e-4f);
        EXPECT_LE(size, start + 1e-4f);
    }
    EXPECT_NEAR(lowest, start - 0.4f, 0.01f);
    EXPECT_NEAR(highest, start, 0.01f);

    // While the lesson is shown the picture takes no taps.
    wrongTap();
    EXPECT_EQ(game().attempts, 0);

    app.wait(0.77f);
    press("tpzClose");
    EXPECT_FALSE(shown("tpz"));
    EXPECT_EQ(game().mainCamera->orthographicSize, start);
}

// Leaving the cat picture through the settings while the lesson runs: the next picture starts
// without it, takes taps at once and shows its own whole view.
TEST_F(Watchers, APinchLessonLeftOpenDoesNotFollowOntoTheNextPicture) {
    app.prefs().SetBool("catsdone", false);
    playPicture(kCat);
    app.wait(4.5f);
    drag();
    app.wait(10.2f);
    ASSERT_TRUE(shown("tpz"));
    app.wait(0.9f);
    press("settingsButton");
    ASSERT_TRUE(shown("settingsPopup"));
    game().quitGame();
    app.wait(1);

    playPicture(6);
    EXPECT_FALSE(shown("tpz"));
    app.wait(1);
    EXPECT_FLOAT_EQ(game().mainCamera->orthographicSize, game().zoomOutMax);
    wrongTap();
    EXPECT_EQ(game().attempts, 1) << "play is not held by a lesson of another picture";
}

TEST_F(Watchers, TheBulldogHintComesWhenNothingIsFoundSixSecondsAfterPlayBeginsOncePerFreshStart) {
    playPicture(kBulldog);
    app.wait(5.5f);
    EXPECT_EQ(runningDogHint(), -1);
    app.wait(0.7f);
    ASSERT_EQ(runningDogHint(), 7);
    app.wait(1.1f);
    EXPECT_TRUE(shown("doggyHints[7]"));
    drag(3);
    ASSERT_EQ(runningDogHint(), -1);
    app.wait(3);
    EXPECT_EQ(runningDogHint(), -1) << "not restarted on the same visit";

    playPicture(kBulldog);
    app.wait(6.2f);
    EXPECT_EQ(runningDogHint(), 7) << "a fresh start of the picture brings it back";
}

TEST_F(Watchers, TheBulldogStaysQuietWhenAnObjectIsFoundInTime) {
    playPicture(kBulldog);
    find(1);
    app.wait(4);
    EXPECT_EQ(runningDogHint(), -1);
}

TEST_F(Watchers, TheTappingFingerAlternatesLiftedAndPressedEveryHalfCycle) {
    setShown(game().tutorial_hints, true);
    auto* tap = object("tutorialHintsFinger").get<FingerTap>();
    int liftedFrames = 0, pressedFrames = 0;
    float deepest = 0;
    for (int i = 0; i < 108; ++i) {  // one 1.8 s cycle
        app.frame();
        const bool lifted = shown("fingerLifted");
        EXPECT_NE(lifted, shown("fingerPressed"));
        if (lifted) {
            ++liftedFrames;
            EXPECT_EQ(tap->gameObject().localAngle, 0);
        } else {
            ++pressedFrames;
        }
        deepest = std::min(deepest, tap->gameObject().localAngle);
    }
    EXPECT_NEAR(liftedFrames, 54, 1);
    EXPECT_NEAR(pressedFrames, 54, 1);
    EXPECT_NEAR(deepest, -10, 0.05f);
}

class MoonOrDog : public Watchers, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(MoonOrDog, TheManCityPicturesShowTheMoon) {
    const auto [position, moon] = GetParam();
    playQuietly(6);  // the mascot stands on the play screen
    game().setOrderedImage(position);
    app.frame();
    EXPECT_EQ(shown("moon"), moon);
    EXPECT_EQ(shown("dog"), !moon);
}

INSTANTIATE_TEST_SUITE_P(Positions, MoonOrDog,
                         ::testing::Values(std::pair{51, false}, std::pair{52, true}, std::pair{57, true},
                                           std::pair{58, false}, std::pair{0, false}));

}  // namespace
