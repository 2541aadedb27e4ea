#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "prefs/PlayerPrefs.h"
#include "support/PlayFixture.h"

namespace {

// Play position 6 has no dog hint or character tutorial.
constexpr int kWayOutPosition = 6;

class WaysOut : public PlayFixture {
protected:
    void press(const std::string& name) {
        auto* b = object(name).get<platform::Button>();
        ASSERT_NE(b, nullptr) << name << " has no button";
        b->click();
    }
    // Whether the player is back on the picture list with no level in play.
    void expectOnThePictureList() {
        EXPECT_TRUE(shown("thumbNails"));
        EXPECT_FALSE(shown("gameUI"));
        EXPECT_TRUE(game().gameOver);
        EXPECT_EQ(game().currentPlayingLevel, 0);
    }
};

}  // namespace

TEST_F(WaysOut, TheFirstRunTutorialPictureCannotBeLeftFromItsFindWhatPopup) {
    press("ppAcceptButton");
    app.wait(0.6f);
    ASSERT_TRUE(game().initialTutorialActive);
    ASSERT_TRUE(shown("findWhatPopup"));
    // Whatever the player presses on the popup, the tutorial picture stays.
    std::vector<platform::Button*> buttons;
    for (auto* child : object("findWhatPopup").children())
        if (auto* b = child->get<platform::Button>(); b && child->activeSelf()) buttons.push_back(b);
    ASSERT_FALSE(buttons.empty());
    for (auto* b : buttons) b->click();
    app.wait(0.6f);
    EXPECT_TRUE(shown("gameUI"));
    EXPECT_FALSE(shown("thumbNails"));
    EXPECT_EQ(game().problemNum, 4);
}

TEST_F(WaysOut, OnceTheFirstPictureIsDoneTheFindWhatPopupLeadsBackWithoutPaying) {
    app.prefs().SetBool("tutdone", true);
    startPicture(kWayOutPosition);
    const int coins = game().coins;
    ASSERT_TRUE(shown("fwQuit"));
    press("fwQuit");
    app.wait(0.6f);
    expectOnThePictureList();
    EXPECT_FALSE(shown("findWhatPopup"));
    EXPECT_EQ(game().coins, coins);
}

TEST_F(WaysOut, TheSettingsPopupOfThePlayScreenLeavesThePicture) {
    app.prefs().SetBool("tutdone", true);
    playPicture(kWayOutPosition);
    press("settingsButton");
    ASSERT_TRUE(shown("settingsPopup"));
    ASSERT_TRUE(shown("pauseQuitButton"));
    press("pauseQuitButton");
    app.wait(0.6f);
    expectOnThePictureList();
    EXPECT_FALSE(shown("settingsPopup"));
}

// The picture-complete popup's Pictures button leaves for the list with the popup closed, so the
// list can be used.
TEST_F(WaysOut, ThePictureCompletePopupsPicturesButtonLeavesWithThePopupClosed) {
    app.prefs().SetBool("tutdone", true);
    app.prefs().SetBool("tuttriesdone", true);
    playPicture(kWayOutPosition);
    for (const platform::Vec3& at : objectPositions()) {
        app.tapWorld(at.x, at.y);
        app.wait(3.5f);
    }
    ASSERT_TRUE(shown("congrats"));
    press("congratsBackButton");
    app.wait(1);
    expectOnThePictureList();
    for (const char* popup : {"congrats", "congrats2", "congratsManCity"})
        EXPECT_FALSE(object(popup).activeInHierarchy()) << popup;
}
