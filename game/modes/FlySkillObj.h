#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/HurtType.h"

class ObjectBase;

// A craft of the plane's fly skill: it flies in, fires a stream of shots while sweeping away the fly enemies
// behind it, waits its track delay, then releases the plane's invincibility and homes in on one enemy to explode
// on it.
class FlySkillObj : public eng::Behaviour {
public:
    eng::PrefabRef bulletObj;
    float ShootBulletAllTime = 0.6f;
    float shootBulletDelayTime = 0.1f;
    eng::Ref<eng::GameObject> topAni;
    eng::Ref<eng::GameObject> backAni;
    eng::Ref<eng::Transform> myTF;
    float moveSpeed = 12.f;
    float moveTime = 0.4f;
    float moveTrackSpeed = 26.f;
    int attack = 90;
    int addAttack = 15;
    HurtType hurtt = HurtType::NON;
    int attackDamage = 0;
    eng::PrefabRef DeadEffect;
    eng::AssetRef<eng::AudioClip> DeadAudioClip;
    bool BeStartShootBullet = false;
    bool BeGetTrackerObj = false;
    bool BeTracker = false;
    eng::Ref<ObjectBase> TrackerBiont;
    float curMoveTime = 0.f;
    float curShootTime = 0.f;
    float curShootDelayTime = 0.f;
    float distanceCamera = 0.f;
    // Seconds after the shooting before homing; set by the fly skill for each craft.
    float curTrackDelayTime = 0.f;
    eng::Vector3 trackObjPos;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void SetInit(float trackdelay) { curTrackDelayTime = trackdelay; }
    void GetTargetBiont();
    void ShootBullet();
    void CheckEnemyPosition();
    void UpdateMove();

private:
    void SwitchOff();
};
