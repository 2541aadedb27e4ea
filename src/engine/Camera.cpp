/*
 * Converts between world points and screen pixels by way of the share of the view's half-extents,
 * with the camera's position at the screen's centre.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace platform {

namespace {
const Screen& screenOf(const Component& c) { return c.gameObject().scene().engine().screen; }
}  // namespace

float Camera::aspect() const {
    const Screen& s = screenOf(*this);
    return s.height > 0 ? float(s.width) / float(s.height) : 1.f;
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Screen& s = screenOf(*this);
    const Vec3 cam = gameObject().position();
    // With a half-height of 5 on a 1920 by 1080 screen halfW is about 8.89, so a point that far
    // right of the camera lands on pixel 1920.
    const float halfW = orthographicSize * aspect();
    return {(world.x - cam.x) / halfW * float(s.width) * 0.5f + float(s.width) * 0.5f,
            (world.y - cam.y) / orthographicSize * float(s.height) * 0.5f + float(s.height) * 0.5f,
            world.z - cam.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    const Screen& s = screenOf(*this);
    const Vec3 cam = gameObject().position();
    const float halfW = orthographicSize * aspect();
    // A screen with no size counts as one pixel, so the divisions below stay finite.
    const float w = s.width > 0 ? float(s.width) : 1.f, h = s.height > 0 ? float(s.height) : 1.f;
    return {cam.x + (screen.x / w * 2.f - 1.f) * halfW, cam.y + (screen.y / h * 2.f - 1.f) * orthographicSize,
            cam.z + screen.z};
}

Ray Camera::screenPointToRay(Vec3 screen) const {
    return {screenToWorld({screen.x, screen.y, 0.f}), {0.f, 0.f, 1.f}};
}

}  // namespace platform
