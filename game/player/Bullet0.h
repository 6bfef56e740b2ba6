#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/HurtEffectType.h"
#include "game/core/HurtType.h"
#include "game/level/CameraMgr.h"
#include "game/player/Bullet.h"

// The general trigger bullet: explosions, skill zones and enemy shots. It computes its damage from its owner's
// numbers each time it is set up, hurts what enters (or stays in) its trigger on the target layer, reacts to
// scenery, shakes the camera once and removes itself after its lifetime.
class Bullet0 : public Bullet {
public:
    enum class SceneAffectMode { Null = 0, Destroy = 1, Stay = 2 };
    enum class AttackMode { Once = 0, Loop = 1, Collider = 2 };
    enum class ForceType { RelativeWorld = 0, RelativeSelf = 1, RandomZ = 2 };

    eng::Ref<eng::BoxCollider> myBoxCollider;
    bool isAutoDestroy = true;
    float autoDestroyDelayTime = 1.f;
    float curAutoDestroyDelayTime = 0.f;
    bool isCameraShake = false;
    ShakeType shakeType = ShakeType::shakeType1;
    eng::AssetRef<eng::AudioClip> bornAC;
    eng::AssetRef<eng::AudioClip> hitBiontAC;
    eng::PrefabRef hitBiontEffectObj;
    bool isAttackOneHp = false;
    int AttackBase = 0;
    int AttackAddWithlevel = 0;
    HurtType hurtType = HurtType::Red;
    float DebuffTm = 0.f;
    float DebuffTmAddWithLevel = 0.f;
    HurtEffectType hurtEffectType = HurtEffectType::Normal;
    bool isAllAttack = false;
    bool haseShake = false;
    int attack = 0;
    float debuffTm = 0.f;
    bool isPenetrateTarget = false;
    SceneAffectMode sceneAffectMode = SceneAffectMode::Null;
    AttackMode attackMode = AttackMode::Once;
    float attackCd = 0.5f;
    float triggerDelayTime = 0.f;
    bool isAutoStopTrigger = false;
    float autoStopTriggerTime = 0.f;
    float curAttackCdTime = 0.f;
    bool curIsPauseAttack = false;
    float speed = 0.f;
    float curSpeed = 0.f;
    bool IsCriticl = false;
    ForceType forceType = ForceType::RelativeWorld;
    eng::Vector3 forceV3;
    eng::PrefabRef destroyEffectObj;
    bool isStarted = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;

    // Trigger window steps, run as delayed calls by name.
    void OpenTrigger();
    void CloseTrigger();

private:
    void SetUp();
    void SetTriggerOperate(eng::Collider& other);
    eng::Vector3 PushForce() const;
    void Remove();
};
