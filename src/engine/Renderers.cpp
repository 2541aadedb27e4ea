/*
 * Adds the object's world position to its trail, skipping frames where it is inactive or has not
 * moved.
 */
#include "engine/Renderers.h"

#include "engine/GameObject.h"

namespace platform {

void TrailRenderer::record() {
    const GameObject& o = gameObject();
    if (!o.activeInHierarchy()) return;
    const Vec3 p = o.position();
    if (points.empty() || !(points.back() == p)) points.push_back(p);
}

}  // namespace platform
