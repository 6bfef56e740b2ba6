/*
 * Value type for positions, directions and scales, with its arithmetic inline and the longer
 * functions only declared. Operators return new vectors, and the compound forms are written
 * through them, so both give the same result. Comparison, magnitude and Distance all rest on
 * sqrMagnitude, the cheaper choice when only the order of lengths matters. Many functions are
 * constexpr; those that take a root are not.
 */
#pragma once
#include "engine/math/Vector2.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <ostream>

namespace eng {

// 3D vector in a left-handed frame: +x right, +y up, +z forward. Equality is approximate (squared distance below
// 1e-10). Converts implicitly to and from Vector2 (z dropped, or set to 0).
struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.f) {}
    constexpr operator Vector2() const { return {x, y}; }

    // These are functions because a constexpr static member cannot have the type of the class
    // still being defined.
    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }
    static constexpr Vector3 positiveInfinity() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {inf, inf, inf};
    }
    static constexpr Vector3 negativeInfinity() { return -positiveInfinity(); }

    // The index must be 0, 1 or 2; the assert is the only check, and the last branch takes
    // whatever is not 0 or 1.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+() const { return *this; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // There is no check for zero: dividing by 0 yields infinities or NaN, so callers test the
    // divisor first, as normalized() does.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Points 0.000009 apart are equal (8.1e-11), points 0.000018 apart are not (3.2e-10). Equality
    // is therefore not transitive, which rules it out for hashing or as a sorting key.
    constexpr bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(const Vector3& o) const { return !(*this == o); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors too short to have a direction become zero.
    Vector3 normalized() const {
        float m = magnitude();
        // The limit applies to the length, not its square. A NaN length fails the comparison too
        // and gives zero.
        return m > kEpsilon ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Scale(const Vector3& o) { *this = Scale(*this, o); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) == forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping the arguments flips the sign, which SignedAngle relies on. Parallel vectors
        // give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        // Works per component, so the result may be neither input: (1, 5, 0) and (2, 3, 0) give
        // (1, 3, 0). Min and Max together grow a bounding box.
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // A t outside 0 to 1 extrapolates: from 0 to 10, t = 1.5 gives 15, where Lerp stops at 10.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, t < 0.f ? 0.f : (t > 1.f ? 1.f : t));
    }
    static constexpr Vector3 Reflect(const Vector3& dir, const Vector3& normal) {
        // The normal must have unit length, but may point to either side, since it enters twice.
        // For (1, -1, 0) and up the dot is -1, so the result is (1, 1, 0).
        return dir - normal * (2.f * Dot(normal, dir));
    }

    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle signed by which side of the plane through axis the rotation from -> to turns.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The normal may have any usable length, because the result is divided by its squared length.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // The velocity is both read and written: keep one variable per smoothed value and pass it
    // again on the next call.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v);

} // namespace eng
