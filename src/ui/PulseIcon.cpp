/*
 * Scales the icon by a sine wave around the base size read in start(); at speed 200 a full cycle
 * takes 1.8 seconds.
 */
#include "ui/PulseIcon.h"

#include <cmath>

#include "base/Angle.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"

void PulseIcon::start() { sscale = gameObject().localScale.x; }

void PulseIcon::update() {
    scale = sscale + 0.2f * std::sin(rot * piOver180);
    // Holding the negative half at base size makes the rest.
    if (pauseStop && scale < sscale) scale = sscale;
    gameObject().localScale = {scale, scale, scale};
    rot = platform::wrapDegrees(rot + speed * engine().time.deltaTime());
}

void PulseIcon::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, rot, pauseStop, speed, piOver180, scale, sscale);
}
