#pragma once
#include "base/Vec3.h"

namespace platform {

// Critically damped approach of a value toward a target. The caller keeps the velocity between
// frames. Used by the camera, the hint lens, the flying popups and the tutorial graphics.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

// Step straight toward a target by at most maxDistance, landing exactly on it when closer.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
float moveTowards(float current, float target, float maxDistance);

}  // namespace platform
