#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Places the tank's shield effect.
class PlayerShield : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> shieldTF;

    // The inner transform's local position becomes pos.
    void SetShieldPosition(eng::Vector3 pos);
};
