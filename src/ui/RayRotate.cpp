#include "ui/RayRotate.h"

#include "platform/Engine.h"
#include "scene/Fields.h"

void RayRotate::update() { gameObject().localAngle += 60 * speed * engine().time.deltaTime(); }

void RayRotate::describe(scene::Fields& f) { f.add("speed", speed); }
