/*
 * Adds to the object's angle in proportion to frame time, wrapping it so that it doesn't grow
 * without end.
 */
#include "ui/RayRotate.h"

#include "base/Angle.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"

void RayRotate::update() {
    platform::GameObject& self = gameObject();
    self.localAngle = platform::wrapDegrees(self.localAngle + 60 * speed * engine().time.deltaTime());
}

void RayRotate::describe(scene::Fields& f) { QUILLORY_FIELDS(f, speed); }
