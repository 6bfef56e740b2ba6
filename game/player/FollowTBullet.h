#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// The companion tank's straight bullet: flies along its forward axis at the tank's bullet speed. It deals no damage
// (the tank's hit does) and leaves ending itself to a lifetime behaviour on its template.
class FollowTBullet : public eng::Behaviour {
public:
    void Update() override;
    static void Register(eng::TypeBuilder<FollowTBullet>& t);
};
