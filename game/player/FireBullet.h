#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/HurtType.h"

class Biont;

// A tank's flame: while shown, hurts every enemy in a sphere on the side the tank faces at a fixed interval, loops
// its sound, and switches itself off when the tank leaves its attack clip.
class FireBullet : public eng::Behaviour {
public:
    float AttackDistance = 4.f;
    HurtType CurHurtType = HurtType::Red;
    float debuffTm = 0.f;
    float FireCd = 0.25f;
    eng::AssetRef<eng::AudioClip> AttackAudio;
    int curAttack = 0;
    bool isReceiveFireAttack = false;
    float CurReceiveFireAttackTm = 0.f;
    float tempAudioLength = 0.f;
    eng::Ref<Biont> MyBiont;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    static void Register(eng::TypeBuilder<FireBullet>& t);

private:
    void Pulse();
};
