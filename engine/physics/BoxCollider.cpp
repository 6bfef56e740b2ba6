/*
 * Turns the box into a world-space, axis-aligned shape; a rotated box gets the extents computed by
 * RotatedExtents.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace eng {

PhysicsShape BoxCollider::WorldShape() const {
    const Pose pose = WorldPose();
    const Vector3 s = Vector3::Scale(size, pose.scale) * 0.5f;
    // A negative scale would otherwise put min above max.
    Vector3 half(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    if (pose.rotated) half = PhysicsShape::RotatedExtents(pose.rotation, half);
    PhysicsShape shape;
    shape.min = pose.center - half;
    shape.max = pose.center + half;
    return shape;
}

} // namespace eng
