/*
 * Writes GAME's totalHints on each update into the label named coins.
 */
#include "progress/HintsTotal.h"

#include <string>

#include "core/GAME.h"
#include "reflect/Fields.h"

void HintsTotal::update() { coins->text = std::to_string(game->totalHints); }

void HintsTotal::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, coins);
}
