// The picture list's pack tabs and the ways to a pack from the title screen bring the pack's
// pictures into view.
#include <gtest/gtest.h>

#include "engine/UiLayout.h"
#include "ui/MenuFixture.h"

namespace {

class PackTabs : public MenuFixture {
protected:
    // Whether a thumbnail lies wholly inside the list's visible area now.
    bool inView(int playPosition) {
        platform::UiLayout layout;
        layout.compute(object("canvas"), engine().screen);
        const platform::UiRect* view = layout.rectOf(object("thumbnailView"));
        const platform::UiRect* thumb = layout.rectOf(object("thumbnailImages[" + std::to_string(playPosition) + "]"));
        if (!view || !thumb) return false;
        platform::Vec3 c[4];
        thumb->corners(c);
        for (const platform::Vec3& p : c)
            if (!view->contains(p)) return false;
        return true;
    }
};

}  // namespace

TEST_F(PackTabs, APacksTabScrollsTheListToItsFirstPicture) {
    struct Case {
        const char* tab;
        int firstPosition;
    };
    enterMainMenu();
    openPictureList();
    app.wait(0.6f);
    ASSERT_TRUE(shown("thumbNails"));
    setShown(&object("toggle4"), true);  // the football pack's tab, as its saved purchase shows it
    for (const Case c : {Case{"toggle3", 34}, Case{"toggle4", 52}, Case{"toggle5", 58}}) {
        SCOPED_TRACE(c.tab);
        EXPECT_FALSE(inView(c.firstPosition));
        flip(c.tab, true);
        app.frame();
        EXPECT_TRUE(inView(c.firstPosition));
        // Back to the pictures' tab: the list stays where it is.
        flip("toggle1", true);
        app.frame();
        EXPECT_TRUE(inView(c.firstPosition));
        game().scrollThumbnailsTo(0);
    }
}

TEST_F(PackTabs, TheTitleScreensPackButtonsOpenTheListOnTheirPack) {
    struct Case {
        std::vector<const char*> presses;
        const char* tab;
        int firstPosition;
    };
    for (const Case& c : {Case{{"manCityTitleButton"}, "toggle4", 52}, Case{{"rireButton", "rirePlayButton"}, "toggle5", 58}}) {
        SCOPED_TRACE(c.tab);
        app.restart();
        enterMainMenu();
        setShown(&object("manCityTitleButton"), true);  // shown by the football pack's saved purchase
        app.wait(0.6f);
        ASSERT_TRUE(shown("mainMenu"));
        for (const char* name : c.presses) {
            ASSERT_TRUE(object(name).activeInHierarchy()) << name;
            press(name);
            app.frame();
        }
        app.wait(0.8f);
        EXPECT_TRUE(shown("thumbNails"));
        EXPECT_TRUE(object(c.tab).get<platform::Toggle>()->isOn);
        EXPECT_TRUE(inView(c.firstPosition));
    }
}

// A pack tab's "NEW" badge goes once the tab is shown, by the player or by the game, and stays gone
// when the list is checked again and after a restart; the badges of tabs not yet shown stay.
TEST_F(PackTabs, ANewBadgeGoesForGoodOnceItsTabIsShown) {
    struct Case {
        const char* tab;
        int badge;
        bool byPlayer;  // else the game picks the tab (a pack's way in from the title screen)
    };
    for (const Case c : {Case{"toggle3", 0, true}, Case{"toggle4", 1, true}, Case{"toggle5", 2, false}}) {
        SCOPED_TRACE(c.tab);
        app.restart();
        enterMainMenu();
        openPictureList();
        app.wait(0.6f);
        setShown(&object("toggle4"), true);  // the football pack's tab, as its saved purchase shows it
        game().checkNewTabs();
        const std::string badge = "newTabs[" + std::to_string(c.badge) + "]";
        ASSERT_TRUE(shown(badge));
        if (c.byPlayer)
            flip(c.tab, true);
        else
            game().selectTab(object(c.tab).get<platform::Toggle>());
        app.frame();
        EXPECT_FALSE(shown(badge));
        flip("toggle1", true);
        game().checkNewTabs();
        EXPECT_FALSE(shown(badge)) << "it came back once the tab was left";
        for (int k = c.badge + 1; k < 3; ++k)  // the tabs of the cases still to come
            EXPECT_TRUE(shown("newTabs[" + std::to_string(k) + "]")) << "badge " << k;
        app.restart();
        game().checkNewTabs();
        EXPECT_FALSE(shown(badge)) << "it came back after a restart";
    }
}
