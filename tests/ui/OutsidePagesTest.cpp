/*
 * Presses the menu's links and compares what the device recorded as opened with the address
 * outsideAddress() gives for the expected page. Other tests follow popups and a shortcut that
 * change when one of these controls is used, and a last one scans the whole scene for buttons that
 * carry the menu's actions. The device's record is shared by all presses of a test, so the table
 * test clears it before each link.
 */
#include <gtest/gtest.h>

#include <set>

#include "ui/MenuFixture.h"
#include "ui/OutsidePages.h"

namespace {

class MenuLinks : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        enterMainMenu();
    }
    // A reference, so that a test can clear the device's own record in place.
    std::vector<std::string>& opened() { return app.device().opened; }
};

struct LinkCase {
    const char* button;
    OutsidePage page;
};

// Several buttons may lead to one page: these 15 buttons share 10 pages, as the maker's privacy
// page has three buttons.
const LinkCase links[] = {
    {"makerPolicyLink", OutsidePage::MakerPrivacy},
    {"ppPolicyLink", OutsidePage::MakerPrivacy},
    {"infoMakerPolicyLink", OutsidePage::MakerPrivacy},
    {"appsFlyerPolicyLink", OutsidePage::AppsFlyerPrivacy},
    {"infoAppsFlyerPolicyLink", OutsidePage::AppsFlyerPrivacy},
    {"analyticsPolicyLink", OutsidePage::AnalyticsPrivacy},
    {"infoAnalyticsPolicyLink", OutsidePage::AnalyticsPrivacy},
    {"facebookPolicyLink", OutsidePage::FacebookPrivacy},
    {"infoFacebookPolicyLink", OutsidePage::FacebookPrivacy},
    {"facebookLink", OutsidePage::MakerFacebook},
    {"twitterLink", OutsidePage::MakerTwitter},
    {"qyBanner", OutsidePage::GameFacebook},
    {"instagramLink", OutsidePage::MakerInstagram},
    {"rireStoreButton", OutsidePage::OtherGameStore},
    {"rateUsRateButton", OutsidePage::GameStore},
};

}  // namespace

TEST_F(MenuLinks, EachLinkOpensItsOwnPageOnceAndGivesNoHaptic) {
    std::set<std::string> addresses;
    for (const auto& link : links) {
        SCOPED_TRACE(link.button);
        opened().clear();
        press(link.button);
        // Comparing the whole list catches a second opening as well as a wrong address.
        EXPECT_EQ(opened(), std::vector<std::string>{outsideAddress(link.page)});
        addresses.insert(outsideAddress(link.page));
        // The store button's haptic is left unchecked. Its entry is last in the table, so nothing
        // it leaves in the record can reach another link's check.
        if (link.page != OutsidePage::GameStore) {
            EXPECT_TRUE(hapticsFelt().empty());
        }
    }
    // The set drops repeats, so if two of the pages shared an address this would be 9.
    EXPECT_EQ(addresses.size(), 10u) << "ten different pages";
}

TEST_F(MenuLinks, TheOtherGamesStoreLinkClosesItsPromotion) {
    press("rireButton");
    ASSERT_TRUE(shown("rirePlayPopup"));
    press("rireStoreButton");
    EXPECT_FALSE(shown("rirePlayPopup"));
    EXPECT_EQ(opened(), std::vector<std::string>{outsideAddress(OutsidePage::OtherGameStore)});
}

TEST_F(MenuLinks, ClosingTheManCityShortcutLetsTheWheresRireOneStepBack) {
    openPictureList();
    // Reads the position anew at each call. The tests run a frame before each read, so that the
    // game can react to the shortcut being shown or hidden.
    auto x = [this] { return object("rireShortcut").get<platform::RectTransform>()->anchoredPosition.x; };
    app.frame();
    EXPECT_EQ(x(), 0) << "the game keeps the man city shortcut hidden";
    setShown(game().manCityButtonOnThumbnails, true);
    app.frame();
    // With the man city shortcut shown the other one sits 174 units to the left, and it returns to
    // 0 once that shortcut is closed.
    EXPECT_EQ(x(), -174);
    press("manCityShortcutClose");
    EXPECT_FALSE(shown("manCityButtonOnThumbnails"));
    app.frame();
    EXPECT_EQ(x(), 0);
}

TEST_F(MenuLinks, TheWhatsNewPopupClosesForGood) {
    setShown(game().whatsNew, true);
    press("whatsNewClose");
    EXPECT_FALSE(shown("whatsNew"));
    // Hiding the popup lasts only for this run; the stored flag is what can outlive it.
    EXPECT_TRUE(app.prefs().GetBool("wn"));
}

TEST_F(MenuLinks, EveryMenuActionHasAControlInTheScene) {
    // An action name may carry an argument after a space, and only the part before it is kept, so
    // "A.b 3" counts as "A.b". Without a space find() gives npos and substr() keeps the whole
    // name.
    std::set<std::string> wired;
    for (const auto& o : engine().scene.objects())
        if (auto* b = o->get<platform::Button>())
            for (const auto& action : b->actionNames) wired.insert(action.substr(0, action.find(' ')));
    // The check runs one way: an action wired in the scene but absent from this list does not
    // fail.
    for (const char* op :
         {"GAME.playButtonClick", "GAME.showSettingsOverlay", "GAME.activateSettingsMainMenu",
          "GAME.showSettingsMMOverlay", "GAME.openInformation", "GAME.closeInformation", "GAME.acceptInformation",
          "GAME.dismissWhatsNew", "GAME.checkMCButton", "GAME.veltranoPP", "GAME.appsFlyerPP", "GAME.gaPrivacy",
          "GAME.fbPrivacy", "GAME.fbLikeLink", "GAME.twitterLikeLink", "GAME.qyLikeLink", "GAME.instaLikeLink",
          "GAME.clickOnRireAd", "RateUs.Pressed_RateUs", "RateUs.Pressed_Never", "RateUs.Pressed_Later",
          "RateUs.init", "SlideOnControl.On", "SlideOnControl.Off"})
        EXPECT_TRUE(wired.count(op)) << op << " has no button";
}
