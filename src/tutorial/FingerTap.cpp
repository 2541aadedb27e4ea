/*
 * Derives both the finger's tilt and which of its two images shows from one sine wave, advanced by
 * 200 degrees per second.
 */
#include "tutorial/FingerTap.h"

#include <cmath>

#include "core/GAME.h"
#include "base/Angle.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"

void FingerTap::update() {
    // At rot 90 the value is 10: lifted, tilt cut to 0. At 270 it is -10: pressed.
    scale = 10 * std::sin(rot * piOver180);
    const bool lifted = scale > 0;
    if (lifted) scale = 0;
    if (fingers.size() == 2) {
        setShown(fingers[0], lifted);
        setShown(fingers[1], !lifted);
    }
    gameObject().localAngle = scale;
    rot = platform::wrapDegrees(rot + 200 * engine().time.deltaTime());
}

void FingerTap::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, rot, piOver180, scale, fingers);
}
