#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/Biont.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class Renderer;
class Rigidbody;
} // namespace eng
class BiontHp;
class EnemyAttack;

// The base of every ground and sky enemy and of the ground bosses: the animator-driven state machine (one bool
// parameter per state, the end of a one-shot read from layer 0), damage intake with numbers, hurt reactions and
// timed debuffs, the floating HP bar, the death sequence and the coin drop.
//
// The class never moves or attacks by itself: a subclass calls SetCheckAnimState, updateBuff and updateBloodBar
// from its own per-frame step and decides the rest. Used bare (no subclass), an Enemy is a standing target: it
// joins its live list when enabled, keeps its body centre and, killed, leaves the list and hides.
class Enemy : public Biont {
public:
    enum class StateEnum {
        Non = 0,
        Stand = 1,
        Move = 2,
        Attack = 3,
        Skill = 4,
        Special = 5,
        Down = 6,
        Up = 7,
        Dizzy = 8,
        FlyAway = 9,
        Hurt = 10,
        Dead = 11,
    };
    enum class enemyType { LandEnemy = 0, SkyEnemy = 1 };

    // One step of the death effects, played in order once the Dead clip has ended.
    struct DeadClass {
        eng::PrefabRef EffectObj;
        eng::AssetRef<eng::AudioClip> effectAC;
        // Seconds to wait after this step.
        float EffectCD = 0.f;
        // Where the effect shows; the body centre when unset.
        eng::Ref<eng::Transform> effectPointTF;
        bool isShakeCamera = false;
    };

    // Attack values above this are kill orders: accepted outside the view, shown without a number.
    static constexpr int KillOrderMin = 9999;

    // Body, found at creation.
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::CapsuleCollider> thisCapsuleCollider;
    float bodyRadius = 0.f;
    eng::Ref<eng::Rigidbody> myRigidbody;
    eng::Vector3 capsuleColliderCenterV3;
    eng::Quaternion selfRotation = eng::Quaternion::identity();
    eng::Color oldcol{1.f, 1.f, 1.f, 0.f};

    // Body, set in content.
    // Objects whose renderers flash red; the last material of each carries "_TintColor".
    std::vector<eng::Ref<eng::GameObject>> monsterbody;
    // The point shots at the enemy aim at; may be unset.
    eng::Ref<eng::Transform> shoottarpos;
    eng::Ref<eng::GameObject> DizzyEffect;
    eng::Ref<eng::GameObject> waveEffect;
    // Muzzle of the straight shot.
    eng::Ref<eng::Transform> shootpoint;
    eng::Ref<EnemyAttack> enemyattack;
    eng::Ref<eng::Renderer> bodyskin;
    // A bare target joins the sky list instead of the ground list.
    bool isSkyEnemy = false;

    // Strength: HP = baseblood + bloodadd * chapter level; damage = attackhurtval + attacksadd * chapter level.
    int baseblood = 100;
    int bloodadd = 0;
    int attackhurtval = 10;
    int attacksadd = 0;
    HurtType attacktype = HurtType::Red;
    float attackdizzytime = 0.f;
    float canAttackDis = 1.f;
    float MoveSpeed = 2.f;
    // Seconds between attacks.
    float pershoottime = 1.f;
    // Push factor of the fly-away reaction.
    float addforce = 1.f;
    int attackblood = 0;

    // HP bar.
    eng::Ref<eng::GameObject> MyHPTF;
    eng::Ref<BiontHp> bh;
    float bloodbarheigh = 2.f;
    float HpWarningNum = 0.2f;
    float bloodbarshowtime = 2.f;
    // Game time of the last hit; 0 = never hit.
    float bloodbartime = 0.f;

    // Rewards and death.
    eng::PrefabRef silverCoinObj;
    eng::PrefabRef goldCoinObj;
    int MinDropGold = 0;
    int MaxDropGold = 0;
    std::vector<DeadClass> _Dead;
    eng::AssetRef<eng::AudioClip> DeadAudioClip;

