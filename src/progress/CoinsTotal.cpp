/*
 * Writes GAME's coins into the label on each update; both pointers must be set.
 */
#include "progress/CoinsTotal.h"

#include <string>

#include "core/GAME.h"
#include "reflect/Fields.h"

void CoinsTotal::update() { coins->text = std::to_string(game->coins); }

void CoinsTotal::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, coins);
}
