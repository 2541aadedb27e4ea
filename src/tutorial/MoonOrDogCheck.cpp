/*
 * Chooses between moon and dog anew on every update, so a change of orderedImage needs no separate
 * call.
 */
#include "tutorial/MoonOrDogCheck.h"

#include "core/GAME.h"
#include "reflect/Fields.h"

void MoonOrDogCheck::update() {
    const bool manCity = game->orderedImage >= 52 && game->orderedImage <= 57;
    setShown(moon, manCity);
    setShown(dog, !manCity);
}

void MoonOrDogCheck::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, dog, moon);
}
