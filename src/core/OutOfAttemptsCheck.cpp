/*
 * Checks each frame whether tries are above zero, and calls initRemove only while timed is 0.
 */
#include "core/OutOfAttemptsCheck.h"

#include "core/GAME.h"
#include "reflect/Fields.h"
#include "ui/removeTimerControl.h"

void OutOfAttemptsCheck::update() {
    if (game->totalAttempts > 0 && rtc->timed == 0) rtc->initRemove();
}

void OutOfAttemptsCheck::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, rtc);
}
