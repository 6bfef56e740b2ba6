#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// A harmless projectile: flies straight and bursts on the first piece of scenery; actors do not stop it.
class NonAttackBullet : public eng::Behaviour {
public:
    eng::AssetRef<eng::AudioClip> DeadAudioClip;
    eng::PrefabRef DestroyObj;
    float MoveSpeed = 15.f;
    eng::Ref<eng::Transform> thisTF;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    static void Register(eng::TypeBuilder<NonAttackBullet>& t);
};
