#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/enemies/BossHp.h"
#include "game/enemies/Enemy.h"

#include <string>

namespace eng {
class Animator;
class GameObject;
} // namespace eng

// The frame the ground bosses share: per-bar health from the chapter table, the entrance that takes control from
// the player, the arrival that gives it back and shuts the camera into the arena, the hit handling (numbers,
// combination gauge, gauge update) and the chain of death effects that ends the fight.
//
// A boss class runs its own per-frame step (body centre, animation-state check, attack scheduler, data check) and
// calls these helpers from it; it overrides the few hooks below where its fight differs.
class GroundBoss : public Enemy {
public:
    // The animator int parameter that mirrors a boss's state.
    static const std::string stateI_Str;

    BossType bossType = BossType::Boss0;
    // Health of one gauge bar, looked up when the boss is enabled.
    int CurChapterBossHpOfOne = 0;
    // The player's tank, taken when enabled.
    eng::Ref<eng::Transform> targetTF;
    // Spread of the damage numbers around the body centre.
    float HurtNumY = 2.f;
    float HurtNumZ = 2.f;
    eng::Ref<eng::Animator> ThisAnimator;
    // The current attack's object is still to be switched on.
    bool isAttackFire = false;
    // Hits are accepted.
    bool isCanBeAttack = false;
    // The entrance camera object of the walking bosses (logger, boar).
    eng::Ref<eng::Transform> BossCamera;
    // Arrival distance as a fraction of the camera's view length (walking bosses).
    float bossEndPosOfView = 0.5f;
    // The body half-length along the road, set at wake.
    float bossTFWidth = 7.f;
    // The boss holds one unit of Data.curAttackBossNum and gives it back when its fight ends.
    bool holdsBossCount = false;

    void Awake() override;
    void OnDisable() override;

    using Enemy::SetReceiveAttack;
    // The boss hit handling: no hurt reaction, no debuff; numbers for ordinary hits; the gauge follows.
    void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType hurtEffectType) override;
    // The death effects in order, then OnDeadChainEnd.
    eng::Routine StartDead() override;

    // base + add * chapter level: the full health of this boss.
    int BossFullHp() const;
    // Sends the boss's health to the HUD gauge (skipped without a HUD).
    void ShowGauge() const;
    // Puts the companion tank and plane on standby (or back), where they exist.
    static void SetCompanionsStandby(bool standby);
    // Resets the weather the boss fight may have changed (fog and sky).
    static void BackWeatherOnDeath();

protected:
    // The gauge kind this boss reports as.
    virtual ChapterBossEnum GaugeEnum() const { return ChapterBossEnum::Boss_VST; }
    // Hits are accepted now.
    virtual bool IsBossHittable() const { return isCanBeAttack; }
    // The health has run out through a hit: by default the boss dies at once.
    virtual void OnBossHpSpent() { setDead(); }
    // Death effects shake the screen when their entry asks for it.
    virtual bool ShakesOnDeath() const { return true; }
    // Runs when the last death effect has shown, before its wait.
    virtual void OnLastDeadEffect() {}
    // Runs after the last death effect's wait: by default the fight ends (EndBossFight).
    virtual void OnDeadChainEnd() { EndBossFight(); }
    // Switches every attack object off (death, deactivation).
    virtual void setNonAttack() {}

    // The first BossHpConfigues entry of the selected chapter for bossType sets CurChapterBossHpOfOne; without
    // one the field keeps its value.
    void LookUpBossHpOfOne();
    // targetTF = the player's tank (unchanged when there is none).
    void TakeTarget();
    // position + capsule centre.
    void UpdateBodyCentre();
    // Joins Data.curGroundEnemyBionts once.
    void JoinGroundList();
    // Raises Data.curAttackBossNum by 1 and holds it.
    void RaiseBossCount();
    // Gives the held unit of Data.curAttackBossNum back (nothing when none is held).
    void LowerBossCount();
    // The common entrance: health, facing back down the road, companions on standby, buttons off (and, with
    // takeControl, the tank's control), gauge shown.
    void BossEntrance(bool takeControl);
    // The logger's and the boar's entrance camera: BossCamera on, Data.BeBossComeCamera set.
    void SetBossCamera(bool on);
    // The approach has reached the tank: z - target z <= bossEndPosOfView * the camera's view length. True
    // without a target.
    bool HasArrived() const;
    // One step along the own forward axis by MoveSpeed * frame time.
    void StepForward();
    // The arrival steps after the state change: entrance camera off, control back, companions back, buttons
    // on, the shield card's time starts, the camera shut into the arena of half-length K.
    void BossArrive(float K);
    // Player control, companions and buttons back (no camera).
    static void GiveControlBack();
    // CameraMgr.SetDoor around the boss: start P + (0, 0, K - view length), end P + (0, 0, K).
    void ShutArena(float K) const;
    // The end of the fight: count back, ground list left, every enemy killed, object off, endless kill count.
    void EndBossFight();
    // A pooled damage number for an ordinary hit.
    void ShowHurtNumber(int attack, bool isCrit) const;
    // Sets the animator int "StateI" when there is an animator.
    void SetStateParam(int value) const;
    // The current layer-0 state of ThisAnimator is `state`; t receives its normalised time. Without an animator or
    // controller every state reads as playing and played through.
    bool IsPlaying(const char* state, float* t = nullptr) const;
    // Plays a state on another animator (the logger character's reactions); nothing without one.
    static void PlayOn(const eng::Ref<eng::Animator>& animator, const char* state);
    // Plays a sound through the effect source when it is set.
    static void PlaySound(const eng::AssetRef<eng::AudioClip>& clip);
    // Shows or hides an object held by transform.
    static void ShowTF(const eng::Ref<eng::Transform>& tf, bool on);
};
