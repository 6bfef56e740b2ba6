#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/HurtType.h"

#include <vector>

// The hit zone an attack object of the logger boss carries: each time the object is switched on it hits, once,
// every player-side actor within its reach.
class Boss0_0Attack : public eng::Behaviour {
public:
    float AttackDistance = 3.f;
    std::vector<eng::Ref<eng::Transform>> KnifeLightTFs;
    std::vector<eng::PrefabRef> attackEnemyEffectObjs;
    eng::AssetRef<eng::AudioClip> attackSpeakACs;
    int Damage = 0;
    int DamageAddWithLevel = 0;
    HurtType hurtType = HurtType::Red;
    float DebuffTm = 0.f;
    bool IsShackScreen = false;

    // Runtime.
    int CurDamage = 0;
    eng::Vector3 RevisedAttackPoint;
    // Actors hit by the last activation.
    int lastHits = 0;

    void OnEnable() override;
};
