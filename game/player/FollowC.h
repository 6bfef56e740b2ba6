#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Biont.h"

#include <vector>

class SetTurnRed;
class Player;
class FlyShootModel;
class FollowCNormalAttack;
class FollowCSkill;
class FollowCFlySkill;

namespace eng {
class Camera;
}

// The companion plane: flies at a fixed height over the tank, keeps ahead of it, hunts the nearest enemy in
// reach and fires bursts at it, launches a homing missile every few shots, and in the fly-shooting section is
// steered by the player's finger. One plane is live at a time, in `self`.
class FollowC : public Biont {
public:
    enum class StateEnum {
        Stand = 0,
        Move = 1,
        MoveBack = 2,
        ToFly = 3,
        Attack = 4,
        Skill = 5,
        Hurt = 6,
        Special = 7,
        SpecialHurt = 8,
        SpecialStand = 9,
        SpecialFly = 10,
        Dead = 11,
        FlyShoot_Fly = 12,
        FlyShoot_In = 13,
        FlyShoot_Ready = 14,
        FlyShoot_Idle = 15,
        FlyShoot_Attack = 16,
        FlyShoot_Hurt = 17,
        FlyShoot_Try = 18,
    };
    enum class planeTypeEnum { pingtou = 0, zhishengji = 1, penqi = 2, feidie = 3, weilai = 4 };

    // A bullet kind the plane carries; no rule of the game reads the list.
    struct BulletInf {
        int hurtval = 0;
        float speed = 0.f;
        float ang = 0.f;
        float cd = 0.f;
        eng::PrefabRef bullet;
        float lastshoottime = 0.f;
    };

    static FollowC* self;

    // Role and numbers.
    int id = 0;
    int level = 1;
    planeTypeEnum planeTpye = planeTypeEnum::weilai;
    StateEnum curStateType = StateEnum::Stand;
    eng::Ref<Biont> playerself;

    // Body and components.
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::Rigidbody> thisRigidbody;
    eng::Ref<eng::CapsuleCollider> thisCapsuleCollider;
    eng::Quaternion selfRotation = eng::Quaternion::identity();
    bool istoLeft = false;
    eng::Ref<eng::GameObject> jishen;
    eng::Ref<eng::Transform> jishenTF;
    eng::Ref<eng::GameObject> gun;
    eng::Ref<eng::Animator> gunani;
    float gunspeed = 1.f;
    std::vector<eng::Ref<eng::GameObject>> shootpoint;
    std::vector<eng::Ref<eng::GameObject>> followbody;
    eng::Color oldcol{1.f, 1.f, 1.f, 1.f};
    // An extra hurt flash of the plane's own parts; optional.
    eng::Ref<SetTurnRed> setTurnRed;

    // Entry glide and speech bubble.
    float enterspeed = 6.f;
    float enterposZ = -8.f;
    bool isenteralready = false;
    bool isstandby = false;
    bool isdlged = false;
    bool beChangeRoleInGameRun = false;
    eng::Vector3 fixdlgpos{0.f, 2.f, 0.f};

    // Following.
    int standhighval = 6;
    int distanceWithHero = 3;
    int adddistanceWithHero = 3;
    float lockscenedis = 8.f;
    float MoveSpeed = 5.f;
    float backmoveSpeed = 9.f;
    float ToAttackSpeed = 7.f;
    float foundmonsterdis = 22.f;
    float canAattackdis = 14.f;
    float distoboss = 12.f;
    float starttoflytime = 0.5f;
    float spestandtime = 6.f;
    float speflytime = 7.f;
    float laststandtime = -1.f;
    float lastflytime = -1.f;
    float lastFlyTime = 0.f;
    bool isneedtolockscene = false;
    bool ismoveback = false;
    bool iswaiting = false;
    int randdis = 0;
    eng::Ref<Biont> existShootBiont;
    eng::Ref<Biont> enemytar;

    // HP bar.
    eng::Ref<eng::GameObject> MyHPTF;
    float bloodbarheigh = 1.5f;
    float HpWarningNum = 0.2f;

    // Attacks.
    float pershoottime = 1.6f;
    float delayshoottime = 0.3f;
    int shootnum = 3;
    float shootcountstime = 0.15f;
    int shootnumtomissile = 9;
    int shootcounts = 0;
    int count2missile = 0;
    float lastshoottime = 0.f;
    float ang = 0.f;
    eng::Ref<FollowCNormalAttack> normalAttack;
    std::vector<BulletInf> _bulletinf;

    // Skills and anger.
    int angryvalue = 0;
    int angryvaluefull = 100;
    int angryadd = 10;
    eng::Ref<FollowCSkill> followCskill;
    bool isskillalready = true;
    eng::PrefabRef skilleffect;
    float contrlskillcanmovetime = 2.f;
    eng::AssetRef<eng::AudioClip> skilltalkaudio;
    eng::AssetRef<eng::AudioClip> skillaudio;
    eng::Ref<FollowCFlySkill> flySkill;

