/*
 * Moves a value or a vector toward a target, either eased with a remembered velocity or in
 * straight steps of limited length. The two smoothDamp versions share one damping factor and
 * differ in how they detect passing the target. State between frames lives in the caller's
 * velocity, so the same variable must be passed back on each call.
 */
#include "base/Smoothing.h"

#include <algorithm>

namespace platform {

namespace {
// Approximates exp(-x) with a polynomial, so no exponential call is needed. At x = 1 it gives 1 /
// 2.715 = 0.368, as exp(-1) does.
float dampingFactor(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // The floor keeps omega finite when smoothTime is zero or negative: it is at most 2 / 0.0001 =
    // 20000.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float e = dampingFactor(omega, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float t = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * t) * e;
    float result = target + (change + t) * e;
    // Both sides agree when the step has reached or crossed the target; landing on it and clearing
    // the velocity prevents an overshoot.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        velocity = 0.f;
    }
    return result;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float e = dampingFactor(omega, deltaTime);
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float len = change.length();
    if (len > maxChange && len > 0.f) change = change * (maxChange / len);
    const Vec3 t = (velocity + change * omega) * deltaTime;
    velocity = (velocity - t * omega) * e;
    Vec3 result = target + (change + t) * e;
    // A positive dot product means the result lies beyond the target as seen from current.
    if ((target - current).dot(result - target) > 0.f) {
        result = target;
        velocity = Vec3{};
    }
    return result;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 d = target - current;
    const float len = d.length();
    // The zero test matters for a negative maxDistance, where it keeps the division below from
    // being by zero.
    if (len <= maxDistance || len == 0.f) return target;
    return current + d * (maxDistance / len);
}

float moveTowards(float current, float target, float maxDistance) {
    if (std::abs(target - current) <= maxDistance) return target;
    return current + (target > current ? maxDistance : -maxDistance);
}

}  // namespace platform
