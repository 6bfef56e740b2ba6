/*
 * Geometry for boxes, spheres and capsules, all held as an axis-aligned core box grown by a
 * radius. Shape against shape works axis by axis on the gaps between cores and then accounts for
 * the radii. Rays are tested against simple pieces, box, sphere and cylinder side, whose results
 * RayResult::Take merges into the nearest one. The functions keep no state, and ray directions
 * must be unit length for distances to come out in world units.
 */
#include "engine/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Below this a direction counts as parallel. RayBox compares a component with it, RayCylinder a
// squared length.
constexpr float kParallel = 1e-12f;

// The nearest hit of one primitive; `inside` when the ray starts within it.
struct RayResult {
    bool hit = false;
    bool inside = false;
    float t = kInf;
    Vector3 normal;
    // Inside is sticky: starting within one piece means starting within the whole union, even if
    // another piece reports a hit.
    void Take(const RayResult& r) {
        inside = inside || r.inside;
        if (r.hit && r.t < t) {
            hit = true;
            t = r.t;
            normal = r.normal;
        }
    }
};

Vector3 Axis(int k, float sign) {
    Vector3 v;
    v[k] = sign;
    return v;
}

// Clips the ray against three slabs and keeps the latest entry and earliest exit. From x = 0 along
// +x, a box from 2 to 4 gives tmin 2, tmax 4 and normal -x.
RayResult RayBox(const Vector3& o, const Vector3& d, const Vector3& mn, const Vector3& mx) {
    RayResult r;
    float tmin = -kInf, tmax = kInf;
    int axis = -1;
    float sign = 0.f;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(d[k]) < kParallel) {
            // A parallel ray never crosses this slab, so it either misses outright or leaves the
            // range unchanged; dividing by d[k] here would be meaningless.
            if (o[k] < mn[k] || o[k] > mx[k]) return r;
            continue;
        }
        const float inv = 1.f / d[k];
        float t1 = (mn[k] - o[k]) * inv, t2 = (mx[k] - o[k]) * inv;
        const float s = d[k] > 0.f ? -1.f : 1.f; // the face entered faces against the ray
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = k;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return r;
    }
    if (tmax < 0.f) return r;
    // The box is not wholly behind, so an entry before the origin, or no entry at all, means the
    // ray starts within it.
    if (axis < 0 || tmin < 0.f) {
        r.inside = true;
        return r;
    }
    r.hit = true;
    r.t = tmin;
    r.normal = Axis(axis, sign);
    return r;
}

// Solves t*t + 2*b*t + cc = 0, which holds only for unit d. The smaller root is the entry point.
RayResult RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float radius) {
    RayResult r;
    const Vector3 m = o - c;
    const float b = Vector3::Dot(m, d);
    const float cc = m.sqrMagnitude() - radius * radius;
    if (cc < 0.f) {
        r.inside = true;
        return r;
    }
    // The start is outside or on the surface and heading away from the centre.
    if (b > 0.f) return r;
    const float disc = b * b - cc;
    if (disc < 0.f) return r;
    // Rounding can put a start on the surface slightly past the root, so t is kept from going
    // negative.
    const float t = std::max(0.f, -b - std::sqrt(disc));
    r.hit = true;
    r.t = t;
    r.normal = (m + d * t).normalized();
    return r;
}

// The side of a cylinder along axis k through `at`, between lo and hi on k.
RayResult RayCylinder(const Vector3& o, const Vector3& d, const Vector3& at, int k, float lo, float hi, float radius) {
    RayResult r;
    // The other two axes in cyclic order; the test is a circle in their plane.
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const float ox = o[i] - at[i], oy = o[j] - at[j];
    const float dx = d[i], dy = d[j];
    const float a = dx * dx + dy * dy;
    const float c = ox * ox + oy * oy - radius * radius;
    if (c < 0.f) {
        if (o[k] >= lo && o[k] <= hi) r.inside = true;
        return r; // starting within the infinite cylinder: only the end caps can be hit
    }
    if (a < kParallel) return r;
    const float b = ox * dx + oy * dy;
    const float disc = b * b - a * c;
    if (b > 0.f || disc < 0.f) return r;
    // The direction's part in the plane is not unit length, so a stays in the quadratic and
    // divides here.
    const float t = (-b - std::sqrt(disc)) / a;
    const float along = o[k] + d[k] * t;
    if (along < lo || along > hi) return r;
    r.hit = true;
    r.t = std::max(0.f, t);
    Vector3 n;
    n[i] = (ox + dx * t) / radius;
    n[j] = (oy + dy * t) / radius;
    r.normal = n;
    return r;
}

