// The shop as a player meets it: reachable from the title screen and the picture list, its list
// starting at its first row, its hint packs in view when the game scrolls to them, and its totals
// reading the player's hints and tries.
#include <gtest/gtest.h>

#include "engine/UiLayout.h"
#include "ui/MenuFixture.h"

namespace {

class ShopList : public MenuFixture {
protected:
    // Whether a row lies wholly inside the shop's scrolled well now.
    bool inWell(const std::string& row) {
        platform::UiLayout layout;
        layout.compute(object("canvas"), engine().screen);
        const platform::UiRect* well = layout.rectOf(object("shopScrollRect"));
        const platform::UiRect* r = layout.rectOf(object(row));
        if (!well || !r) return false;
        platform::Vec3 c[4];
        r->corners(c);
        for (const platform::Vec3& p : c)
            if (!well->contains(p)) return false;
        return true;
    }
    void pressShown(const std::string& name) {
        ASSERT_TRUE(object(name).activeInHierarchy()) << name << " is not shown";
        press(name);
        app.frame();
    }
};

}  // namespace

TEST_F(ShopList, TheShopButtonsOpenItAtItsFirstRowWithTheTotalsFilledIn) {
    enterMainMenu();
    for (const char* button : {"mainMenuShopButton", "listShopButton"}) {
        SCOPED_TRACE(button);
        if (std::string(button) == "listShopButton") openPictureList(), app.wait(0.6f);
        game().totalHints = 4;
        pressShown(button);
        ASSERT_TRUE(shown("shop"));
        EXPECT_TRUE(inWell("shopTheme0"));
        EXPECT_FALSE(inWell("shopHints3"));
        EXPECT_EQ(text("shopHintsTotal"), "4");
        EXPECT_FALSE(text("shopTriesCost").empty());
        EXPECT_EQ(text("shopTriesCost"), text("triesText3"));
        pressShown("shopClose");
        EXPECT_FALSE(shown("shop"));
    }
}

TEST_F(ShopList, ShortOfHintsAndCoinsTheShopOpensOnItsHintPacks) {
    enterMainMenu();
    game().activateShop(1);
    game().scrollShopTo(1470);  // where the out-of-hints popup's shop button sends the player
    app.frame();
    for (const char* row : {"shopHints3", "shopHints6"}) EXPECT_TRUE(inWell(row)) << row;
    EXPECT_FALSE(inWell("shopTheme0"));
}
