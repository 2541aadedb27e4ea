#pragma once
#include "engine/Camera.h"
#include "engine/Component.h"
#include "base/Vec3.h"

namespace platform {

class Scene;

// A box or circle in the plane of its object's world z.
class Collider2D : public Cloneable<Collider2D> {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec3 offset;
    Vec3 size{1, 1, 0};  // box
    float radius = 0.5f;  // circle

    bool containsXY(Vec3 world) const;
};

// The first collider, nearest to the ray's origin along it, among the colliders of objects active
// in the hierarchy. Ties go to the earlier object in scene order. nullptr when nothing is hit.
const Collider2D* rayIntersection(const Scene& scene, Ray ray);

}  // namespace platform
