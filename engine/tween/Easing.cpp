/*
 * Maps a tween's linear progress to eased progress, and names each ease. Evaluate settles both
 * ends before its switch, so the formulas see only values strictly between 0 and 1. Many Out
 * shapes are the In shape turned around, 1 - f(1 - t), and the InOut shapes run two half-size
 * pieces that meet at 0.5. Nothing is stored between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
// InOutBack halves its curve, so it needs a stronger pull: with this factor the dip is again about
// 0.1 of the full range, as with kBack in InBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas with the same curvature. Since n is d squared, the first reaches 1 at t = 1/d.
// The later ones dip to 0.75, 0.9375 and 0.984375, leaving gaps of 1/4, 1/16 and 1/64, and touch 1
// where they join; changing one constant alone would break the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        // Measures t from the middle of this arc. At its edges the offset is 0.5/d, giving 0.25 +
        // 0.75 = 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine wave whose size doubles with each tenth of t. The shift s is a quarter period, so at t =
// 1 the sine is -1 and the result is 1. A smaller period gives more swings.
float InElastic(float t, float period) {
    const float s = period / 4.f;
    return -std::exp2(10.f * (t - 1.f)) * std::sin((t - 1.f - s) * 2.f * kPi / period);
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negated test because a comparison with NaN is false. The fixed ends are needed
    // as well as the range check: InExpo's formula would give 2^-10 at 0, not 0.
    if (!(t > 0.f)) return 0.f; // NaN as well
    if (t >= 1.f) return 1.f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.f);
    case Ease::InOutSine:
        // Half a cosine wave, turned over and scaled to 0-1; t = 0.25 gives about 0.146.
        return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOutQuad:
        // The second half mirrors the first, with -2t + 2 being twice the time left: 0.25 gives
        // 0.125 and 0.75 gives 1 - 0.25 / 2 = 0.875. The cubic, quartic and quintic versions
        // follow the same plan, with first factors 4, 8 and 16 so that both halves meet at 0.5.
        return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.f - std::pow(1.f - t, 4.f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.f * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return 1.f - std::pow(1.f - t, 5.f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.f * t * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
    case Ease::InExpo:
        return std::exp2(10.f * t - 10.f);
    case Ease::OutExpo:
        return 1.f - std::exp2(-10.f * t);
    case Ease::InOutExpo:
        // Both halves give 0.5 at the middle, where each exponent is 0.
        return t < 0.5f ? std::exp2(20.f * t - 10.f) / 2.f : (2.f - std::exp2(-20.f * t + 10.f)) / 2.f;
    case Ease::InCirc:
        // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. The root's argument stays positive
        // because t is below 1 here.
        return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                        : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
    case Ease::InBack:
        // Negative until t is about 0.63, with a low of about -0.1 near 0.42, so callers must
        // accept values outside 0-1.
        return t * t * ((kBack + 1.f) * t - kBack);
    case Ease::OutBack: {
        const float u = t - 1.f;
        // InBack mirrored and written out with u = t - 1, so it rises to about 1.1 before
        // settling.
        return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        const float u = 2.f * t;
        if (t < 0.5f) return u * u * ((kBackInOut + 1.f) * u - kBackInOut) / 2.f;
        // Time relative to the end, from -1 to 0. At v = -1 this half gives (-1 + 2) / 2 = 0.5,
        // matching the first half at u = 1.
        const float v = u - 2.f;
        return (v * v * ((kBackInOut + 1.f) * v + kBackInOut) + 2.f) / 2.f;
    }
    case Ease::InElastic:
        return InElastic(t, 0.3f);
    case Ease::OutElastic:
        return 1.f - InElastic(1.f - t, 0.3f);
    case Ease::InOutElastic:
        // The period applies to each half's own 0-1 time, so 0.45 spans 0.225 of the whole tween.
        return t < 0.5f ? InElastic(2.f * t, 0.45f) / 2.f : 1.f - InElastic(2.f - 2.f * t, 0.45f) / 2.f;
    case Ease::InBounce:
        return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half uses OutBounce over its own 0-1 range, the first one reversed; both start from
        // OutBounce(0) = 0 at the middle and so meet at 0.5.
        return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached when the value is none of the enumerators, for instance after a cast from an int; it
    // then acts as Linear, and Name answers "Linear" to match.
    return t;
}

// Returns string literals, which live for the whole program and must not be freed. A new ease
// needs a case here and in Evaluate; with no default label, compilers can warn about a missing
// one.
const char* Easing::Name(Ease ease) {
    switch (ease) {
    case Ease::Linear:
        return "Linear";
    case Ease::InSine:
        return "InSine";
    case Ease::OutSine:
        return "OutSine";
    case Ease::InOutSine:
        return "InOutSine";
    case Ease::InQuad:
        return "InQuad";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::InCubic:
        return "InCubic";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::InOutCubic:
        return "InOutCubic";
    case Ease::InQuart:
        return "InQuart";
    case Ease::OutQuart:
        return "OutQuart";
    case Ease::InOutQuart:
        return "InOutQuart";
    case Ease::InQuint:
        return "InQuint";
    case Ease::OutQuint:
        return "OutQuint";
    case Ease::InOutQuint:
        return "InOutQuint";
    case Ease::InExpo:
        return "InExpo";
    case Ease::OutExpo:
        return "OutExpo";
    case Ease::InOutExpo:
        return "InOutExpo";
    case Ease::InCirc:
        return "InCirc";
    case Ease::OutCirc:
        return "OutCirc";
    case Ease::InOutCirc:
        return "InOutCirc";
    case Ease::InBack:
        return "InBack";
    case Ease::OutBack:
        return "OutBack";
    case Ease::InOutBack:
        return "InOutBack";
    case Ease::InElastic:
        return "InElastic";
    case Ease::OutElastic:
        return "OutElastic";
    case Ease::InOutElastic:
        return "InOutElastic";
    case Ease::InBounce:
        return "InBounce";
    case Ease::OutBounce:
        return "OutBounce";
    case Ease::InOutBounce:
        return "InOutBounce";
    }
    return "Linear";
}

} // namespace eng
