#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/GroundBoss.h"

// The boar boss. It roars at its entrance, charges in towards the tank while the entrance camera shows it, and,
// once arrived, repeats its cycle: a series of skill attacks, a call for monsters, a series of normal attacks. It
// is invincible until it has arrived; its death animation's end starts the death chain that ends the fight.
class Boss1 : public GroundBoss {
public:
    enum class StateEnum {
        Idle = 0,
        Dead = 1,
        Move = 2,
        NormalAttack = 3,
        CallMonster = 4,
        Skill = 5,
        Roar = 6,
        sprint = 7,
    };

    // The objects the three attacks switch on; each switches itself off when its attack is over.
    eng::Ref<eng::Transform> SkillTF;
    eng::Ref<eng::Transform> CallMonsterTF;
    eng::Ref<eng::Transform> NormalAttackTF;
    eng::Ref<eng::Transform> RoarEffectTF;
    // Pauses after the normal-attack series, after the skill series and after the call, seconds.
    float LoopAttackIntervalTm = 3.f;
    float SkillAndCallMonsterInterval = 2.f;
    float CallMonsterAndNormalAttackInterval = 2.f;
    int NormalAttackNums = 2;
    int SkillAttackNums = 1;
    float NormalAttackInterval = 1.f;
    float SkillAttackInterval = 1.f;
    // Time left before the next attack; its content value is the wait before the first attack.
    float attackIntervalTm = 1.5f;
    int NormalAttaclNum = 0;
    bool IsInvincible = true;
    // The next series is the call and the normal attacks (else the skills).
    bool CanNormalAttack = false;
    bool IsCallMonster = false;
    // The scheduler may start an attack.
    bool IsStartAttack = false;
    // A roar effect is due in the current animation.
    bool ShowRoarEffect = false;
    StateEnum curStateEnum = StateEnum::Idle;
    eng::AssetRef<eng::AudioClip> RoarAudioClip;
    eng::AssetRef<eng::AudioClip> WalkAudioClip;
    bool isPlaying = false;
    float moveAudioLength = 0.f;

    // Seconds between two footsteps of the walk.
    static constexpr float FootstepTime = 0.8f;
    // Half-length of the arena the arrival shuts the camera into.
    static constexpr float ArenaK = 8.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void setDead() override;

    static void Register(eng::TypeBuilder<Boss1>& t);

protected:
    ChapterBossEnum GaugeEnum() const override { return ChapterBossEnum::Boss_Pig; }
    bool IsBossHittable() const override { return !IsInvincible; }
    void setNonAttack() override;

private:
    void setInit();
    void SetAnimParam(StateEnum state);
    // The boss's own states; the enemy's stay reachable beside them.
    using GroundBoss::SetState;
    void SetState(StateEnum state) { SetAnimParam(state); }
    void SetCheckAnimState();
    void SetBossAttack();
    void SetCheckData() { checkMoveAudio(); }
    void playMoveAudio();
    void checkMoveAudio();
    // The roar effect of Roar and CallMonster at 40 % of the animation; true in the frame it shows.
    bool CheckRoarEffect(float t);
    // Shows an attack object afresh: one still shown from the last attack starts over.
    static void Fire(const eng::Ref<eng::Transform>& tf);
    bool deadChainStarted = false;
    // The content's wait before the first attack, given back at each entrance of a pooled copy.
    float firstAttackWait = 0.f;
};
