#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

// The companion tank's lobbed shell: lands on the ground ahead of the hero's facing, by a steered climb or a
// tweened arc, explodes on the scenery and goes back to its pool 3 s after setting off in any case.
class FollowTSkillBullet : public eng::Behaviour {
public:
    eng::PrefabRef DeadEffect;
    eng::AssetRef<eng::AudioClip> DeadAudioClip;
    eng::Ref<eng::Transform> MyTF;
    eng::Vector3 tarPos;
    float MoveSpeed = 30.f;
    float MoveDistanceZ = 10.f;
    float MoveDistanceY = 4.f;
    float MoveTm = 1.f;
    float DistanceToTarget = 0.f;
    bool isMove = true;
    bool isUseReal = false;
    bool isHaveSpeedAdd = false;
    float tempSpeed = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // The timed spawner's launch settings.
    void SetCtrolMove(float speed, float moveZ);

    static void Register(eng::TypeBuilder<FollowTSkillBullet>& t);

private:
    void SetOff();
    eng::Routine SteeredFlight();
};
