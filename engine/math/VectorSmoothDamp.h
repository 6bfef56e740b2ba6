#pragma once
#include "engine/math/Mathf.h"

namespace eng {

// The critically damped spring behind Vector2::SmoothDamp and Vector3::SmoothDamp, for any vector type with
// arithmetic, ClampMagnitude, Dot and zero().
template <class V>
V VectorSmoothDamp(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    V clampedTarget = current - change;
    V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V out = clampedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if (V::Dot(target - current, out - target) > 0.f) {
        out = target;
        velocity = V::zero();
    }
    return out;
}

} // namespace eng
