/*
 * Turns the sphere into a world shape: a single point, min equal to max, with its radius scaled by
 * the largest absolute axis.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

PhysicsShape SphereCollider::WorldShape() const {
    const Pose pose = WorldPose();
    const float s = std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
    PhysicsShape shape;
    shape.min = shape.max = pose.center;
    shape.radius = std::fabs(radius) * s;
    return shape;
}

} // namespace eng
