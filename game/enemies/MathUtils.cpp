/*
 * Interpolates rotations smoothly through a row of key quaternions and shapes the time within a
 * segment. GetSquadIntermediate derives a control rotation for a key from its two neighbours by
 * way of logarithm and exponent, and GetQuatSquad blends keys and controls with three Slerp calls.
 * The quaternions are expected to have unit length; nothing here normalises them.
 */
#include "game/enemies/MathUtils.h"

#include <cmath>
#include <numbers>

using namespace eng;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

} // namespace

Quaternion MathUtils::GetQuatConjugate(const Quaternion& q) {
    // For a unit quaternion this is also the inverse, which GetSquadIntermediate relies on.
    return {-q.x, -q.y, -q.z, q.w};
}

Quaternion MathUtils::GetQuatLog(const Quaternion& q) {
    Quaternion r(q.x, q.y, q.z, 0.f);
    if (std::fabs(q.w) < 1.f) {
        // For z = w = 0.7071 the angle is 0.7854 and k is 1.1107, so z becomes 0.7854, the half
        // angle itself.
        const float theta = std::acos(q.w);
        const float s = std::sin(theta);
        if (std::fabs(s) > 0.0001f) {
            const float k = theta / s;
            r.x *= k;
            r.y *= k;
            r.z *= k;
        }
    }
    return r;
}

Quaternion MathUtils::GetQuatExp(const Quaternion& q) {
    const float theta = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const float s = std::sin(theta);
    Quaternion r(q.x, q.y, q.z, std::cos(theta));
    // A zero vector skips the division by theta and gives the identity (0, 0, 0, 1).
    if (std::fabs(s) > 0.0001f) {
        const float k = s / theta;
        r.x *= k;
        r.y *= k;
        r.z *= k;
    }
    return r;
}

Quaternion MathUtils::Slerp(const Quaternion& p, const Quaternion& q, float t) {
    const float c = Quaternion::Dot(p, q);
    float k0;
    float k1;
    if (1.f + c > 0.00001f) {
        // Near-equal inputs use linear weights, because sin(omega) would be close to zero as a
        // divisor.
        if (1.f - c > 0.00001f) {
            const float omega = std::acos(c);
            const float so = std::sin(omega);
            k0 = std::sin((1.f - t) * omega) / so;
            k1 = std::sin(t * omega) / so;
        } else {
            k0 = 1.f - t;
            k1 = t;
        }
        return Sum(Scaled(p, k0), Scaled(q, k1));
    }
    // Nearly opposite: turn through a quaternion perpendicular to p.
    k0 = std::sin((1.f - t) * kPi * 0.5f);
    k1 = std::sin(t * kPi * 0.5f);
    return Sum(Scaled(p, k0), Scaled(Quaternion(-p.y, p.x, -p.w, p.z), k1));
}

Quaternion MathUtils::GetQuatSquad(float t, const Quaternion& q0, const Quaternion& q1, const Quaternion& a0,
                                   const Quaternion& a1) {
    // The weight 2t(1 - t) is 0 at both ends and 0.5 in the middle, so the curve meets q0 and q1
    // exactly.
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2.f * t * (1.f - t));
}

Quaternion MathUtils::GetSquadIntermediate(const Quaternion& q0, const Quaternion& q1, const Quaternion& q2) {
    const Quaternion c = GetQuatConjugate(q1);
    const Quaternion s = Scaled(Sum(GetQuatLog(c * q0), GetQuatLog(c * q2)), -0.25f);
    return q1 * GetQuatExp(s);
}

float MathUtils::Ease(float t, float k1, float k2) {
    if (!(t >= 0.f)) t = 0.f; // NaN too
    if (t > 1.f) t = 1.f;
    const float twoOverPi = 2.f / kPi;
    // The unscaled length of all three parts; dividing by it makes the result 1 at t = 1. With k1
    // = 0.25 and k2 = 0.75 it is 0.818, and t = 0.5 gives 0.409 / 0.818 = 0.5.
    const float f = k1 * twoOverPi + k2 - k1 + (1.f - k2) * twoOverPi;
    float s;
    if (t < k1) {
        s = k1 * twoOverPi * (std::sin((t / k1) * (kPi * 0.5f) - kPi * 0.5f) + 1.f);
    } else if (t < k2) {
        s = k1 * twoOverPi + t - k1;
    } else {
        const float tail = 1.f - k2;
        s = k1 * twoOverPi + k2 - k1;
        if (tail > 0.f) s += tail * twoOverPi * std::sin(((t - k2) / tail) * (kPi * 0.5f));
    }
    return f != 0.f ? s / f : t;
}
