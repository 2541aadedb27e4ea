#include "progress/ExtraPacks.h"

#include "core/GAME.h"

void showExtraPacks(GAME& g) {
    setShown(g.dogSection, true);
    setShown(g.dogSkin, true);
    setShown(g.snackSection, true);
    setShown(g.snackSkin, true);
    setShown(g.rireSection, true);
    setShown(g.animalmagicSection, true);
    // A row added to the shop list while it scrolls would make it jump; hold it still for the rebuild.
    if (g.shopScrollRect) g.shopScrollRect->enabled = false;
    setShown(g.animalmagicSkin, true);
    if (g.shopRectTransformRoot) g.shopRectTransformRoot->rebuildLayout();
    if (g.shopScrollRect) g.shopScrollRect->enabled = true;
    if (g.manCityScroll) g.manCityScroll->sizeDelta.y = 1200;
    setShown(g.manCitySection, true);
    setShown(g.manCitySkin, true);
    setShown(g.toggle4, true);
    setShown(g.manCityTitleButton, true);
    setShown(g.manCityButtonOnThumbnails, false);
    setShown(g.aboutText, true);
    setShown(g.aboutText2, false);
}
