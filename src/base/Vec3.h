/*
 * Provides the small value type that positions and velocities are computed with. Arithmetic works
 * component by component and returns new vectors; only the compound assignments change the object
 * itself.
 */
#pragma once
#include <cmath>

namespace platform {

// A 3-component float vector: world positions, screen positions (z ignored) and velocities.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor is not checked: zero gives infinities or NaN.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    // Compares components exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vec3&) const = default;

    // The only square root here; distance goes through it too.
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};

}  // namespace platform
