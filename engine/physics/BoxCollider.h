#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of `size` around `center`, in the object's local units.
class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();

    PhysicsShape WorldShape() const override;
};

} // namespace eng
