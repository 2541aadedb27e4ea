/*
 * A one-shot timer. initRemove() stores a deadline and starts the animation; update() compares the
 * clock with it on each call, then switches the object off and clears the deadline.
 */
#include "ui/removeTimerControl.h"

#include "engine/Engine.h"
#include "platform/Log.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

void removeTimerControl::initRemove() {
    engine().log().info("Init remove");
    // A second call before the deadline postpones it: called at 10.0 and again at 10.3, the object
    // goes after 10.8.
    timed = engine().time.now() + 0.5f;
    if (outAnimation) outAnimation->play(outAnimationName);
}

void removeTimerControl::update() {
    if (timed > 0 && timed < engine().time.now()) {
        gameObject().setActive(false);
        timed = 0;
    }
}

void removeTimerControl::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, outAnimation, outAnimationName, timed);
}

void removeTimerControl::registerOperations(scene::Operations& ops) {
    ops.add<removeTimerControl>("removeTimerControl", "initRemove", &removeTimerControl::initRemove);
}
