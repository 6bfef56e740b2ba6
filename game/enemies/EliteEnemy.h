#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/enemies/SpecialEnemy.h"

// A special enemy that survives contact: it alternates attack windows and pauses, hurts the player it touches
// (on entry, and every physics step of contact while a window is open) and takes the plane's collision damage
// each time in return.
class EliteEnemy : public SpecialEnemy {
public:
    float attackTime = 1.f;
    float attackDelayTime = 1.f;
    float curAttackTime = 0.f;
    float curAttackDelayTime = 0.f;
    bool BeAttack = false;

    void OnInit() override;
    void UpdateLogic() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;

    static void Register(eng::TypeBuilder<EliteEnemy>& t);

private:
    void AttackBiont(Biont& target);
};
