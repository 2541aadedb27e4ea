/*
 * Checks when the prompt that asks for a rating appears and what each answer leads to. Completing
 * a picture for the first time raises totalImagesCompleted, but the prompt comes only when the
 * player leaves the completion popup, once the count has reached showRateUsCount. Showing it sets
 * the count back to 0 and the threshold to 6. The tests write the count directly to avoid playing
 * many pictures. An answer is kept in rateUsShown and in the "RateUsComplete" preference.
 */
#include <gtest/gtest.h>

#include "prefs/PlayerPrefs.h"
#include "ui/MenuFixture.h"
#include "ui/OutsidePages.h"

namespace {

class RateUsPrompt : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        app.prefs().SetBool("tuttriesdone", true);
        enterMainMenu();
        openPictureList();
    }
    // Plays a picture to its end: every object found, the picture-complete popup open.
    void completePicture(int playPosition) {
        playPicture(playPosition);
        // Positions are copied before the first tap, so the loop does not depend on scene objects
        // that finding one may change.
        std::vector<platform::Vec3> objects;
        for (auto* s : engine().scene.findWithTag("Solution")) objects.push_back(s->position());
        for (const auto& at : objects) {
            app.tapWorld(at.x, at.y);
            // Leaves time for what follows a find before the next tap.
            app.wait(3.5f);
        }
        // The ASSERT ends only this helper; the calling test goes on after the failure.
        ASSERT_TRUE(shown("congrats")) << "picture at play position " << playPosition << " not completed";
    }
    int designEvents(const std::string& name) {
        int n = 0;
        // The empty defaults make an event without a type or name simply not match.
        for (const auto& e : app.record().ofKind("analytics"))
            if (e.value("type", "") == "design" && e.value("name", "") == name) ++n;
        return n;
    }
    bool storeOpened() {
        // Searches everything opened since the test began, so it stays true once the store has
        // been opened.
        const auto& opened = app.device().opened;
        return std::find(opened.begin(), opened.end(), outsideAddress(OutsidePage::GameStore)) != opened.end();
    }
    // Brings the prompt up on the way to the next picture, as the third first completion does.
    void promptOnTheWayOn() {
        // One short of the first threshold: completing picture 1 makes it 3.
        game().totalImagesCompleted = 2;
        completePicture(1);
        press("congratsNextButton");
        ASSERT_TRUE(shown("rateUsPopup"));
    }
};

}  // namespace

TEST_F(RateUsPrompt, ComesAfterTheThirdFirstCompletionThenAfterEverySixth) {
    game().totalImagesCompleted = 2;
    completePicture(1);
    EXPECT_EQ(game().totalImagesCompleted, 3);
    press("congratsNextButton");
    EXPECT_TRUE(shown("rateUsPopup"));
    EXPECT_EQ(game().totalImagesCompleted, 0);
    EXPECT_EQ(game().showRateUsCount, 6);
    press("rateUsLaterButton");
    EXPECT_FALSE(shown("rateUsPopup"));
    EXPECT_FALSE(game().rateUsShown);

    // Five more first completions: no prompt; the sixth brings it back.
    game().totalImagesCompleted = 4;
    // Starting from 4 stands in for four completions. Picture 2 makes 5, still under 6, and
    // picture 3 makes 6, which brings the prompt.
    completePicture(2);
    press("congratsNextButton");
    EXPECT_FALSE(shown("rateUsPopup"));
    completePicture(3);
    EXPECT_EQ(game().totalImagesCompleted, 6);
    press("congratsNextButton");
    EXPECT_TRUE(shown("rateUsPopup"));
}

TEST_F(RateUsPrompt, ReplayingADonePictureDoesNotCountTowardsIt) {
    // The first completion makes 2 and the replay must leave it there; a counted replay would make
    // 3 and bring the prompt up.
    game().totalImagesCompleted = 1;
    completePicture(1);
    press("congratsBackButton");
    app.wait(0.6f);
    completePicture(1);
    EXPECT_EQ(game().totalImagesCompleted, 2);
    press("congratsNextButton");
    EXPECT_FALSE(shown("rateUsPopup"));
}

