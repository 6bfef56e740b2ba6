/*
 * Defines the 2D float vector with its operators and small helpers, kept inline and mostly
 * constexpr; the longer operations are only declared here. Operators return new values, and the
 * compound forms assign the result of the plain ones. Both equality and normalisation work with
 * tolerances, so very small differences and very short vectors count as zero.
 */
#pragma once
#include <cassert>
#include <cmath>
#include <ostream>

namespace eng {

// 2D vector. Equality is approximate (squared distance below 1e-10) because values come out of float arithmetic.
struct Vector2 {
    float x = 0.f, y = 0.f;

    // Length at or below which normalized() gives zero.
    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }
    static constexpr Vector2 up() { return {0.f, 1.f}; }
    static constexpr Vector2 down() { return {0.f, -1.f}; }
    static constexpr Vector2 left() { return {-1.f, 0.f}; }
    static constexpr Vector2 right() { return {1.f, 0.f}; }

    // The index must be 0 or 1. With asserts compiled out, any index other than 0 refers to y.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+() const { return *this; }
    // Component-wise, as 2D content code uses it.
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // The tolerance is absolute, a distance of 1e-5, and equality is not transitive: x values 0,
    // 0.6e-5 and 1.2e-5 match their neighbours, but the first and last differ. NaN compares
    // unequal even to itself.
    constexpr bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    // Needs no square root, so it stays constexpr and suits comparisons against a squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors too short to have a direction become zero.
    Vector2 normalized() const {
        float m = magnitude();
        return m > kEpsilon ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }
    // Calls the static two-argument overload and stores its result in this vector.
    constexpr void Scale(const Vector2& o) { *this = Scale(*this, o); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // A t outside [0, 1] extrapolates: from (0, 0) to (2, 0), t = 1.5 gives (3, 0).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        // A NaN t fails both comparisons and passes through to the result.
        return LerpUnclamped(a, b, t < 0.f ? 0.f : (t > 1.f ? 1.f : t));
    }
    static constexpr Vector2 Reflect(const Vector2& dir, const Vector2& normal) {
        // Expects a unit normal. Direction (1, -1) against (0, 1) has dot product -1, so (0, 2) is
        // added and the result is (1, 1).
        return dir - normal * (2.f * Dot(normal, dir));
    }
    // Quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1). The length is kept.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }

    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when to lies counter-clockwise from from.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Gives zero when onNormal is too short to project onto.
    static Vector2 Project(const Vector2& v, const Vector2& onNormal);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // velocity is passed by non-const reference, unlike the two positions, so it needs a variable
    // owned by the caller.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

// Lets the scalar stand on the left, which a member operator cannot do.
constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

std::ostream& operator<<(std::ostream& os, const Vector2& v);

} // namespace eng
