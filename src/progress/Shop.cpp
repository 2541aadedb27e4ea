#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "progress/ThemeRows.h"

namespace {
// Scroll position of the shop's hint packs; the packs' theme rows above them push them down.
constexpr float kHintPacks = 1470;
}  // namespace

void GAME::activateShop(int on) {
    if (initialTutorialActive) return;
    engine().log().info("Activate shop");
    scrollShopTo(0);
    startDelay = now() + 0.2f;
    setShown(shop, on == 1);
    setShown(notEnoughCoins, false);
    showThemePrices(*this);
    // Rebuilt at once with scrolling held, so that the list does not jump under the player's finger.
    if (shopScrollRect) shopScrollRect->enabled = false;
    if (shopRectTransformRoot) shopRectTransformRoot->rebuildLayout();
    if (shopScrollRect) shopScrollRect->enabled = true;
}

void GAME::scrollShopTo(float y) {
    if (y >= kHintPacks) {
        const bool dog = isShown(dogSkin), snack = isShown(snackSkin), magic = isShown(animalmagicSkin),
                   manCity = isShown(manCitySkin);
        if (dog && snack && magic && manCity)
            y += 400;
        else if (dog || snack || magic || manCity)
            y += 200;
    }
    if (shopScroll) shopScroll->anchoredPosition.y = y - 340;
}
