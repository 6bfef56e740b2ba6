#pragma once

namespace eng {

// One key of an AnimationCurve. Tangents are slopes in value per unit of time; an infinite tangent holds the
// key's value until the next key (a step).
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.f, float outTangent_ = 0.f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

} // namespace eng
