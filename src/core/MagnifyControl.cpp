/*
 * Each frame places the overlay opposite the lens, keeping the overlay's own depth.
 */
#include "core/MagnifyControl.h"

#include "reflect/Fields.h"

void MagnifyControl::update() {
    if (!overlay) return;
    const platform::Vec3 at = gameObject().position();
    // With the lens at x 3 the copy moves to -3, so picture point 3, doubled to 6, lands at 3
    // under the lens.
    overlay->setPosition({-at.x, -at.y, overlay->position().z});
}

void MagnifyControl::describe(scene::Fields& f) { QUILLORY_FIELDS(f, overlay); }