RayResult RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, int k, float length, float radius) {
    RayResult r;
    Vector3 b = a;
    b[k] += length;
    r.Take(RaySphere(o, d, a, radius));
    // A capsule with no length is one sphere, and its end and side would add nothing.
    if (length > 0.f) {
        r.Take(RaySphere(o, d, b, radius));
        r.Take(RayCylinder(o, d, a, k, a[k], b[k], radius));
    }
    return r;
}

} // namespace

Bounds PhysicsShape::bounds() const {
    Bounds b;
    b.SetMinMax(lo(), hi());
    return b;
}

// Compares squared distance between cores with the squared sum of radii, avoiding a root. Spheres
// of radius 1 with centres 2 apart give 4 <= 4 and count as touching.
bool PhysicsShape::Overlap(const PhysicsShape& a, const PhysicsShape& b) {
    float d2 = 0.f;
    for (int k = 0; k < 3; ++k) {
        float g = 0.f;
        if (a.max[k] < b.min[k])
            g = b.min[k] - a.max[k];
        else if (b.max[k] < a.min[k])
            g = a.min[k] - b.max[k];
        d2 += g * g;
    }
    const float r = a.radius + b.radius;
    return d2 <= r * r;
}

PhysicsShape::Contact PhysicsShape::Between(const PhysicsShape& a, const PhysicsShape& b, const PhysicsShape* aBefore) {
    Contact c;
    Vector3 pa, pb; // closest points of the cores
    float d2 = 0.f;
    for (int k = 0; k < 3; ++k) {
        if (a.max[k] < b.min[k]) {
            pa[k] = a.max[k];
            pb[k] = b.min[k];
        } else if (b.max[k] < a.min[k]) {
            pa[k] = a.min[k];
            pb[k] = b.max[k];
        } else {
            // Where the cores share a stretch of this axis, both points take its middle, so the
            // axis adds no distance.
            pa[k] = pb[k] = 0.5f * (std::max(a.min[k], b.min[k]) + std::min(a.max[k], b.max[k]));
        }
        const float g = pa[k] - pb[k];
        d2 += g * g;
    }
    const float rr = a.radius + b.radius;
    // Below this the cores touch or overlap and the difference has no usable direction, so the
    // axis search further down supplies the normal.
    if (d2 > 1e-12f) {
        const float dist = std::sqrt(d2);
        c.normal = (pa - pb) / dist;
        c.separation = dist - rr;
        c.point = ((pa - c.normal * a.radius) + (pb + c.normal * b.radius)) * 0.5f;
        return c;
    }
    // Cores overlap: push out along the axis that needs the least travel.
    float best = kInf;
    int axis = 1;
    float sign = 1.f;
    // Strictly less, so on a tie the axis and sign tried first win.
    auto consider = [&](int k, float travel, float s) {
        if (travel < best) {
            best = travel;
            axis = k;
            sign = s;
        }
    };
    bool cameAlongAxis = false;
    if (aBefore) {
        constexpr float kSlop = 1e-4f;
        for (int k = 0; k < 3; ++k) {
            // Clear of b on this side before the move, within the slop, so a can only have entered
            // through that face.
            if (b.min[k] - aBefore->max[k] - rr >= -kSlop) {
                consider(k, a.max[k] - b.min[k] + rr, -1.f);
                cameAlongAxis = true;
            } else if (aBefore->min[k] - b.max[k] - rr >= -kSlop) {
                consider(k, b.max[k] - a.min[k] + rr, 1.f);
                cameAlongAxis = true;
            }
        }
    }
    // With no earlier position, or one already overlapping on each axis, all six ways out compete.
    // For a from 0 to 2 and b from 1.5 to 4 on x, leaving towards -x costs 0.5 and towards +x
    // costs 4.
    if (!cameAlongAxis)
        for (int k = 0; k < 3; ++k) {
            consider(k, b.max[k] - a.min[k] + rr, 1.f);  // moving a towards +k
            consider(k, a.max[k] - b.min[k] + rr, -1.f); // moving a towards -k
        }
    c.separation = -best;
    c.normal = Axis(axis, sign);
    const Vector3 alo = a.lo(), ahi = a.hi(), blo = b.lo(), bhi = b.hi();
    // Middle of the region shared by the two grown boxes.
    for (int k = 0; k < 3; ++k)
        c.point[k] = 0.5f * (std::max(alo[k], blo[k]) + std::min(ahi[k], bhi[k]));
    return c;
}

