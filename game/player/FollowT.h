#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Biont.h"

#include <vector>

class FollowTSkill;
class FollowTSkillBullet;

// The companion tank: keeps its distance from the hero's tank along the level, drives to the nearest ground enemy,
// shoots it in reach, fills its rage from the hits it takes and fires a lobbed shell when the rage is full. It never
// turns around.
class FollowT : public Biont {
public:
    enum class StateEnum { Stand = 0, Move = 1, Dead = 2, Attack = 3, Hurt = 4, Skill = 5 };
    enum class tankTypeEnum { pikache = 0, tuituji = 1, hejindantou = 2, zuantou = 3, jiqiren = 4 };

    static FollowT* self;

    StateEnum curStateType = StateEnum::Stand;
    tankTypeEnum tankTpye = tankTypeEnum::hejindantou;
    int hurtval = 20;
    float pershoottime = 0.8f;
    bool iscanshoot = false;
    int attackspeed = 20;
    int skillattackspeed = 20;
    int angryvalue = 0;
    int angryadd = 10;
    int angryvaluefull = 100;
    // The skill object may be restarted: set at start and again when the shell it launched has ended.
    bool isskillalready = false;
    eng::Ref<eng::GameObject> shootpoint;
    float distanceWithHero = -4.f;
    float lockscenedis = 6.f;
    bool isneedtolockscene = false;
    float MoveSpeed = 4.f;
    float backmoveSpeed = 8.f;
    float ToAttackSpeed = 5.f;
    float foundmonsterdis = 14.f;
    float canAattackdis = 8.f;
    eng::Ref<Biont> existShootBiont;
    eng::Ref<Biont> enemytar;
    float lastposz = 0.f;
    bool isstandby = false;
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::Rigidbody> thisRigidbody;
    eng::Ref<eng::CapsuleCollider> thisCapsuleCollider;
    eng::Vector3 capsulecollidercenter;
    float anispeed = 1.f;
    std::vector<eng::Ref<eng::GameObject>> followbody;
    eng::Color oldcol{1.f, 1.f, 1.f, 0.f};
    std::vector<eng::Ref<eng::Transform>> qianghua;
    eng::Ref<FollowTSkill> followTskill;
    eng::Ref<eng::GameObject> TankDeadBom;
    eng::AssetRef<eng::AudioClip> AttackAudioClip;
    eng::Ref<eng::GameObject> MyHPTF;
    float bloodbarheigh = 2.5f;
    float HpWarningNum = 0.2f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void setisstandby(bool standby) { isstandby = standby; }
    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType hurtEffectType) override;

    void ToAttack(Biont* tar);
    void SetControlAttack();
    void SetState(StateEnum state);
    void DoSkill();
    void resetSkillSpeed() { skillattackspeed = attackspeed; }
    void addAngryValue() { angryvalue += angryadd; }
    void fixcapsulecollider();
    void backcapsulecollider();
    void resetbodycol();
    void resetiscanshoot() { iscanshoot = true; }
    // The shell launched by the skill has exploded or gone back to its pool: the skill may fire again.
    void OnSkillShellEnded(const FollowTSkillBullet* shell);

    // Whether an enemy capsule is in a shot's reach of the tank's capsule. A vertical gap wider than the two radii
    // together leaves no horizontal reach at all: such an enemy is out of reach.
    static bool InReach(const eng::Vector3& c1, float r1, const eng::Vector3& p1, const eng::Vector3& c2, float r2,
                        const eng::Vector3& p2, float canAattackdis);

    static void Register(eng::TypeBuilder<FollowT>& t);

private:
    bool SearchEnemy();
    void FollowHero();
    void CheckAnimation();
    void SetAnimParam(StateEnum state);
    void Shoot();
    void DoSkillNow();
    void PlaceBesideHero();
    void KeepOnGround();
    bool started_ = false;
};
