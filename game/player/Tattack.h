#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// On the companion tank's model: the attack clip's event that hits the tank's current target.
class Tattack : public eng::Behaviour {
public:
    void ShootEnemy();
    static void Register(eng::TypeBuilder<Tattack>& t);
};
