#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A ball of `radius` around `center`, scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    PhysicsShape WorldShape() const override;
};

} // namespace eng
