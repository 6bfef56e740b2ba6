/*
 * Converts rotations to and from Euler angles, axis and angle, and directions, and measures and
 * blends them. Near-zero quaternions become identity in Normalize, which most paths pass through.
 * LookRotation builds a basis for FromBasis, or falls back to FromToRotation, which in turn uses
 * AngleAxis for opposite directions. The clamped blends forward to the unclamped ones, and
 * RotateTowards turns the result of Angle into a Slerp fraction. Since q and -q are the same
 * rotation, Angle and the blends negate one input when the dot product is negative.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace eng {

namespace {

constexpr Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
// Plain four-component sum, not a composition; the result is generally not unit length.
constexpr Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// Rotation whose matrix has the columns r, u, f (orthonormal, left-handed).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    float m00 = r.x, m10 = r.y, m20 = r.z;
    float m01 = u.x, m11 = u.y, m21 = u.z;
    float m02 = f.x, m12 = f.y, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates to stay well conditioned.
    if (trace > 0.f) {
        // For a unit quaternion trace + 1 is 4w², so s is 4w, and m21 - m12 = 4wx yields x after
        // the division. Identity has trace 3, s = 4 and w = 1.
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x. A half turn about x has diagonal (1, -1, -1) and trace -1, giving s = 4
        // and x = 1, where the w branch would divide by zero.
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Wraps degrees into [0, 360) without returning 360 or -0 after rounding to float.
float WrapDegrees(double deg) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the 360 added to become 330.
    deg = std::fmod(deg, 360.0);
    if (deg < 0.0) deg += 360.0;
    float f = static_cast<float>(deg);
    // A tiny negative such as -1e-9 becomes just under 360 in double and rounds to 360 as a float.
    // Comparing with 0 also matches -0, which is replaced by +0.
    if (f >= 360.f || f == 0.f) f = 0.f;
    return f;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0.f, 0.f, std::cos(hx));
    Quaternion qy(0.f, std::sin(hy), 0.f, std::cos(hy));
    Quaternion qz(0.f, 0.f, std::sin(hz), std::cos(hz));
    // The right operand acts first, so the order is z, x, y.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Matrix of Ry * Rx * Rz; double keeps the near-lock case accurate.
    double qx = x, qy = y, qz = z, qw = w;
    // Normalised here in double because normalized() would round to float and turn very short
    // quaternions into identity.
    double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n == 0.0) return Vector3::zero();
    qx /= n, qy /= n, qz /= n, qw /= n;
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // m12 = -sin(ex); (m10, m11) = cos(ex) * (sin(ez), cos(ez)); (m02, m22) = cos(ex) * (sin(ey), cos(ey)).
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    // cosX is not negative, so ex lies in [-90, 90] before wrapping. Euler(100, 0, 0) therefore
    // reads back as (80, 180, 180), the same rotation.
    double ex = std::atan2(-m12, cosX);
    double ey, ez;
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: only y +- z is defined, so put it all in y.
        ez = 0.0;
        // With ez fixed at 0, m20 is -sin(ey) and m00 is cos(ey). Euler(90, 30, 10) comes back as
        // (90, 20, 0).
        ey = std::atan2(-m20, m00);
    }
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(ex * toDeg), WrapDegrees(ey * toDeg), WrapDegrees(ez * toDeg)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = normalized();
    Vector3 v(q.x, q.y, q.z);
    float len = v.magnitude();
    // Too little vector part to give a direction. A full turn, with w near -1, also lands here and
    // reports 0.
    if (len < 1e-7f) {
        degrees = 0.f;
        axis = Vector3::right();
        return;
    }
    // A negative w gives an angle above 180: (0, -0.7071, 0, -0.7071) reads as 270 about -y, which
    // equals 90 about +y.
    degrees = 2.f * std::atan2(len, q.w) * Mathf::Rad2Deg;
    axis = v / len;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up.normalized(), f);
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // Up is rebuilt from f and r, since the caller's up need not be perpendicular to forward.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float d = Vector3::Dot(a, b);
    if (d < -1.f + 1e-6f) {
        // Opposite: any axis perpendicular to from will do.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // The first cross product vanishes when a lies along x; up is then certain to be
        // perpendicular to it.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // (sin θ * axis, 1 + cos θ) is the half-angle quaternion times 2cos(θ/2), so normalising
    // finishes the job. From +z to +x gives (0, 1, 0, 1), a turn of 90 about up.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.f + d));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Angle between the two 4D unit vectors via atan2, which stays precise for tiny angles; the rotation angle
    // is twice that, and q/-q are folded together by the sign flip.
    Quaternion na = Normalize(a), nb = Normalize(b);
    if (Dot(na, nb) < 0.f) nb = Scaled(nb, -1.f);
    Quaternion diff = Sum(na, Scaled(nb, -1.f)), sum = Sum(na, nb);
    float lenDiff = std::sqrt(Dot(diff, diff)), lenSum = std::sqrt(Dot(sum, sum));
    // atan2 yields half the 4D angle, hence the factor 4. Identity against a half turn has equal
    // lengths, so 45 * 4 = 180.
    return 4.f * std::atan2(lenDiff, lenSum) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n == 0.f) return identity();
    // Dividing the conjugate by the squared length makes this a true inverse for non-unit input
    // too: w = 2 gives 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-6f) return identity();
    return Scaled(q, 1.f / m);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion na = Normalize(a), nb = Normalize(b);
    float d = Dot(na, nb);
    if (d < 0.f) {
        nb = Scaled(nb, -1.f);
        d = -d;
    }
    // Nearly parallel: sin(theta) is too small to divide by, and a normalised blend is just as good.
    if (d > 0.9995f) return Normalize(Sum(Scaled(na, 1.f - t), Scaled(nb, t)));
    float theta = std::acos(d);
    float s = std::sin(theta);
    // Halfway from identity to 90 about y, theta is 45 degrees and both weights are 0.5412, giving
    // y = 0.3827 and w = 0.9239, a 45 degree turn.
    return Normalize(Sum(Scaled(na, std::sin((1.f - t) * theta) / s), Scaled(nb, std::sin(t * theta) / s)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Inputs are not normalised first, so unequal lengths skew the blend towards the longer one.
    Quaternion nb = Dot(a, b) < 0.f ? Scaled(b, -1.f) : b;
    return Normalize(Sum(Scaled(a, 1.f - t), Scaled(nb, t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit gives a negative t and
    // turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegrees / angle));
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

} // namespace eng
