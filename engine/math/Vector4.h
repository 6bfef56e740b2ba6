/*
 * Four-component counterpart of Vector3, with everything inline. The fourth component takes full
 * part in arithmetic, length, dot product and comparison; it is lost only on conversion to
 * Vector3. As there, compound operators go through the binary ones, and the length-based functions
 * go through sqrMagnitude.
 */
#pragma once
#include "engine/math/Vector3.h"

#include <cassert>
#include <cmath>
#include <ostream>

namespace eng {

// 4D vector, mostly homogeneous points and packed parameters. Equality is approximate (squared distance below
// 1e-10). Converts implicitly to and from Vector3 (w dropped, or set to 0).
struct Vector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.f) : x(x_), y(y_), z(z_), w(w_) {}
    // In homogeneous use, pass 1 as w for a point; the default 0 makes a direction, which a
    // translation leaves alone.
    constexpr Vector4(const Vector3& v, float w_ = 0.f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). Divide first
    // where a projected point is wanted.
    constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Vector4 one() { return {1.f, 1.f, 1.f, 1.f}; }

    // The index must be 0 to 3; the assert is the only check, and the last branch takes whatever
    // is not 0, 1 or 2.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+() const { return *this; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    // A difference in w alone is enough to make two vectors unequal.
    constexpr bool operator==(const Vector4& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(const Vector4& o) const { return !(*this == o); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float m = magnitude();
        // Scales w along with the rest, so this is not the way to normalize just the xyz part.
        // Lengths up to kEpsilon give zero instead of a division by almost nothing.
        return m > kEpsilon ? *this / m : zero();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Scale(const Vector4& o) { *this = Scale(*this, o); }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        // With a plane packed as (normal, d) and a point as (p, 1), this gives the normal's dot
        // with p, plus d.
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        // Clamping t keeps the result between a and b; a NaN t passes both tests and spreads into
        // the result.
        return LerpUnclamped(a, b, t < 0.f ? 0.f : (t > 1.f ? 1.f : t));
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        Vector4 diff = target - current;
        float sqr = diff.sqrMagnitude();
        // Arrival returns target itself, so repeated steps end exactly on it. From zero towards
        // (0, 3, 0, 4), 5 away, a delta of 2.5 gives (0, 1.5, 0, 2).
        if (sqr == 0.f || (maxDistanceDelta >= 0.f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + diff / std::sqrt(sqr) * maxDistanceDelta;
    }
    static constexpr Vector4 Project(const Vector4& v, const Vector4& onNormal) {
        float sqr = Dot(onNormal, onNormal);
        // Only a squared length of exactly zero is refused here, whereas Vector3::Project already
        // gives zero below Mathf::Epsilon.
        return sqr > 0.f ? onNormal * (Dot(v, onNormal) / sqr) : zero();
    }
};

constexpr Vector4 operator*(float s, const Vector4& v) {
    return v * s;
}

inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

} // namespace eng
