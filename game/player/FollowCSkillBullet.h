#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/HurtType.h"

class Biont;

// The plane's skill missile: drops from the launch point, ignites, pitches toward the target and then homes in
// on it with a speed that grows from ignition. It goes back to its pool on a hit, at once when there is no
// target, once far out of view or after its lifetime.
class FollowCSkillBullet : public eng::Behaviour {
public:
    int hurtval = 200;
    int attacksadd = 15;
    HurtType hurttype = HurtType::NON;
    float movedownspeed = 4.f;
    float skilldowndis = 1.f;
    float a = 0.3f;
    eng::Ref<eng::GameObject> missileParticle;
    eng::Ref<eng::GameObject> missileParticletuowei;
    eng::PrefabRef PlaneSkillBomParticle;
    eng::AssetRef<eng::AudioClip> AttackAudioClip;
    eng::Ref<eng::Transform> tf;
    eng::Vector3 missileBornPos;
    eng::Ref<Biont> tarobj;
    eng::Vector3 dir{0.f, 0.f, 1.f};
    float leang = 0.f;
    float scale = 0.3f;
    float fixdis = 0.f;
    float tarAng = 0.f;
    float curang = 0.f;
    float speeduptime = 0.f;
    bool isfinshdown = false;
    bool isfixover = false;
    eng::Ref<eng::GameObject> bulletobj;
    float lifeTime = 6.f;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void MoveDown();
    void MoveFoward();
    void Missilefix();
    void MoveTotar();
    bool atshoot();
    void checkbyRay();

private:
    // The configured damage; every launch starts from it.
    int baseHurt = 0;
    bool baseRead = false;
    float bornTime = 0.f;
    void Explode();
    void Finish(bool ready);
};
