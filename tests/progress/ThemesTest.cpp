/*
 * Tests choosing, buying and refusing themes in the shop. A press on a theme row either applies an
 * owned theme, takes its price and applies it, or leaves the old theme in use. The current theme
 * and the purchased ones are saved separately, so a restart must restore both. The tests start
 * with theme 0 and 30 coins unless they set another balance.
 */
#include <gtest/gtest.h>

#include "progress/ProgressFixture.h"
#include "ui/PurchaseEffectControl.h"

namespace {

class Themes : public ProgressFixture {
protected:
    std::string row(const char* list, int k) { return std::string(list) + "[" + std::to_string(k) + "]"; }
    // Returns -1 when no row is marked. With several marks it reports a failure and returns the
    // last one, so callers can compare a single number.
    int selectedRow() {
        int selected = -1;
        for (int k = 0; k < 10; ++k)
            if (shown(row("skinPackHighlights", k))) {
                EXPECT_EQ(selected, -1) << "one selection mark at a time";
                selected = k;
            }
        return selected;
    }
};

}  // namespace

TEST_F(Themes, AnOwnedOrPackThemeIsChosenWithoutCoins) {
    struct Case {
        int theme;
        const char* magnifier;
    };
    // Theme 0 is in use at the start, so 3 comes first to make the later press on 0 a real change.
    // Ending on 8 after 9 shows that the first magnifier comes back once another has replaced it.
    for (const Case c : {Case{3, "magGlassInGame"}, Case{0, "magGlassInGame"}, Case{6, "magGlassInGame2"},
                         Case{9, "magGlassInGame3"}, Case{8, "magGlassInGame"}}) {
        SCOPED_TRACE(c.theme);
        press("shopTheme" + std::to_string(c.theme));
        EXPECT_EQ(game().coins, 30);
        EXPECT_EQ(game().themeNum, c.theme);
        EXPECT_EQ(app.prefs().GetInt("currentSkin"), c.theme);
        EXPECT_EQ(selectedRow(), c.theme);
        for (const char* m : {"magGlassInGame", "magGlassInGame2", "magGlassInGame3"})
            EXPECT_EQ(shown(m), std::string(m) == c.magnifier) << m;
        const std::string n = std::to_string(c.theme);
        EXPECT_EQ(game().pencilInGameImage->mainTexture, "themes/pencil-game-" + n);
        EXPECT_EQ(object("uiPencilIcons[0]").get<platform::Image>()->sprite, "themes/pencil-ui-" + n);
        if (c.theme != 9) {
            EXPECT_EQ(game().magGlassInGame->sprite, "themes/magnifier-" + n);
        }
    }
}

TEST_F(Themes, AThemeBoughtOnceIsOwnedForGood) {
    // Exactly the price, so the purchase leaves 0. A second charge could then not be paid, and the
    // later press would fail to bring theme 2 back.
    game().coins = 40;
    press("shopTheme2");
    EXPECT_EQ(game().coins, 0);
    EXPECT_EQ(game().themeNum, 2);
    EXPECT_EQ(app.prefs().GetInt("skin2"), 1);
    EXPECT_FALSE(shown("skinPackCosts[2]"));
    EXPECT_TRUE(object("skinPurchaseEffects[2]").get<PurchaseEffectControl>()->active);
    const auto sinks = analytics("resource");
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0]["amount"], 40.0);
    EXPECT_EQ(sinks[0]["itemType"], "skins");
    // The reported id is not the theme number: theme 2 is sent as skins1.
    EXPECT_EQ(sinks[0]["itemId"], "skins1");

    app.restart();
    EXPECT_EQ(game().themeNum, 2) << "the theme in use survives the restart";
    EXPECT_EQ(selectedRow(), 2);
    // Moving to theme 0 first makes the next press a real switch back to theme 2 and not a press
    // on the theme already in use.
    press("shopTheme0");
    press("shopTheme2");
    EXPECT_EQ(game().coins, 0) << "owned: no second charge";
    EXPECT_EQ(game().themeNum, 2);
}

TEST_F(Themes, AThemeThatCostsMoreThanTheBalanceIsRefused) {
    // Choosing an owned theme other than the default means that the refusal must restore 3;
    // falling back to 0 would be noticed. The balance of 39 is one coin short of the price.
    press("shopTheme3");
    game().coins = 39;
    press("shopTheme2");
    EXPECT_TRUE(shown("notEnoughCoins"));
    EXPECT_EQ(game().coins, 39);
    EXPECT_EQ(game().themeNum, 3);
    EXPECT_EQ(selectedRow(), 3) << "the mark goes back to the theme in use";
    EXPECT_TRUE(analytics("resource").empty());
}

TEST_F(Themes, TheShopShowsThePriceOfEveryThemeNotYetOwned) {
    // The fixture may have rebuilt the layout already, so the test compares the growth: opening
    // the shop must add exactly one rebuild.
    const int rebuilds = game().shopRectTransformRoot->layoutRebuilds;
    game().activateShop(1);
    EXPECT_TRUE(shown("shop"));
    EXPECT_EQ(game().shopRectTransformRoot->layoutRebuilds, rebuilds + 1);
    EXPECT_TRUE(game().shopScrollRect->enabled);
    EXPECT_FLOAT_EQ(game().shopScroll->anchoredPosition.y, -340);
    // The delay is stored as a moment on the app clock, 0.2 s from now, not as a duration.
    EXPECT_FLOAT_EQ(game().startDelay, now() + 0.2f);
    // Theme 0, every player's from the start, and theme 3, given, show no price.
    const bool priced[10] = {false, true, true, false, true, true, false, false, false, false};
    // Themes 1, 2, 4 and 5 carry a price; 6 to 9 show none, like 0 and 3.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(shown(row("skinPackCosts", k)), priced[k]) << k;
    press("shopClose");
    EXPECT_FALSE(shown("shop"));
}

TEST_F(Themes, BadThemeNumbersChangeNothing) {
    // Theme numbers run from 0 to 9, so 10 is the first past the end. The unchanged theme and
    // balance show that neither call bought or applied anything.
    game().buySkinPack(10);
    game().buySkinPack(-2);
    game().setTheme(42);
    EXPECT_EQ(game().themeNum, 0);
    EXPECT_EQ(game().coins, 30);
    EXPECT_TRUE(logged("setTheme: index 42 is out of range (0 to 9); nothing done"));
}
