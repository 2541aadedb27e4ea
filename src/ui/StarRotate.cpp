/*
 * Advances the object's angle by speed times the frame time, wrapped to keep the value bounded.
 */
#include "ui/StarRotate.h"

#include "base/Angle.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"

void StarRotate::update() {
    platform::GameObject& self = gameObject();
    self.localAngle = platform::wrapDegrees(self.localAngle + speed * engine().time.deltaTime());
}

void StarRotate::describe(scene::Fields& f) { QUILLORY_FIELDS(f, speed); }