namespace {
// One answer and the state it must leave, which is checked right after the press and, for the two
// kept values, again after a restart.
struct ChoiceCase {
    const char* what;
    const char* button;
    bool rateUsShown;
    int rateUsComplete;
    bool storeOpened;
};
class RateUsChoice : public RateUsPrompt, public ::testing::WithParamInterface<ChoiceCase> {};
}  // namespace

TEST_P(RateUsChoice, IsKeptClosesThePromptAndGoesOnToTheNextPicture) {
    const ChoiceCase& c = GetParam();
    promptOnTheWayOn();
    press(c.button);

    EXPECT_FALSE(shown("rateUsPopup"));
    EXPECT_EQ(game().rateUsShown, c.rateUsShown);
    EXPECT_EQ(app.prefs().GetInt("RateUsComplete"), c.rateUsComplete);
    EXPECT_EQ(storeOpened(), c.storeOpened);
    // The analytics event goes with opening the store, so the other two answers must send none.
    EXPECT_EQ(designEvents("RateUs"), c.storeOpened ? 1 : 0);
    app.wait(0.6f);
    // The run of the first two pictures goes back to its first one, still to do.
    EXPECT_EQ(game().orderedImage, 0);
    // The picture on screen must be the one the run's order names at that place, not merely any
    // picture.
    EXPECT_EQ(game().problemNum, game().imageOrder[0]);
    EXPECT_TRUE(shown("findWhatPopup"));

    app.restart();
    EXPECT_EQ(app.game().rateUsShown, c.rateUsShown);
    EXPECT_EQ(app.prefs().GetInt("RateUsComplete"), c.rateUsComplete);
}

// "Never" is kept exactly as "Rate" is, but opens no store. "Later" leaves both values unset, so
// the player can be asked again.
INSTANTIATE_TEST_SUITE_P(Choices, RateUsChoice,
                         ::testing::Values(ChoiceCase{"Rate", "rateUsRateButton", true, 1, true},
                                           ChoiceCase{"Never", "rateUsNeverButton", true, 1, false},
                                           ChoiceCase{"Later", "rateUsLaterButton", false, 0, false}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(RateUsPrompt, AnsweredOnTheWayBackToTheListLeavesThePlayerOnTheList) {
    for (const char* choice : {"rateUsRateButton", "rateUsNeverButton", "rateUsLaterButton"}) {
        SCOPED_TRACE(choice);
        // All three answers run in one game, so what the last round left is undone here. An
        // answered prompt would not return, the threshold has risen to 6, and a picture already
        // done would not count. With the slot cleared, picture 1 takes the count from 2 to 3
        // again.
        game().rateUsShown = false;
        game().totalImagesCompleted = 2;
        game().showRateUsCount = 3;
        game().done[game().completionSlot(1)] = 0;
        completePicture(1);
        press("congratsBackButton");
        ASSERT_TRUE(shown("rateUsPopup"));
        app.wait(0.6f);
        ASSERT_TRUE(shown("thumbNails"));
        press(choice);
        // A next picture that started late would show up within this wait.
        app.wait(0.6f);
        EXPECT_TRUE(shown("thumbNails"));
        EXPECT_FALSE(shown("gameUI"));
        EXPECT_FALSE(shown("rateUsPopup"));
    }
}

TEST_F(RateUsPrompt, ItsOwnControlShowsItOnlyUntilThePlayerAnswered) {
    // The prompt is reached here through the settings, so no picture has to be completed.
    press("mainMenuSettingsButton");
    press("rateUsAgainButton");
    EXPECT_TRUE(shown("rateUsPopup"));
    press("rateUsLaterButton");
    press("rateUsAgainButton");
    EXPECT_TRUE(shown("rateUsPopup")) << "asked to be reminded";
    // Unlike "Later" above, this answer is final: the same control must no longer bring the prompt
    // up.
    press("rateUsNeverButton");
    EXPECT_FALSE(shown("rateUsPopup"));
    press("rateUsAgainButton");
    EXPECT_FALSE(shown("rateUsPopup"));
}
