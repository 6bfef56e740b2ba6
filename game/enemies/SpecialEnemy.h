#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/enemies/FlyDialogType.h"
#include "game/enemies/FlyEnemyState.h"
#include "game/enemies/ObjectBase.h"

#include <array>
#include <string>

// A flying enemy that follows spline paths: listed among the sky enemies, idles while its path holds it still,
// talks in a bubble when a path point asks, dies on damage, and throws itself at the tank (touching the player
// hurts it and kills the enemy). It leaves once it has been in view and then gets out of the view rectangle.
class SpecialEnemy : public ObjectBase {
public:
    // Shared footstep-sound counter of the special enemies, reset by the HUD.
    static int ShowShoesAudioNum;

    static constexpr std::array<const char*, 6> stateNames{"Idle", "SpecialIdle", "Move", "Hurt", "Dead", "Dialog"};

    FlyDialogType dialogType = FlyDialogType::KBW;
    // Where the bubble is anchored; the body centre when unset.
    eng::Ref<eng::Transform> DialogPosTF;
    FlyEnemyState curEnemyState = FlyEnemyState::T_Move;
    eng::Ref<eng::GameObject> FlyDialogAni;
    bool BeHasInCamera = false;
    eng::Vector3 lastPosition;

    using ObjectBase::SetAnimaParam;
    void SetAnimaParam(FlyEnemyState state);
    void SetDialogAni();
    void AddDeadEff();

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType hurtEffectType) override;
    void OnTriggerEnter(eng::Collider& other) override;

    void OnInit() override;
    void OnDispose() override;
    void UpdateLogic() override;
    void SetDead() override;

    static void Register(eng::TypeBuilder<SpecialEnemy>& t);

protected:
    // The Biont of a touching object tagged "Player", or null.
    static Biont* TouchedPlayer(eng::Collider& other);
    bool StateDone(FlyEnemyState state, float limit) const;
};
