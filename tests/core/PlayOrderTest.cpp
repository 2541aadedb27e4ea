/*
 * Checks which picture follows a completed one, where completion is stored, and what starting a
 * picture loads, plays and shows. Two numbers run through the tests: a play position, held in
 * orderedImage, and the picture number that imageOrder gives for it. Completion has a third index,
 * the slot from completionSlot(). The last test ties them together by playing the positions in
 * order with taps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/PlayFixture.h"

namespace {

class PlayOrder : public PlayFixture {
protected:
    // Marks both ends of the range and what lies between. `done` is indexed by slot and not by
    // position, so marking position 52 sets entry 53.
    void markDone(int firstPosition, int lastPosition) {
        for (int p = firstPosition; p <= lastPosition; ++p) game().done[size_t(GAME::completionSlot(p))] = 1;
    }
};

}  // namespace

TEST_F(PlayOrder, TheNextPictureIsTheFirstOpenOneOfTheRunOrTheRunsFixedSuccessor) {
    struct Case {
        int from;                 // play position just completed
        std::vector<int> done;    // play positions already done
        int nextPosition;         // expected orderedImage afterwards
        bool runOver;             // 99: no next picture
    };
    // From position 3 the run is 2 to 7: with 6 still open the answer is 6, and with the run
    // complete it is the successor 8. Where the run has no successor, as after 25, orderedImage
    // stays where it was. From 60, which is itself not marked done, the answer is 60 again.
    const Case cases[] = {
        {0, {0}, 1, false},
        {1, {0, 1}, 2, false},
        {3, {2, 3, 4, 5, 7}, 6, false},
        {3, {2, 3, 4, 5, 6, 7}, 8, false},
        {3, {2, 3, 4, 5, 6, 7, 8}, 8, false},  // the fixed successor is taken without a test
        {13, {8, 9, 10, 11, 12, 13}, 14, false},
        {19, {14, 15, 16, 17, 18, 19}, 20, false},
        {25, {20, 21, 22, 23, 24, 25}, 25, true},
        {26, {26}, 27, false},
        {33, {28, 29, 30, 31, 32, 33}, 33, true},
        {52, {52}, 53, false},
        {57, {52, 53, 54, 55, 56, 57}, 57, true},
        {60, {58, 59, 61}, 60, false},
        {63, {58, 59, 60, 61, 62, 63}, 64, false},  // the section's last picture, position 64
        {64, {58, 59, 60, 61, 62, 63, 64}, 64, true},
    };
    for (const Case& c : cases) {
        std::fill(game().done.begin(), game().done.end(), 0);
        for (int p : c.done) markDone(p, p);
        game().orderedImage = c.from;
        // The call returns a picture number and also moves orderedImage to the new position, so
        // both are checked.
        const int picture = game().findNextImageNum();
        if (c.runOver) {
            EXPECT_EQ(picture, 99) << "after " << c.from;
        } else {
            EXPECT_EQ(picture, game().imageOrder[size_t(c.nextPosition)]) << "after " << c.from;
        }
        EXPECT_EQ(game().orderedImage, c.nextPosition) << "after " << c.from;
    }
}

TEST_F(PlayOrder, CompletionSlotsSkipFiftyTwoUntilTheLastPosition) {
    // The last position takes slot 52, which the positions from 52 on leave free by moving up one.
    const std::pair<int, int> cases[] = {{0, 0}, {51, 51}, {52, 53}, {55, 56}, {63, 64}, {64, 52}};
    for (auto [position, slot] : cases) EXPECT_EQ(GAME::completionSlot(position), slot) << position;
}

TEST_F(PlayOrder, ARunWithNoNextPictureLeavesForThePictureListAFifthOfASecondLater) {
    markDone(20, 25);
    playPicture(25);
    game().gotoNextImage();
    app.wait(0.15f);
    EXPECT_TRUE(isShown(game().gameUI));
    app.wait(0.4f);
    EXPECT_TRUE(isShown(game().thumbNails));
    EXPECT_FALSE(isShown(game().gameUI));
}

TEST_F(PlayOrder, PicturesBeyondTheSceneAreLoadedOnDemandOneAtATime) {
    game().playImage(30);
    EXPECT_EQ(app.resources().held(), std::set<std::string>{"images/image31"});
    EXPECT_EQ(game().sourceImages[30], "images/image31");
    game().playImage(40);
    EXPECT_EQ(app.resources().held(), std::set<std::string>{"images/image41"});
    // Loading picture 40 released picture 30, and its entry is cleared along with it.
    EXPECT_TRUE(game().sourceImages[30].empty());
    // Pictures of the scene itself load nothing.
    game().playImage(3);
    EXPECT_EQ(app.resources().held(), std::set<std::string>{"images/image41"});
}

TEST_F(PlayOrder, StartingWithNoTriesShowsTheNoTriesPopupInstead) {
    game().totalAttempts = 0;
    game().playImage(5);
    EXPECT_TRUE(isShown(game().noTriesLeft));
    // Longer than the quarter second a fade takes to reach black, so a picture that had started
    // after all would be showing by now.
    app.wait(0.6f);
    EXPECT_FALSE(isShown(game().gameUI));
}

TEST_F(PlayOrder, ManCityPicturesZoomCloserOnlyWithSound) {
    struct Case {
        int picture;
        bool sound;
        float zoomOutMin;
    };
    for (const Case c : {Case{57, true, 0.8f}, Case{54, true, 1.0f}, Case{57, false, 1.5f}, Case{30, true, 1.5f}}) {
        // Set before playImage(), which picks the zoom limit during the call; no frame runs before
        // the check.
        game().soundOn = c.sound;
        game().playImage(c.picture);
        EXPECT_FLOAT_EQ(game().zoomOutMin, c.zoomOutMin) << c.picture << (c.sound ? " with sound" : " silent");
    }
}

TEST_F(PlayOrder, TheFadeSwitchesAtBlackAndStartsEachPacksMusic) {
    struct Case {
        int picture;
        const char* music;  // nullptr: none from the fade
    };
    for (const Case c : {Case{3, "music"}, Case{55, nullptr}, Case{60, "fidomusic"}}) {
        // Silences what the previous case started, so that a source found playing was started by
        // this fade.
        for (auto* s : {game().music, game().fidomusic, game().menumusic, game().manCityAmbientCrowd}) s->stop();
        game().playImage(c.picture);
        // Black after a quarter of a second (15 frames); the picture is set up then.
        app.frame(14);
        EXPECT_NE(game().problemNum, c.picture);
        app.frame(1);
        EXPECT_EQ(game().problemNum, c.picture);
        // The null test comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(game().music->isPlaying(), c.music && std::string(c.music) == "music") << c.picture;
        EXPECT_EQ(game().fidomusic->isPlaying(), c.music && std::string(c.music) == "fidomusic") << c.picture;
        if (c.music) {
            EXPECT_FLOAT_EQ(object(c.music).get<platform::AudioSource>()->volume, 0.3f);
        }
        app.wait(0.5f);
    }
}

// Picture 52 closes the last section at position 64: its list button starts it.
TEST_F(PlayOrder, TheLastPositionsListButtonStartsPictureFiftyTwo) {
    const platform::Button* button = object("thumbnailImages[64]").get<platform::Button>();
    ASSERT_NE(button, nullptr);
    // The button carries both numbers: the position is set first, then the picture at that
    // position is started.
    EXPECT_EQ(button->actionNames, (std::vector<std::string>{"GAME.setOrderedImage 64", "GAME.playImage 52"}));
    EXPECT_EQ(game().imageOrder.at(64), 52);
}

// Every play position is played through by taps where the player sees each object: dragged into
// view when it lies off the screen, under the play bar or the mascot, then tapped.
TEST_F(PlayOrder, EveryPositionIsPlayedThroughByTapsOnObjectsInView) {
    app.prefs().SetBool("tutdone", true);
    app.prefs().SetBool("tuttriesdone", true);
    const float w = float(engine().screen.width), h = float(engine().screen.height);
    for (size_t position = 0; position < game().imageOrder.size(); ++position) {
        SCOPED_TRACE("play position " + std::to_string(position));
        playPicture(int(position));
        game().totalAttempts = 7;
        for (const auto& at : objectPositions()) {
            app.bringIntoView(at.x, at.y);
            // Computed after bringIntoView(), which may have moved the camera.
            const platform::Vec3 s = screenOf(at);
            // The top 70 of 750 reference pixels are excluded, since taps there do not reach the
            // picture; on a screen 1500 high that is 140 pixels.
            EXPECT_TRUE(s.x > 0 && s.x < w && s.y > 0 && s.y < h - 70 * h / 750) << "at " << at.x << ", " << at.y;
            app.tapWorld(at.x, at.y);
            // Gives the find time to be counted before the next tap.
            app.wait(3.5f);
        }
        EXPECT_EQ(game().found, game().totalToFind);
        EXPECT_EQ(game().done[size_t(GAME::completionSlot(int(position)))], 1);
        // A completed section's reward popup is closed as a player closes it.
        if (shown("src")) {
            object("srcClose").get<platform::Button>()->click();
            app.wait(1);
        }
    }
}