bool PhysicsShape::Raycast(const Vector3& o, const Vector3& d, float maxDistance, float& distance,
                           Vector3& normal) const {
    RayResult r;
    if (radius <= 0.f) {
        r = RayBox(o, d, min, max);
    } else {
        // The core grown by a sphere is the union of three slabs (the core grown along one axis)
        // and the capsules around its edges; flat slabs and repeated edges are left out.
        const Vector3 e = max - min;
        const bool point = e.x <= 0.f && e.y <= 0.f && e.z <= 0.f;
        if (point) {
            r = RaySphere(o, d, min, radius);
        } else {
            for (int k = 0; k < 3; ++k) {
                const int i = (k + 1) % 3, j = (k + 2) % 3;
                if (e[i] > 0.f && e[j] > 0.f) {
                    Vector3 lo = min, hi = max;
                    lo[k] -= radius;
                    hi[k] += radius;
                    r.Take(RayBox(o, d, lo, hi));
                }
                if (e[k] <= 0.f) continue; // corners are ends of the other edges
                for (int si = 0; si < (e[i] > 0.f ? 2 : 1); ++si)
                    for (int sj = 0; sj < (e[j] > 0.f ? 2 : 1); ++sj) {
                        Vector3 a = min;
                        a[i] = si ? max[i] : min[i];
                        a[j] = sj ? max[j] : min[j];
                        r.Take(RayCapsule(o, d, a, k, e[k], radius));
                    }
            }
        }
    }
    // The pieces overlap inside the shape, so a hit on one of them does not count once any piece
    // reports a start inside.
    if (r.inside || !r.hit || r.t > maxDistance) return false;
    distance = r.t;
    normal = r.normal;
    return true;
}

// Turns each half-edge separately and adds the absolute components, giving the furthest reach of
// any corner on each world axis.
Vector3 PhysicsShape::RotatedExtents(const Quaternion& q, const Vector3& e) {
    auto abs3 = [](const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); };
    return abs3(q * Vector3(e.x, 0.f, 0.f)) + abs3(q * Vector3(0.f, e.y, 0.f)) + abs3(q * Vector3(0.f, 0.f, e.z));
}

bool PhysicsShape::Contains(const Vector3& p) const {
    const Vector3 c = Vector3::Min(Vector3::Max(p, min), max);
    return (p - c).sqrMagnitude() <= radius * radius;
}

Vector3 PhysicsShape::ClosestPoint(const Vector3& p) const {
    const Vector3 c = Vector3::Min(Vector3::Max(p, min), max);
    const Vector3 v = p - c;
    const float d2 = v.sqrMagnitude();
    if (d2 <= radius * radius) return p;
    // The test above leaves d2 greater than zero, so the division holds even for a radius of 0.
    return c + v * (radius / std::sqrt(d2));
}

} // namespace eng
