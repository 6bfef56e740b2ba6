#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/HurtType.h"

// A falling bomb: once spawned it arcs down to the ground at the tank and explodes on the first touch of the
// tank or the scenery.
class bomfar : public eng::Behaviour {
public:
    eng::PrefabRef bomeffect;
    eng::Ref<eng::Transform> MyTF;
    eng::Vector3 tarPos;
    float MoveSpeed = 12.f;
    int attackhurtval = 30;
    int attacksadd = 3;
    HurtType attacktype = HurtType::Red;
    float DistanceToTarget = 0.f;
    bool isMove = true;
    eng::AssetRef<eng::AudioClip> bomAC;
    eng::AssetRef<eng::AudioClip> flyAC;

    // Farthest ground below the launch point; without ground the bomb lands this far below its height.
    static constexpr float GroundRayLength = 300.f;
    static constexpr float NoGroundDrop = 20.f;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // The flight, a step per frame while isMove.
    eng::Routine Shoot();
};
