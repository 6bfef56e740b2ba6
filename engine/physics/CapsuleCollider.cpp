/*
 * Turns the capsule into a world shape: a segment along one axis plus a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

PhysicsShape CapsuleCollider::WorldShape() const {
    int dir = direction;
    if (dir < 0 || dir > 2) {
        // Warns once per collider; the direction field itself stays unchanged.
        if (!warned_) {
            warned_ = true;
            Log::Warning("CapsuleCollider on ", name(), ": direction ", direction, " is not 0, 1 or 2; using 1 (y)");
        }
        dir = 1;
    }
    const Pose pose = WorldPose();
    const float along = std::fabs(pose.scale[dir]);
    const float across = std::max(std::fabs(pose.scale[(dir + 1) % 3]), std::fabs(pose.scale[(dir + 2) % 3]));
    const float r = std::fabs(radius) * across;
    // Height includes both caps: height 2 and radius 0.5 leave 0.5 each way. A height below the
    // diameter gives 0, a sphere.
    const float half = std::max(0.f, 0.5f * std::fabs(height) * along - r);
    const int axis = pose.rotated ? WorldAxis(pose.rotation, dir) : dir;
    PhysicsShape shape;
    shape.min = shape.max = pose.center;
    shape.min[axis] -= half;
    shape.max[axis] += half;
    shape.radius = r;
    return shape;
}

} // namespace eng
