#include "ui/StarRotate.h"

#include "platform/Engine.h"
#include "scene/Fields.h"

void StarRotate::update() { gameObject().localAngle += speed * engine().time.deltaTime(); }

void StarRotate::describe(scene::Fields& f) { f.add("speed", speed); }
