#pragma once
#include "engine/math/Vector2.h"

#include <ostream>

namespace eng {

// Axis-aligned 2D rectangle from its minimum corner (x, y) and size. Contains includes the minimum edges and
// excludes the maximum ones, so rectangles that tile a plane never both claim a point.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge in place.
    constexpr void SetXMin(float v) {
        width = xMax() - v;
        x = v;
    }
    constexpr void SetYMin(float v) {
        height = yMax() - v;
        y = v;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // allowInverse treats a negative width or height as the same rectangle spanned the other way.
    constexpr bool Contains(const Vector2& p, bool allowInverse = false) const {
        Rect r = allowInverse ? Normalized() : *this;
        return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
    }
    // Touching edges do not overlap.
    constexpr bool Overlaps(const Rect& o, bool allowInverse = false) const {
        Rect a = allowInverse ? Normalized() : *this;
        Rect b = allowInverse ? o.Normalized() : o;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
    }

    constexpr bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

private:
    constexpr Rect Normalized() const {
        Rect r = *this;
        if (r.width < 0.f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

} // namespace eng
