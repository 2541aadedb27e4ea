/*
 * Puts a theme on and sells those that cost coins. buySkinPack moves the row mark, decides whether
 * coins are due and hands the index to setTheme, which saves it as "currentSkin" and swaps the
 * pencil and magnifier pictures. Ownership is kept in the prefs under "skin" plus the index, and
 * both the price badges and the purchase read it through themeOwned.
 */
#include <string>

#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "prefs/PlayerPrefs.h"
#include "progress/ThemeRows.h"
#include "ui/PurchaseEffectControl.h"

namespace {
constexpr int kThemePrice = 40;
constexpr int kLastShopTheme = 9;
// Rows from this one on are the packs' themes, which carry no price badge.
constexpr int kFirstPackTheme = 6;
// The magic theme is owned from the start.
constexpr int kGiftedTheme = 3;

bool themeOwned(const GAME& game, int k) { return k == kGiftedTheme || game.prefs->GetInt("skin" + std::to_string(k)) >= 1; }

void selectThemeRow(GAME& game, int k) {
    if (k >= 0 && size_t(k) < game.skinPackHighlights.size()) setShown(game.skinPackHighlights[size_t(k)], true);
}
}  // namespace

void showThemePrices(GAME& game) {
    // The first theme is every player's from the start, so it is never priced.
    for (size_t k = 0; k < game.skinPackCosts.size(); ++k)
        setShown(game.skinPackCosts[k], k > 0 && int(k) < kFirstPackTheme && !themeOwned(game, int(k)));
}

void GAME::setTheme(int v) {
    // All four lists must hold the index before anything changes, because the code below indexes
    // them directly.
    for (const auto* sprites : {&pencilTypesUI, &pencilTypesGameWhole, &pencilTypesGame, &magTypes})
        if (!checkIndex("setTheme", v, sprites->size())) return;
    const size_t theme = size_t(v);
    prefs->SetInt("currentSkin", v);
    themeNum = v;
    for (size_t i = 0; i < uiPencilIcons.size(); ++i)
        if (uiPencilIcons[i]) uiPencilIcons[i]->sprite = i <= 3 ? pencilTypesUI[theme] : pencilTypesGameWhole[theme];
    // All three are hidden first so that one is left: themes 6 and 10 show the second, 9 the
    // third, the rest the first.
    setShown(magGlassInGame, false);
    setShown(magGlassInGame2, false);
    setShown(magGlassInGame3, false);
    setShown(v == 6 || v == 10 ? magGlassInGame2 : v == 9 ? magGlassInGame3 : magGlassInGame, true);
    if (magGlassInGame) magGlassInGame->sprite = magTypes[theme];
    if (magGlassInGame2) magGlassInGame2->sprite = magTypes[theme];
    if (pencilInGameImage) pencilInGameImage->mainTexture = pencilTypesGame[theme];
}

void GAME::buySkinPack(int s) {
    if (s > kLastShopTheme) return;
    if (!checkIndex("buySkinPack", s, skinPackHighlights.size())) return;
    for (auto* mark : skinPackHighlights) setShown(mark, false);
    showThemePrices(*this);
    engine().log().info("Buy skin pack " + std::to_string(s));
    // Only a theme not yet owned among 1, 2, 4 and 5 gets past here to the payment.
    if (s == 0 || themeOwned(*this, s) || s >= kFirstPackTheme) {
        selectThemeRow(*this, s);
        setTheme(s);
        return;
    }
    if (!spendCoins(kThemePrice)) {
        // The marks were all cleared above, so a failed payment puts the mark back on the theme in
        // use.
        selectThemeRow(*this, prefs->GetInt("currentSkin"));
        return;
    }
    prefs->SetInt("skin" + std::to_string(s), 1);
    selectThemeRow(*this, s);
    // The badges were refreshed before ownership was written, so this one is hidden separately.
    if (size_t(s) < skinPackCosts.size()) setShown(skinPackCosts[size_t(s)], false);
    if (size_t(s) < skinPurchaseEffects.size()) flashPurchase(skinPurchaseEffects[size_t(s)]);
    setTheme(s);
    saveGame();
    reportCoinSink(kThemePrice, "skins", "skins" + std::to_string(playNumber()));
}
