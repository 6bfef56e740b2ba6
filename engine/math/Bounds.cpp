#include "engine/math/Bounds.h"

#include <algorithm>
#include <limits>

namespace eng {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab method: intersect the ray's parameter range with each pair of parallel faces.
    distance = 0.f;
    Vector3 mn = min(), mx = max();
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        if (d == 0.f) {
            // Parallel to this slab: either always inside it or never.
            if (o < mn[axis] || o > mx[axis]) return false;
            continue;
        }
        float t0 = (mn[axis] - o) / d, t1 = (mx[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    if (tFar < 0.f) return false; // box behind the origin
    distance = std::max(tNear, 0.f);
    return true;
}

} // namespace eng
