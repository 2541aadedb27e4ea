/*
 * Finds the collider under a ray: the ray is carried to an active object's z plane, and
 * containsXY() tests the point there in the object's unrotated frame.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace platform {

bool Collider2D::containsXY(Vec3 world) const {
    const GameObject& o = gameObject();
    const Vec3 scale = o.lossyScale();
    const float a = -o.angle() * 0.017453292f;
    Vec3 d = world - o.position();
    d = {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a), 0};
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (shape == Shape::Box) {
        // The offset keeps the scale's sign, so a mirrored object mirrors its collider's place,
        // while the extents use the absolute scale.
        const Vec3 c{offset.x * scale.x, offset.y * scale.y, 0};
        return std::abs(d.x - c.x) <= size.x * 0.5f * sx && std::abs(d.y - c.y) <= size.y * 0.5f * sy;
    }
    const Vec3 c{offset.x * scale.x, offset.y * scale.y, 0};
    // Under uneven scale the circle stays a circle: radius 0.5 at scale 2 by 3 gives 1.5.
    const float r = radius * std::max(sx, sy);
    const Vec3 e = d - c;
    return e.x * e.x + e.y * e.y <= r * r;
}

const Collider2D* rayIntersection(const Scene& scene, Ray ray) {
    if (ray.direction.z == 0.f) return nullptr;
    const Collider2D* best = nullptr;
    float bestT = 0;
    for (const Collider2D* c : scene.colliders()) {
        const GameObject& o = c->gameObject();
        if (o.destroyPending() || !o.activeInHierarchy()) continue;
        const Vec3 p = o.position();
        const float t = (p.z - ray.origin.z) / ray.direction.z;
        // Skips planes behind the origin; an equal distance keeps the earlier collider.
        if (t < 0.f || (best && t >= bestT)) continue;
        if (!c->containsXY(ray.origin + ray.direction * t)) continue;
        best = c;
        bestT = t;
    }
    return best;
}

}  // namespace platform
