/*
 * Registers GAME's progress, picture-list, theme and shop methods under text names, so that they
 * can be run as operations.
 */
#include "core/GAME.h"
#include "core/GameOperations.h"

void registerProgressOperations(scene::Operations& ops) {
    using scene::Args;
    const GameOps op{ops};
    op("saveGame", &GAME::saveGame);
    op("testSectionUnlocks", &GAME::testSectionUnlocks);
    // The lambda hands the first argument on as it is; unlockSection, like unlockLevel and
    // newTabSeen, tests the index itself before using it as a subscript.
    op("unlockSection", [](GAME& g, const Args& a) { g.unlockSection(a.integer(0)); });
    op("initThumbnails", &GAME::initThumbnails);
    op("unlockLevel", [](GAME& g, const Args& a) { g.unlockLevel(a.integer(0)); });
    op("checkNewTabs", &GAME::checkNewTabs);
    op("newTabSeen", [](GAME& g, const Args& a) { g.newTabSeen(a.integer(0)); });
    op("scrollThumbnailsTo", [](GAME& g, const Args& a) { g.scrollThumbnailsTo(a.number(0)); });
    op("setTheme", [](GAME& g, const Args& a) { g.setTheme(a.integer(0)); });
    op("buySkinPack", [](GAME& g, const Args& a) { g.buySkinPack(a.integer(0)); });
    op("activateShop", [](GAME& g, const Args& a) { g.activateShop(a.integer(0)); });
    op("scrollShopTo", [](GAME& g, const Args& a) { g.scrollShopTo(a.number(0)); });
    op("testShowCompleted", &GAME::testShowCompleted);
    op("setFreeAdTimer", &GAME::setFreeAdTimer);
}
