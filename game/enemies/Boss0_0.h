#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/GroundBoss.h"

#include <vector>

// The logger boss: walks in while the entrance camera shows it, stops before the tank and repeats its cycle of a
// lasting left attack and timed right strikes, while the logger character reacts on his own animator. When it
// falls it either leaves the fight or, with IsHaveBigBoss, the logger gets angry and calls his robot tank.
class Boss0_0 : public GroundBoss {
public:
    enum class StateEnum { Idle = 0, Move = 1, LeftAttack = 2, RightAttack = 3, ShowRobotPre = 4, ShowStart = 5 };

    struct attNumAndTime {
        // The attack lasts a time instead of repeating.
        bool isContinueAttack = false;
        int attackNum = 1;
        float attackContinueTm = 0.f;
        // Pause between repetitions.
        float attackIntervalTime = 0.f;
    };
    struct attackType {
        attNumAndTime attackNumAndTm;
        // Pause before this entry's first attack.
        float attackTypeIntervalTm = 0.f;
    };

    // Entry 0 is the left attack, every later entry the right attack.
    std::vector<attackType> BossLoopAttack;
    eng::PrefabRef BigBoss;
    // [0] left attack, [1] right attack.
    std::vector<eng::Ref<eng::Transform>> Attacks;
    eng::Ref<eng::Transform> RightAttackLight;
    // Normalised time of the right-attack animation at which the strike is released.
    float RightAttackAnima = 0.5f;
    std::vector<eng::Ref<eng::Transform>> BodyTF;
    // Pause before the first attack and after each full cycle.
    float LoopAttackIntervalTm = 2.f;
    float attackIntervalTm = 0.f;
    float attackContinueTm = 0.f;
    bool CanAttack = false;
    int curAttackMode = 0;
    int curAttackNum = 0;
    eng::AssetRef<eng::AudioClip> TumbrySpeak;
    eng::AssetRef<eng::AudioClip> VostrelCome;
    eng::AssetRef<eng::AudioClip> VostrelAngry;
    eng::AssetRef<eng::AudioClip> RightAttackAudio;
    // The logger character's animator ("Start", "Happy", "Angry").
    eng::Ref<eng::Animator> VostrelAnimator;
    StateEnum curStateEnum = StateEnum::Idle;
    eng::AssetRef<eng::AudioClip> WalkAudioClip;
    eng::Ref<eng::GameObject> shakeCamera;
    // Seconds between the end of the angry animation and the robot tank's arrival.
    float showBigBossTm = 1.f;
    bool IsHaveBigBoss = false;

    // Runtime: the robot tank's call is pending; the copy that came.
    bool isCallingBigBoss = false;
    eng::Ref<eng::GameObject> bigBossObj;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void setDead() override;
    // One footstep (the walk animation's event).
    void playMoveAudio();

protected:
    void OnLastDeadEffect() override {}
    void OnDeadChainEnd() override;
    bool ShakesOnDeath() const override { return false; }
    void setNonAttack() override;

private:
    void setInit();
    void SetAnimParam(StateEnum s);
    void SetCheckAnimState();
    void SetBossAttack();
    void SetCheckData();
    void showBigBoss();
    // The boss's own states; the enemy's stay reachable beside them.
    using GroundBoss::SetState;
    void SetState(StateEnum s);
    void ShowAttack(int i, bool on);
};
