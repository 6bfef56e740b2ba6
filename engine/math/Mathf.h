/*
 * Scalar functions without state of their own, many of them thin float wrappers over the standard
 * library. Clamp01 limits the interpolators, and Repeat carries PingPong and, through DeltaAngle,
 * the angle functions. The ToInt functions all end in TruncToInt, which handles values an int
 * cannot hold. SmoothDamp alone writes through an argument, so its caller must keep the velocity
 * from one call to the next.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace eng {

// Calls that mix ints with floats (Clamp(x, 0, 1)) resolve to the float overload instead of being ambiguous.
template <class... T>
concept MixedFloatArgs = (std::is_arithmetic_v<T> && ...) && (std::is_floating_point_v<T> || ...) &&
                         !(std::is_same_v<T, float> && ...);

// Scalar helpers in single precision. Behaviour at the edges follows what game content expects: Sign(0) is 1,
// RoundToInt rounds halves to even, Lerp clamps t.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    // The smallest positive float, not the rounding step near 1: adding it to 1 leaves 1.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // NaN fails both tests and comes back unchanged.
    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    template <class A, class B, class C>
    requires MixedFloatArgs<A, B, C>
    static constexpr float Clamp(A v, B lo, C hi) {
        // All-float arguments do not satisfy MixedFloatArgs, so after the casts the call picks the
        // plain overload and not this template again.
        return Clamp(static_cast<float>(v), static_cast<float>(lo), static_cast<float>(hi));
    }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Descending ranges work: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. Equal ends give 0
    // instead of a division by zero.
    static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625, a slower
        // start than a straight line.
        t = -2.f * t * t * t + 3.f * t * t;
        return to * t + from * (1.f - t);
    }

    static constexpr float Sign(float f) { return f >= 0.f ? 1.f : -1.f; }
    static constexpr float Abs(float f) { return f < 0.f ? -f : f; }
    static constexpr int Abs(int i) { return i < 0 ? -i : i; }
    template <std::floating_point F> static constexpr float Abs(F f) { return Abs(static_cast<float>(f)); }

    // Min and Max return b when either operand is NaN, because the comparison is then false.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    template <class A, class B>
    requires MixedFloatArgs<A, B>
    static constexpr float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    template <class A, class B>
    requires MixedFloatArgs<A, B>
    static constexpr float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> v) { return v.size() ? std::min(v) : 0.f; }
    static constexpr int Min(std::initializer_list<int> v) { return v.size() ? std::min(v) : 0; }
    static constexpr float Max(std::initializer_list<float> v) { return v.size() ? std::max(v) : 0.f; }
    static constexpr int Max(std::initializer_list<int> v) { return v.size() ? std::max(v) : 0; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    // The trigonometric functions work in radians, whereas DeltaAngle and the other angle
    // functions below take degrees; convert with Deg2Rad and Rad2Deg.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour, independent of the FPU rounding mode.
    static float Round(float f) {
        float lo = std::floor(f);
        float frac = f - lo; // exact for floats
        if (frac < 0.5f) return lo;
        if (frac > 0.5f) return lo + 1.f;
        // An exact half: 2.5 has lo = 2, which is even, and gives 2; 3.5 gives 4. For -2.5, lo is
        // -3, so the result is -2.
        return std::fmod(lo, 2.f) == 0.f ? lo : lo + 1.f;
    }
    // Flooring before the truncation matters for negatives: -1.5 gives -2, where truncation alone
    // would give -1.
    static int FloorToInt(float f) { return TruncToInt(std::floor(f)); }
    static int CeilToInt(float f) { return TruncToInt(std::ceil(f)); }
    static int RoundToInt(float f) { return TruncToInt(Round(f)); }

    // Tolerance scales with the magnitude of the operands.
    static constexpr bool Approximately(float a, float b) {
        // The Epsilon term keeps the limit above zero, so the strict comparison still holds for
        // two zeros. Near 1000 the limit is about 0.001.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
    }

    // Wraps t into [0, length].
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
    // One full cycle is there and back, hence twice the length: for PingPong(5, 3), Repeat gives 5
    // and the result is 3 - 2 = 1.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.f);
        return length - Abs(t - length);
    }

    // Returns the target itself once within reach, so repeated calls settle on it exactly. A
    // negative maxDelta moves away from the target.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340, which
        // becomes -20.
        float delta = Repeat(target - current, 360.f);
        if (delta > 180.f) delta -= 360.f;
        return delta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        // Returns target as given, while a partial step counts on from current and is not wrapped:
        // from 350 towards 10, a maxDelta of 30 gives 10 and a maxDelta of 5 gives 355.
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    // The result may leave [0, 360): halfway from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    // Critically damped spring towards target; velocity carries the state between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        // With no time passed, or a NaN step, position and velocity both stay as they are.
        if (!(deltaTime > 0.f)) return current;
        // Keeps omega finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.f / smoothTime;
        float x = omega * deltaTime;
        // Approximates exp(-x) by a fraction that stays between 0 and 1 for positive x, so a long
        // frame cannot make the spring diverge. At x = 1 it gives 1 / 2.715, about 0.368.
        float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
        float maxChange = maxSpeed * smoothTime;
        // Limits speed by shortening the distance the spring sees: with maxSpeed 10 and smoothTime
        // 0.5, a target 20 away is treated as 5 away.
        float change = Clamp(current - target, -maxChange, maxChange);
        float clampedTarget = current - change;
        // Needs the incoming velocity, so it must be computed before the next line overwrites it.
        float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        float out = clampedTarget + (change + temp) * decay;
        // Never overshoot the real target.
        if ((target - current > 0.f) == (out > target)) {
            out = target;
            // Leftover velocity would carry the next call past the target.
            velocity = 0.f;
        }
        return out;
    }

    // Truncates toward zero, saturating instead of the undefined cast: NaN is 0, values past the int range
    // stop at its ends.
    static int TruncToInt(double f) {
        // NaN would fail both range tests below and reach the cast.
        if (std::isnan(f)) return 0;
        // The double parameter matters here: it holds the largest int exactly, where a float would
        // round it up to 2147483648.
        if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
};

} // namespace eng
