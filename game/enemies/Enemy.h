#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Biont.h"

// The component every land and sky enemy and every boss carries. Only the damage operation and the live lists
// are here so far: a spawned enemy joins its live list, a hit lowers the HP and shows a floating damage figure,
// and one that brings it to 0 or below kills it, counts in the combo and the combination gauge and hides it.
class Enemy : public Biont {
public:
    // The point shots at the enemy aim at; may be unset.
    eng::Ref<eng::Transform> shoottarpos;
    bool isSkyEnemy = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType hurtEffectType) override;

protected:
    const eng::Ref<eng::Transform>* GetShootTargetPoint() const override { return &shoottarpos; }

private:
    void LeaveLiveLists();
};
