#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// One missile of the volley: climbs to its apex, hovers until it has a target, turns toward it and flies on until
// it touches scenery or an enemy, where it leaves its explosion (which carries the damage).
class T3Missile : public eng::Behaviour {
public:
    eng::PrefabRef DeadEffect;
    eng::AssetRef<eng::AudioClip> DeadAudioClip;
    float FlyHeight = 4.f;
    float StartFlySpeed = 8.f;
    float EndFlySpeed = 20.f;
    float rotateTm = 0.2f;
    eng::Ref<eng::Transform> MyTF;
    float tempFlyHigh = 0.f;
    eng::Vector3 TargetPos;
    bool isFindTarget = false;
    bool isRotate = false;
    bool isSetTarget = false;
    // Explosion sounds the current volley has played.
    static int Index;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void SetTarget(eng::Vector3 target, int index);
};
