#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule of total `height` (end to end) and `radius` along local axis `direction`
// (0 x, 1 y, 2 z). Turned by its object, it lies along the nearest world axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;

    PhysicsShape WorldShape() const override;

private:
    mutable bool warned_ = false;
};

} // namespace eng