    // Run-time state.
    StateEnum curStateType = StateEnum::Non;
    enemyType EnemyType = enemyType::LandEnemy;
    bool iscanshoot = true;
    // A freeze, immobilise or stun runs: the poll is skipped and only Dead may be entered.
    bool isstandby = false;
    bool isBuffing = false;
    float bufftime = 0.f;
    float buffstartTime = 0.f;
    HurtType curhurttype = HurtType::NON;
    bool isalreadydead = false;
    // Turned towards +z.
    bool isfaceRight = false;
    // An entry show runs instead of the normal step.
    bool doEnterShow = false;
    float anispeed = 1.f;
    eng::Ref<Biont> attackobj;
    eng::Vector3 bornpoint;
    // Clips in which a freeze or immobilise may start.
    std::vector<std::string> statename{"Attack", "Hurt",    "Stand", "Idle",  "Walk",
                                       "Dead",   "FlyAway", "Down",  "Dizzy", "Skill"};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(eng::Collision& collision) override;

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType hurtEffectType) override;

    // Fires doAttack at most once per pershoottime while Idle, Walk or Attack plays.
    virtual void doselfattack();
    // Kill accounting. Here: the standing target's (leave the list, count the combo, hide); the ground and sky
    // bases replace it with the full accounting and do not call it.
    virtual void setDead();
    // The death effects, then the object is hidden.
    virtual eng::Routine StartDead();
    // Guarded request to enter a state.
    virtual void SetState(StateEnum state);
    // Clears the current state's bool and restores the animator speed.
    virtual void stopcurAni();
    virtual void updateBuff();
    virtual void FinishBuff();
    virtual void updateBloodBar();
    virtual void bodyhurtshow(HurtType hurtType, eng::Vector3 force, float debuffTm);
    virtual bool iscanReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                                    HurtEffectType hurtEffectType);
    virtual void gotodead();
    virtual void setTarBlood(Biont* obj);
    virtual void ToAttack();
    virtual void doAttack();

    // Unguarded state entry: animator bools and speed.
    void SetAnimParam(StateEnum state);
    static std::string getcuraniname(StateEnum state);
    // The per-frame poll of the animator.
    void SetCheckAnimState();
    void resetiscanshoot();
    bool iscanbuff();
    void turnRed();
    void resetbodycol();
    void SetSpawnCoin();
    // True while obj stands inside the camera's z span widened by 5.
    bool isoutofview(Biont* obj);
    // Clears invincibility and stands; the end of some entry shows.
    void setcurstate();

    // The current layer-0 state ends: it is `clip` and has played through.
    bool IsClipDone(const char* clip) const;
    // base + add * the chapter level, clamped to the int range.
    static int LevelValue(int base, int add);
    // The damage of this enemy's own attacks at the current chapter level.
    int AttackValue() const { return LevelValue(attackhurtval, attacksadd); }
    // A room fight runs in a locked arena.
    static bool IsLockFight();
    // Leaves play when `passer` is past it outside a locked fight (gone, and counted as defeated) or when the
    // level is won; true when it left.
    bool LeaveWhenPassedOrWon(const Biont* passer);
    // The actor exists, is active and not dead.
    static bool IsAlive(const Biont* b);
    // The attack reach test against target's capsule: the gap between the fronts, in whole units, is within
    // the reach of both bodies plus canAttackDis.
    bool InReach(Biont* target);
    // Faces target in a locked arena: turned 180 degrees about the up axis while target is to the right.
    void TurnTowards(const Biont* target);
    // One walking step towards target: Move state, along the own -z axis, then in target's lane.
    void WalkTowards(Biont* target);
    // Sets up the floating HP bar from the UI pool (enable of the subclasses).
    void SetHpBar();
    // Sets the animator speed when there is an animator.
    void SetAnimatorSpeed(float speed);
    float AnimatorSpeed() const;

protected:
    const eng::Ref<eng::Transform>* GetShootTargetPoint() const override { return &shoottarpos; }
    // Takes the enemy out of both live lists (without touching the counters).
    void LeaveLiveLists();
    // Delayed calls and routines only on an active object; false otherwise.
    bool CanSchedule() const;
};
