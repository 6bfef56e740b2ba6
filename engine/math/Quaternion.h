#pragma once
#include "engine/math/Vector3.h"

#include <ostream>

namespace eng {

// Unit quaternion for rotations in the left-handed frame (+x right, +y up, +z forward). Angles are in degrees and
// follow the left-hand rule: seen from the tip of the axis a positive turn is clockwise (+90 about up takes
// forward to right). Default-constructed is identity.
// Equality means "same rotation": |dot| > 1 - 1e-6, so q and -q are equal.
struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }

    // Rotation about z first, then x, then y: AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Inverse of Euler, each angle in [0, 360). At gimbal lock (x = +-90) z is reported as 0.
    Vector3 eulerAngles() const;

    // A zero axis gives identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Angle in [0, 360]; identity reports angle 0 about +x.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Rotation taking +z to forward and +y as close to up as possible. Zero forward gives identity; an up
    // parallel to forward falls back to the shortest turn from +z.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Shortest rotation taking the direction of from to that of to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees of the rotation taking a to b, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& q);
    // Zero quaternions become identity.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Both take the short way round.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend, t clamped; cheaper than Slerp, not constant speed.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegrees; never overshoots.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    constexpr bool operator==(const Quaternion& o) const {
        float d = Dot(*this, o);
        return (d < 0.f ? -d : d) > 1.f - 1e-6f;
    }
    constexpr bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

// lhs * rhs applies rhs first, then lhs.
constexpr Quaternion operator*(const Quaternion& l, const Quaternion& r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

constexpr Quaternion& operator*=(Quaternion& l, const Quaternion& r) {
    return l = l * r;
}

// Rotates v by q (q assumed unit).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * q.w + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

} // namespace eng