    // Damage, death, revival and trial.
    bool iswudi = false;
    bool istryfly = false;
    bool beDisappear = false;
    bool showHurtAudio = false;
    eng::Ref<eng::GameObject> PlaneDeadBom;
    eng::AssetRef<eng::AudioClip> deadAudioClip;
    eng::AssetRef<eng::AudioClip> greathurtaudio;
    std::vector<eng::AssetRef<eng::AudioClip>> reviveAC;
    eng::Ref<eng::Transform> relifeeffect;
    eng::Ref<eng::Transform> tryflyeffect;

    // Anchors that others read.
    eng::Ref<eng::Transform> shieldParent;
    eng::Vector3 shieldPos;
    eng::Ref<eng::Transform> transformAroundAniEffect;

    // Fly-shooting section.
    // The plane's place in the section's area, taken from the section when it starts.
    eng::Ref<eng::Transform> targetPos;
    eng::Ref<eng::GameObject> flyShoot;
    eng::Ref<eng::GameObject> flyInCamera;
    float flyMoveSpeed = 10.f;
    float flyMoveASpeed = 20.f;
    float flyMoveMaxSpeed = 40.f;
    float curFlyMoveSpeed = 10.f;
    float addAspeedTime = 0.f;
    eng::PrefabRef FlyComeInAni;
    eng::Ref<eng::Animator> flyChangeAniCloud;
    bool BeInFlyModelAni = false;
    bool beChangeFlyAni = false;
    bool beChangeFlyAniOver = false;
    bool BeControlMove = false;
    bool beTouchPoint = false;
    eng::Vector3 lastTouch;
    eng::Vector3 nowTouch;
    std::vector<eng::Vector3> movePosList;
    float stayNoMove = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Set-up.
    void doonenable();
    void setPlayerself(Player* player);
    void setisstandby(bool v) { isstandby = v; }
    void SetChangeRoleInGameRun();
    void SetHpInit();
    virtual void selfinit() {}

    // State machine.
    void SetState(StateEnum s);
    void EtoSetState(StateEnum s);
    void SetAnimParam(StateEnum s);
    bool checkStateiscanchange(StateEnum s) const;
    void stopcurAni();
    void setstatetime();
    void SetCheckAnimState();

    // Following and the target search.
    void fixbodypos();
    void fixpos();
    void automove();
    void setisneedtolockscene();
    void autoMove();
    bool checkisFlyOf();
    void ToDoFly();
    void turnbody(Biont* target);
    bool autoattack();

    // Attacks.
    void ToAttack(Biont* tar);
    void DoAttack();
    void fixGunAngle();
    void SetControlAttack() { SetState(StateEnum::Attack); }
    // The plane's attack: base damage plus its growth at the saved level.
    int GetDamage() override;
    // The damage the plane deals by ramming: its role's collision damage at its saved level.
    int GetColliderDamage() const;
    void ShootOtherBullets(float) {}

    // Skills and anger.
    void checkangryvalue();
    void addAngryValue(int add) { angryvalue += add; }
    void DoSkill();
    void FuturePlaneSkill();
    virtual void DoControlSkill();
    void playtalkAudio();
    virtual void skilleffectbegin();
    virtual void skilleffectend();
    virtual void fixgunanglebystand();
    virtual void fixattackgunangle();
    void SetFlySkill();

    // Damage, death, revival and trial.
    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType hurtEffectType) override;
    void bodyhurtshow(HurtType hurtType, eng::Vector3 force);
    void turnRed();
    void resetbodycol();
    void hurtfinish();
    void relife();
    void setwudi() { iswudi = true; }
    void setNowudi();
    void resetHurtAudio() { showHurtAudio = false; }
    // Hides and shows the plane around the combined form, in place of the actor base's disappearing.
    void SetDisappear() override;
    void SetAppear();
    void showtryfly();
    void showtryflyidle();

    // Fly-shooting section.
    void SetFlyModel(FlyShootModel* shootModel, bool beStart);
    void UpdateFlyTouchMove();
    void SetFlyControl(bool BeCon);
    void SetFlyModelComeIn();
    void ShowFlyComeInAni();
    bool BeFlyShoot() const { return curStateType == StateEnum::FlyShoot_Attack; }
    void UpdateTouchMove(eng::Camera* cameraT);
    void SetFlyShootModelMove(eng::Camera* cameraT, eng::Vector3 touchPos, bool beTouch);
    void DoMoveTouch();
    bool StayNoMove();
    void AdjustPostion();

    // For subclasses: the gun's local Euler angles when it exists.
    void SetGunEuler(const eng::Vector3& euler);
    // Where a skill effect spawns turned: identity when the tank looks right, else a half turn as stored.
    static eng::Quaternion SkillEffectRotation(bool lookRight);

protected:
    // Spawns `skilleffect` at pos with the facing rule of the control skill.
    void SpawnSkillEffect(const eng::Vector3& pos, bool lookRight);

private:
    eng::Routine ShootEnemy();
    eng::RoutineHandle shootRoutine;
    bool Done(const char* clip) const;
    void SetHpBarScale(float s);
    bool LockedArena() const;
    void TrialEntry();
    void EndFlyInCut();
    void SetTint(const eng::Color& c);
    void UpdateBodyCenter();
};
