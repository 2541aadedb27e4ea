/*
 * Fills the find-info panel for one picture; an index out of range leaves the panel as it was.
 */
#include "aids/FindInfo.h"

#include "core/GAME.h"
#include "reflect/Fields.h"

void FindInfo::initFindInfo(int lev) {
    if (!game->checkIndex("initFindInfo", lev, game->imagesToFind.size())) return;
    levelText->text = "Level " + std::to_string(lev + 1);
    // Without a title the line is emptied, so no earlier picture's title stays.
    ttf->text = size_t(lev) < levelTitles.size() ? levelTitles[size_t(lev)] : std::string();
    spriteImage->sprite = game->imagesToFind[size_t(lev)];
}

void FindInfo::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, levelTitles, ttf, levelText, spriteImage);
}
