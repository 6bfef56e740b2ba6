#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// The companion tank's normal-shot object: each showing puts one straight bullet at the tank's muzzle.
class FollowTNormalAttack : public eng::Behaviour {
public:
    eng::PrefabRef bullet;

    void OnEnable() override;
    static void Register(eng::TypeBuilder<FollowTNormalAttack>& t);
};
