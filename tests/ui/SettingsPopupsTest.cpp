/*
 * Checks the settings popup of the play screen and the separate one of the main menu. On the play
 * screen the settings button must do nothing while something else holds the screen. The
 * parameterised test sets up one such holder at a time, presses the button and expects neither a
 * change of the popup nor a haptic. The other tests cover the normal opening, the short delay
 * after closing, and the titles and quit button that depend on whether a picture is open.
 */
#include <gtest/gtest.h>

#include "core/Companions.h"
#include "ui/MenuFixture.h"

namespace {

// What may hold the play screen's settings button.
enum class Holder { SettingsOpen, FindWhatPopup, GameOver, CloseTapDelay, FindInfo, Shop, FoundPopup, Pencil, Tutorial };

// Serves both TEST_F and TEST_P tests; only the TEST_P one has a parameter and may call
// GetParam().
class PlayScreenSettings : public MenuFixture, public ::testing::WithParamInterface<Holder> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        enterMainMenu();
        openPictureList();
    }
    // Needs a picture on screen already, since several holders act on its objects or buttons.
    void hold(Holder h) {
        switch (h) {
            case Holder::SettingsOpen: press("settingsButton"); break;
            case Holder::FindWhatPopup: break;  // still open from the start of the picture
            case Holder::GameOver: game().gameOver = true; break;
            // The popup is not open here; pressing its close button is enough to start the delay.
            case Holder::CloseTapDelay: press("settingsClose"); break;
            case Holder::FindInfo: press("findInfoButton"); break;
            case Holder::Shop: setShown(game().shop, true); break;
            case Holder::FoundPopup: setShown(game().fip, true); break;
            case Holder::Pencil: {
                // front() needs at least one object with this tag, which the open picture
                // provides.
                const auto* solution = engine().scene.findWithTag("Solution").front();
                app.tapWorld(solution->position().x, solution->position().y);
                ASSERT_TRUE(game().pencil->active);
                break;
            }
            case Holder::Tutorial: game().initialTutorialActive = true; break;
        }
        // A frame lets the game take in the new state, and reading the haptics drops those made by
        // the setup.
        app.frame();
        hapticsFelt();
    }
};

std::string holderName(const ::testing::TestParamInfo<Holder>& info) {
    // Indexed by the enum's value, so the order must match Holder: Pencil is 7 and names[7] is
    // "Pencil". A holder added to the enum needs its name at the same place.
    static const char* const names[] = {"SettingsOpen", "FindWhatPopup", "GameOver", "CloseTapDelay", "FindInfo",
                                        "Shop",         "FoundPopup",    "Pencil",   "Tutorial"};
    return names[int(info.param)];
}

}  // namespace

TEST_F(PlayScreenSettings, TheSettingsButtonOpensThePopupWithTheSelectionHaptic) {
    playPicture(1);
    hapticsFelt();
    press("settingsButton");
    EXPECT_TRUE(shown("settingsPopup"));
    EXPECT_EQ(hapticsFelt(), selection());
    EXPECT_TRUE(shown("pauseQuitButton"));
}

TEST_P(PlayScreenSettings, TheSettingsButtonWaitsWhileSomethingHoldsThePlayScreen) {
    const Holder h = GetParam();
    // startPicture() leaves the find-what popup open, which is the holder wanted here; the other
    // holders need it out of the way.
    if (h == Holder::FindWhatPopup)
        startPicture(1);
    else
        playPicture(1);
    hold(h);
    // For SettingsOpen the popup is already up, so the check is that the press changes nothing,
    // not that the popup is hidden.
    const bool wasShown = shown("settingsPopup");
    press("settingsButton");
    EXPECT_EQ(shown("settingsPopup"), wasShown);
    EXPECT_TRUE(hapticsFelt().empty());
}

INSTANTIATE_TEST_SUITE_P(Holders, PlayScreenSettings,
                         ::testing::Values(Holder::SettingsOpen, Holder::FindWhatPopup, Holder::GameOver,
                                           Holder::CloseTapDelay, Holder::FindInfo, Holder::Shop, Holder::FoundPopup,
                                           Holder::Pencil, Holder::Tutorial),
                         holderName);

TEST_F(PlayScreenSettings, TheTapThatClosesSettingsHoldsTheButtonForAFifthOfASecond) {
    playPicture(1);
    press("settingsButton");
    press("settingsClose");
    EXPECT_FALSE(shown("settingsPopup"));
    app.wait(0.1f);
    press("settingsButton");
    EXPECT_FALSE(shown("settingsPopup"));
    // Now 0.25 seconds after closing, past the 0.2 second hold. The ignored press at 0.1 must not
    // restart the hold, or it would last until 0.3 and this press would fail.
    app.wait(0.15f);
    press("settingsButton");
    EXPECT_TRUE(shown("settingsPopup"));
}

namespace {
class MainMenuSettings : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        enterMainMenu();
    }
};
}  // namespace

TEST_F(MainMenuSettings, OptionsFromTheMainMenuHaveNoLevelAndNoQuitButtonUntilAPictureStarts) {
    press("mainMenuOptionsButton");
    EXPECT_TRUE(shown("settingsPopup"));
    EXPECT_EQ(text("levelTextPause"), "Options");
    EXPECT_EQ(text("levelTextPause2"), "Options");
    EXPECT_FALSE(shown("pauseQuitButton"));

    press("settingsClose");
    openPictureList();
    // Starting a picture must replace both "Options" titles and bring the quit button back.
    startPicture(1);
    EXPECT_EQ(text("levelTextPause"), text("levelText"));
    EXPECT_EQ(text("levelTextPause2"), text("levelText"));
    // Without this the two comparisons above would also pass if all three texts read "Options".
    EXPECT_NE(text("levelText"), "Options");
    EXPECT_TRUE(shown("pauseQuitButton"));
}

TEST_F(MainMenuSettings, TheMainMenusOwnSettingsOpenWithTheSelectionHaptic) {
    press("mainMenuSettingsButton");
    EXPECT_TRUE(shown("settingsPopupMainMenu"));
    // The two popups are separate objects, and this button must not open the play screen's one.
    EXPECT_FALSE(shown("settingsPopup"));
    EXPECT_EQ(hapticsFelt(), selection());
}
