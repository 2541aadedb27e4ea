/*
 * Follows a new player through the privacy notice "pp" and the information popup behind it, and
 * checks where each way out leads. The notice is up as soon as the game starts, so the tests press
 * its buttons without going to the main menu first. Acceptance sets ppread, which must survive a
 * restart.
 */
#include <gtest/gtest.h>

#include "ui/MenuFixture.h"

namespace {
class PrivacyScreens : public MenuFixture {};
}  // namespace

TEST_F(PrivacyScreens, BeforeAcceptanceTheInformationPopupLeadsBackToTheNotice) {
    ASSERT_TRUE(shown("pp")) << "a new player meets the notice first";
    press("ppMoreButton");
    EXPECT_TRUE(shown("info"));
    EXPECT_FALSE(shown("pp"));
    EXPECT_EQ(hapticsFelt(), selection());

    press("infoCloseButton");
    EXPECT_FALSE(shown("info"));
    EXPECT_TRUE(shown("pp"));
    EXPECT_EQ(hapticsFelt(), selection());
    EXPECT_FALSE(game().ppread);
}

TEST_F(PrivacyScreens, AcceptingFromTheInformationPopupAcceptsTheNotice) {
    // With this flag set, accepting is expected to end on the main menu.
    app.prefs().SetBool("tutdone", true);
    press("ppMoreButton");
    // Drops the haptic of the press above, so the later check sees the accept button's alone.
    hapticsFelt();
    press("infoAcceptButton");
    EXPECT_FALSE(shown("info"));
    EXPECT_FALSE(shown("pp"));
    EXPECT_TRUE(game().ppread);
    EXPECT_TRUE(shown("mainMenu"));
    EXPECT_EQ(hapticsFelt(), selection());

    // The details stay reachable from the settings; closing them no longer brings the notice back.
    press("mainMenuSettingsButton");
    press("settingsInfoButton");
    EXPECT_TRUE(shown("info"));
    press("infoCloseButton");
    EXPECT_FALSE(shown("info"));
    EXPECT_FALSE(shown("pp"));
}

TEST_F(PrivacyScreens, TheAcceptanceOutlivesARestart) {
    app.prefs().SetBool("tutdone", true);
    press("ppAcceptButton");
    app.restart();
    EXPECT_TRUE(app.game().ppread);
    EXPECT_FALSE(app.game().pp->activeSelf());
}
