#pragma once
#include "engine/Component.h"
#include "base/Vec3.h"

namespace platform {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// Orthographic camera looking down +z. Its half-height is orthographicSize; screen origin is the
// bottom-left pixel.
class Camera : public Cloneable<Camera> {
public:
    float orthographicSize = 5;

    Vec3 worldToScreen(Vec3 world) const;
    // z of the screen point is the distance in front of the camera, as for a perspective camera.
    Vec3 screenToWorld(Vec3 screen) const;
    Ray screenPointToRay(Vec3 screen) const;

private:
    float aspect() const;
};

}  // namespace platform
