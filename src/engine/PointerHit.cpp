/*
 * Answers which object lies under the pointer, keeping the last answer for as long as the frame,
 * the tree version and the ray stay the same.
 */
#include "engine/PointerHit.h"

#include "engine/Collider2D.h"
#include "engine/Engine.h"

namespace platform {

namespace {
bool same(const Ray& a, const Ray& b) { return a.origin == b.origin && a.direction == b.direction; }
}  // namespace

const GameObject* PointerHit::objectUnder(const Engine& engine, const Camera& camera) {
    // Checked before the cache, so a press the interface took does not get a stored hit.
    if (engine.input.pressOnInterface()) return nullptr;
    const Ray ray = camera.screenPointToRay(engine.input.pointerPosition());
    const int64_t frame = engine.time.frameCount();
    const uint64_t version = engine.scene.treeVersion();
    if (valid_ && frame_ == frame && treeVersion_ == version && same(ray_, ray)) return hit_;
    const Collider2D* hit = rayIntersection(engine.scene, ray);
    // A miss is stored as well, so it is not searched for again.
    hit_ = hit ? &hit->gameObject() : nullptr;
    valid_ = true;
    frame_ = frame;
    treeVersion_ = version;
    ray_ = ray;
    return hit_;
}

}  // namespace platform
