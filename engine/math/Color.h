/*
 * A plain RGBA value whose operators act on all four components, alpha included. Nothing clamps
 * the components, so sums and scaled colours may leave [0, 1] and it is up to the user of the
 * result to limit them. The interpolation functions are built on the same operators, and implicit
 * conversions let a colour stand in for a Vector4 and back.
 */
#pragma once
#include "engine/math/Vector4.h"

#include <ostream>

namespace eng {

// Linear RGBA colour, components nominally in [0, 1]. Default-constructed is opaque black. Equality is
// approximate, like the vectors.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    constexpr Color() = default;
    // Alpha defaults to 1, so three components give an opaque colour.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    // Slightly warm rather than pure (1, 1, 0); content was tuned against this value.
    static constexpr Color yellow() { return {1.f, 235.f / 255.f, 4.f / 255.f, 1.f}; }
    static constexpr Color cyan() { return {0.f, 1.f, 1.f, 1.f}; }
    static constexpr Color magenta() { return {1.f, 0.f, 1.f, 1.f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
    static constexpr Color grey() { return gray(); }
    // Black with zero alpha, unlike the default colour, whose alpha is 1.
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }

    // Alpha adds up as well: red() + blue() is (1, 0, 1, 2).
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Component-wise, as for a tint: white leaves the other colour unchanged and clear() zeroes
    // it, alpha included.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
    constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
    constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Color& o) const {
        // Compares the squared distance over all four components, so colours less than about
        // 0.00001 apart are equal, while one 8-bit step (1/255) in a single channel is not. A NaN
        // component makes the colours unequal, even to themselves.
        Color d = *this - o;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    // Perceptual luminance.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Goes past the ends: t = 2 lands as far beyond b as b is from a.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
    // Limits t first, so t = 1.5 gives the same result as t = 1.
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, t < 0.f ? 0.f : (t > 1.f ? 1.f : t));
    }
};

constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

} // namespace eng
