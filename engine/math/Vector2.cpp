/*
 * Holds the out-of-line Vector2 operations: stepping, angles, projection, clamping, damping and
 * printing. Degenerate input is tested before dividing. SmoothDamp hands all its work to the
 * shared VectorSmoothDamp.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorSmoothDamp.h"

#include <cmath>

namespace eng {

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 diff = target - current;
    float sqr = diff.sqrMagnitude();
    // Snapping when within reach prevents overshoot, and the zero test avoids dividing by zero. A
    // negative delta moves away: from (0, 0) with target (3, 4), -5 gives (-3, -4).
    if (sqr == 0.f || (maxDistanceDelta >= 0.f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sqr) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // atan2 keeps precision for small angles, where acos of the dot product loses it.
    float cross = from.x * to.y - from.y * to.x;
    return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Project(const Vector2& v, const Vector2& onNormal) {
    float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return zero();
    // Dividing by the squared length means onNormal need not be unit length.
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    // Comparing squares avoids a square root for vectors already within the limit.
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return VectorSmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

} // namespace eng
