/*
 * Advances rot by 60 degrees per second and uses its sine as the scale: full size at 90, destroyed
 * at 180.
 */
#include "ui/SparkleControl.h"

#include <cmath>

#include "engine/Engine.h"
#include "reflect/Fields.h"

void SparkleControl::update() {
    platform::GameObject& sparkle = gameObject();
    const float dt = engine().time.deltaTime();
    sparkle.localAngle -= 30 * dt;
    const float s = std::sin(rot * piOver180);
    sparkle.localScale = {s, s, s};
    rot += 60 * dt;
    if (rot >= 180) engine().scene.destroy(sparkle);
}

void SparkleControl::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, piOver180, rot);
}
