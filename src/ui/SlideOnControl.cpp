/*
 * On() and Off() only set the direction; update() moves the panel towards that end, so a slide can
 * be reversed midway.
 */
#include "ui/SlideOnControl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

namespace {
constexpr float kSlideSpeed = 1000, kInX = 0, kOutX = -600;
}

void SlideOnControl::On() {
    on = true;
    gameObject().setActive(true);
}

void SlideOnControl::Off() { on = false; }

void SlideOnControl::update() {
    if (!r) r = gameObject().get<platform::RectTransform>();
    if (!r) return;
    const float step = kSlideSpeed * engine().time.deltaTime();
    float& x = r->anchoredPosition.x;
    // The full 600 units take 0.6 seconds. The min and max stop the panel exactly at its end,
    // however long the frame.
    x = on ? std::min(x + step, kInX) : std::max(x - step, kOutX);
}

void SlideOnControl::describe(scene::Fields& f) { QUILLORY_FIELDS(f, on); }

void SlideOnControl::registerOperations(scene::Operations& ops) {
    ops.add<SlideOnControl>("SlideOnControl", "On", &SlideOnControl::On);
    ops.add<SlideOnControl>("SlideOnControl", "Off", &SlideOnControl::Off);
}
