#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/HurtType.h"

// A thrown, spinning banana: flies straight along z towards the tank and hits it once it reaches the tank's z.
class Banana : public eng::Behaviour {
public:
    // Signed speed along z; the banana moves attackspeed * 10 units a second.
    float attackspeed = -1.2f;
    int attackhurtval = 15;
    int attacksadd = 2;
    HurtType attacktype = HurtType::Red;
    // Spin: rotatespeed * 100 degrees a second.
    float rotatespeed = 7.2f;
    eng::PrefabRef bananaeffect;
    eng::AssetRef<eng::AudioClip> audio;
    eng::Ref<eng::Transform> tf;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // It has reached the tank's z in its direction of flight.
    bool ColliderPlayer();
};
