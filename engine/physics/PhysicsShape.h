#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// A collider in world space: an axis-aligned core box grown by a radius. A box has radius 0, a
// sphere a point core and a capsule a core segment along one axis, so every pair of shapes
// reduces to the distance between two boxes.
struct PhysicsShape {
    Vector3 min; // core
    Vector3 max;
    float radius = 0.f;

    struct Contact {
        float separation = 0.f; // distance between the surfaces; negative is the penetration depth
        Vector3 normal;         // unit, from b towards a: the way to push a out of b
        Vector3 point;          // between the two surfaces
    };

    Vector3 lo() const { return min - Vector3(radius, radius, radius); }
    Vector3 hi() const { return max + Vector3(radius, radius, radius); }
    Vector3 center() const { return (min + max) * 0.5f; }
    Bounds bounds() const;
    void Translate(const Vector3& d) {
        min += d;
        max += d;
    }

    // True when the shapes overlap or touch.
    static bool Overlap(const PhysicsShape& a, const PhysicsShape& b);
    // Separation, normal and point of the closest approach. Where the cores overlap, the normal is
    // the axis of least penetration; given where a stood before it moved, only the axes along which
    // it was still clear of b are considered, so a body sliding over the seam between two boxes is
    // lifted rather than stopped.
    static Contact Between(const PhysicsShape& a, const PhysicsShape& b, const PhysicsShape* aBefore = nullptr);
    // The world half-size of a box of local half-size e turned by q.
    static Vector3 RotatedExtents(const Quaternion& q, const Vector3& e);

    // The first surface point along a unit direction within maxDistance. A ray that starts inside
    // the shape does not hit it.
    bool Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, float& distance, Vector3& normal) const;
    bool Contains(const Vector3& p) const;
    // The point itself when inside.
    Vector3 ClosestPoint(const Vector3& p) const;
};

} // namespace eng
