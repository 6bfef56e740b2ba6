#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Enemy;

// The straight enemy shot: each time its object is enabled it fires one bullet from the owner's muzzle.
class EnemyAttack : public eng::Behaviour {
public:
    eng::PrefabRef bullet;
    eng::Ref<Enemy> enemy;

    void Awake() override;
    void OnEnable() override;
};
