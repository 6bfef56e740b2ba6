/*
 * Declares the player's tank as a Biont whose behaviour hangs on one state value, curStateType,
 * surrounded by flags, timers and object references. Controls, damage, skills and entry shows come
 * in through public methods, while private helpers serve animation, targeting and the timed
 * routines. Every field is public and the private section holds only methods, so other code can
 * read or write the tank's data directly, without passing through a setter. The static pointer
 * self is shared by the whole program.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"

#include <array>
#include <string>
#include <vector>

// Forward declarations are enough here because the header only names these types inside Ref
// handles. Code that uses their members needs their full definitions.
class AddAnimaEffect;
class Skill;

// The hero's tank in a level. One is current at a time, in `self`; the combined form is a Player too.
class Player : public Biont {
public:
    // The values are written out, so reordering the lines changes nothing, but changing a number
    // affects any code that converts a state to an integer. Being a scoped enum, it needs an
    // explicit cast for that, and its Skill and SpecialAttack entries do not clash with the types
    // of the same names.
    enum class StateEnum {
        Move = 0,
        Dead = 1,
        Attack = 2,
        SpecialHurt = 3,
        HardHurt = 4,
        Skill = 5,
        Up = 6,
        Revive = 7,
        Stun = 8,
        Win = 9,
        SpecialAttack = 10,
        ShowTankCome = 11,
        SkillPre = 12,
        SkillEnd = 13,
        PaQi = 14,
        ShouBiCircle = 15,
        TransJump = 16,
        TransStay = 17,
        TransSkyStay = 18,
    };
    // Where the skill pose puts the body.
    enum class SkillLocation { 无 = 0, 屏幕边 = 1, 屏幕中间 = 2 };

    struct TSkill {
        eng::Ref<eng::Transform> SkillTF;
    };
    struct SpecialAttack {
        eng::Ref<eng::Transform> SpecialAttackTF;
        // Normalized time of the "SpecialAttack" clip at which the effect shows.
        float SpecialAttackAnima = 0.5f;
    };
    // With nothing configured, skillLocation stays 无, the rotation flag is off, the move time is
    // 0.2 and the delay is zero.
    struct SkillPreAni {
        SkillLocation skillLocation = SkillLocation::无;
        eng::Vector3 offestPos;
        bool beChangeRotate = false;
        eng::Vector3 offectRotate;
        float moveTime = 0.2f;
        float delayTime = 0.f;
    };
    // Settings for the transformation show, kept apart from its running values such as
    // curTransformAniTime and curSkyStayTime. It mixes PrefabRef handles with Ref handles to
    // objects, and the two kinds are not interchangeable.
    struct StartTransformAni {
        float startTransformAniTM = 0.f;
        eng::PrefabRef startTransformAni;
        float skyStayTime = 0.5f;
        eng::PrefabRef skyDownAni;
        float downGroundTime = 0.1f;
        float downGroundAniTM = 0.f;
        eng::PrefabRef downGroundAni;
        float transformAniTime = 0.f;
        eng::Ref<eng::GameObject> transformAni;
        eng::Ref<AddAnimaEffect> transformShowAni;
        std::vector<eng::Ref<eng::GameObject>> idleShowAni;
    };

    // A raw pointer, so it does not keep the tank alive; whoever holds a copy must not use it
    // after that Player is destroyed.
    static Player* self;
    // Sixteen entries give valid indices 0 to 15. ShouBiCircle (15) is the last state whose value
    // fits; TransJump (16), TransStay (17) and TransSkyStay (18) lie past the end and must not be
    // used as an index. If the definition lists fewer than sixteen strings it still compiles,
    // leaving the remaining entries empty.
    static const std::array<std::string, 16> StateName;
    static const std::string stateI_Str;

    // Role and numbers.
    int id = 0;
    // Held by value, which is why Data.h has to be included rather than forward declared.
    Data::PlayerProperty playerProperty;
    int curLevel = 0;
    int curAttack = 0;
    int curAngry = 0;
    float temporaryHpMutiple = 0.3f;
    bool IsShiYong = false;
    bool IsShiYongByVideo = false;
    bool bePlayerCombination = false;
    int combinationRoleI = 0;
    bool BeBinXue = false;
    bool IsHaveSkillAnima = false;
    bool IsHaveSpecialAttack = false;

    // Body and components.
    eng::Ref<eng::Rigidbody> thisRigidbody;
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::CapsuleCollider> thisCapsuleCollider;
    eng::Ref<eng::BoxCollider> thisBoxCollider;
    float bodyRadius = 0.f;
    eng::Vector3 capsuleColliderCenterV3;
    eng::Ref<eng::Transform> MyTFBody;
    eng::Ref<eng::Transform> GunTF;
    eng::Ref<eng::Transform> BrannocTF;
    std::vector<eng::Ref<eng::GameObject>> playerTiresEffect;
    eng::Ref<AddAnimaEffect> upEffect;

    // Attack presentation.
    eng::Ref<eng::Transform> NormalAttackTF;
    eng::Ref<eng::Transform> EffectAnima;
    eng::Ref<eng::Transform> ZhuaiZiEffectTF;
    eng::Ref<eng::Transform> ShouBiCircle;
    eng::Ref<eng::Animator> GunRAnimator;
    eng::Ref<eng::Animator> GunLAnimator;

    // Skills.
    std::vector<TSkill> MySkill;
    SkillPreAni skillPreAni;
    eng::Ref<Skill> GoldSkillPre;
    eng::Ref<Skill> GoldSkillEnd;
    // The default of 0.5 means halfway through the clip: for a two-second clip the effect falls at
    // one second, and it moves along if the clip's length changes.
    SpecialAttack MySpecialAttack;
    float skillHigh = 0.5f;
    eng::Vector3 skillGoalPosV3;
    eng::Vector3 skillGoalRotateV3;
    int willSkillI = 0;

    // Effects and sounds.
    eng::PrefabRef DeadEffect;
    eng::Ref<eng::Transform> ReviveEffectTF;
    eng::Ref<eng::Transform> shieldBuffEffectTF;
    eng::Ref<eng::Transform> stunEffectTF;
    eng::Ref<eng::Transform> HardHurtEffectTF;
    std::vector<eng::Ref<eng::Transform>> redBody;
    std::vector<eng::AssetRef<eng::AudioClip>> reviveAC;
    std::vector<eng::AssetRef<eng::AudioClip>> DeadAudio;
    std::vector<eng::AssetRef<eng::AudioClip>> HardHurtAudio;
    eng::AssetRef<eng::AudioClip> BeChangeAudio;

    // Anchors read by others.
    eng::Ref<eng::Transform> shieldParent;
    eng::Vector3 shieldPos;
    eng::Ref<eng::Transform> pkNomalEffectTF;
    float pkNomalEffectTime = 0.5f;
    eng::Ref<eng::Transform> facePoint;

    // Movement.
    float WalkSpeed = 3.f;
    // By default running is twice as fast as walking, 6 against 3; curMoveSpeed starts at zero.
    float RunSpeed = 6.f;
    float curMoveSpeed = 0.f;
    bool isMove = false;
    bool isMoveRight = false;
    bool isRun = false;
    bool isLookRight = true;
    eng::Vector3 lastPositonV3;
    eng::Vector3 curMoveV3;
    float MaxStayTm = 3.f;
    float CurStayTm = 0.f;

    // Control and state.
    StateEnum curStateType = StateEnum::Move;
    bool IsDisControl = false;
    bool isAttack = false;
    bool isAttackFire = false;
    bool isInSkill = false;
    bool isShowTank = false;
    bool isShowGameStart = false;
    bool isCanShowDialogue = false;
    bool isShowDialogueOver = false;
    bool beDisappear = false;
    bool beChangeRoleInGameRun = false;
    bool beTrySpeak = false;
    bool beDownGround = false;
    bool beShakeCamera = false;
    int curAttackI = 0;

    // Timers, seconds.
    float curShieldBuffTime = 0.f;
    float curStunTime = 0.f;
    float debuffTm = 0.f;

    // Targeting.
    std::vector<eng::Ref<Biont>> enemyList;
    eng::Ref<Biont> autoAttackBiont;
    // A different field from autoAttackBiont above, despite the similar name and identical type;
    // mixing them up still compiles.
    eng::Ref<Biont> AutoAttackEnemy;
    eng::Ref<Biont> minDistanceEnemyBiont;
    eng::Ref<Biont> minDistanceCanAttackEnemy;
    eng::Ref<Biont> minDistanceSkyBiont;
    eng::Vector3 AutoAttackV3;
    bool isSetFrozen = false;
    float PlayerPosY = 0.f;

    // HP bar.
    eng::Ref<eng::GameObject> MyHPTF;
    float BiontHpAddHeigh = 0.5f;
    float HpWarningNum = 0.2f;

    // Shows and transformation.
    eng::Vector3 tryPositionDis{0.f, 20.f, 0.f};
    float tryDownTm = 0.1f;
    float trySpeakTm = 0.1f;
    float shakeCameraAniTM = 0.5f;
    float transJumpHight = 3.f;
    float transJumpTime = 0.1f;
    float transJumpDelay = 0.1f;
    eng::Vector3 DialogueDis;
    // The struct has a member of the same name, so that prefab is reached as
    // startTransformAni.startTransformAni.
    StartTransformAni startTransformAni;
    float curTransformAniTime = 0.f;
    float curSkyStayTime = 0.f;
    bool beTransformAniUp = false;
    bool beStartTransform = false;
    bool beShowStartAni = false;
    bool beDownGroundAni = false;
    bool beShowTransformEffect = false;

    // These five replace the Biont versions; the base behaviour runs only where a body calls it
    // explicitly, as in Biont::Awake().
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Set-up and attributes.
    void SetInit();
    void SetInitAttribute();
    void SetHpInit();
    // Only raises the flag; passing through here again has no further effect, and clearing it
    // takes a direct write to the field.
    void SetChangeRoleInGameRun() { beChangeRoleInGameRun = true; }
    void SetAddAngle();
    // The argument's type picks the overload: 1.0f calls this one and 1 calls the int one. A plain
    // 0.5 is a double, which converts equally well to both, so the call is ambiguous and does not
    // compile; write 0.5f.
    void SetRecoverHp(float multiple);
    void SetRecoverHp(int num);
    // The coin pickup hook: the balance is not touched (the level's reward is reckoned at its end); the value is
    // only tallied for this tank.
    void SetAddCoin(int num) { pickedCoinValue += num; }
    int pickedCoinValue = 0;
    void StartEndlessModePosCalculation();
    float GetPlayerMoveDis();
    void ShowTireEffect(bool beShow);
    void SetShadow() override;

    // State machine.
    void SetState(StateEnum state);
    void SetCheckAnimState();

    // Controls, facing and aiming.
    void SetControlMove(bool isDown, bool isRight);
    void SetControlAttack(bool isDown);
    void SetRotation(bool IsRight);
    bool CheckCanMove();
    bool CheckFrontEnemy();
    bool CheckMonsterIsFront(Biont* biont);
    void getAttackI();
    // The "Attack" clip's event: the gun's emitter fires while its object is shown.
    void SetAttackFire();
    void SetGunRotation(eng::Vector3 direction, bool beAttack);

    // Damage, death, revive and win.
    using Biont::SetReceiveAttack;
    // The debuffTm parameter has the same name as a member, so inside the body the plain name
    // means the argument; the member needs this->debuffTm.
    void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType hurtEffectType) override;
    void SetDebuff(HurtType hurtType, float DebuffTm);
    void SetShieldBuff(float shieldBuffTime);
    void SetDead();
    void SetRevive();
    void SetWinState();

    // Skills.
    bool SetControlSkill(int i);
    void SetControlSpecialAttack();
    void SetShowSkillMove(bool IsUp);

    // Entry shows, level start and transformation.
    void SetShowTank(bool isKaiChe);
    void SetShowTankCome();
    void SetTryAudioClip();
    void SetTeach();
    bool CheckCanTransComb();
    void SetTransJump(bool beJump);
    void SetDisappear() override;
    void SetAppear();
    void SetStartTransform();

private:
    void SetAnimParam(StateEnum state);
    void StopAttack(bool turretStep);
    void GunPlay(const char* state);
    void SetCheckData();
    void checkAttackSkyEnemy();
    void FrozenPlayerPos();
    void CheckShowTankCome();
    void CheckPaQi();
    void CheckLevelStart();
    void UpdateTransformTimeline();
    void SetHpBarScale(float s);
    // Takes a list, so reviveAC, DeadAudio and HardHurtAudio fit, while BeChangeAudio is a single
    // clip and does not.
    void PlayRandom(const std::vector<eng::AssetRef<eng::AudioClip>>& clips, bool speak);
    bool Done(const eng::AnimatorStateInfo& info, const char* clip) const;
    // Reads the list without changing it and returns a raw pointer, which does not keep the target
    // alive.
    Biont* NearestInFront(const std::vector<eng::Ref<Biont>>& list, bool attackableOnly);
    eng::Routine DeadRoutine();
    eng::Routine WinRoutine();
    eng::Routine TrialVoices();
};
