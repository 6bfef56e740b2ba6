#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/GroundBoss.h"

#include <vector>

// The logger's robot tank, the decisive boss of his fight: it plays its show while the camera frames it, then
// stands and fires a fixed cycle of attacks from the objects on its body, each announced by warning signs while it
// waits (attack 3 fires the big missile it carries). Once the companion plane is dead, attacks 0 and 1 give way to
// 2 and 3. Its death ends the fight.
class Boss0_1 : public GroundBoss {
public:
    enum class StateEnum { ShowRobot = 0, Idle = 1, Attack = 2 };

    struct attNumAndTime {
        bool isContinueAttack = false;
        int attackNum = 1;
        float attackContinueTm = 0.f;
        float attackIntervalTime = 0.f;
    };
    struct attackType {
        attNumAndTime attackNumAndTm;
        float attackTypeIntervalTm = 0.f;
        // Warning signs of this attack, lit while the boss waits for it.
        std::vector<eng::Ref<eng::Transform>> LightSign;
    };

    static const std::string attackI_Str;

    // Entry i fires attack object i.
    std::vector<attackType> BossLoopAttack;
    std::vector<eng::Ref<eng::Transform>> BossAttackTFs;
    eng::Ref<eng::Transform> MyBodyTF;
    // The big missile shown on the body; hidden while attack 3 fires.
    eng::Ref<eng::Transform> BigDaoDanTF;
    float LoopAttackIntervalTm = 2.f;
    float LoopAttackPreTm = 1.f;
    float CameraSetDeepth = 0.f;
    float CameraSetHeigh = 0.f;
    float attackIntervalTm = 0.f;
    float attackContinueTm = 0.f;
    bool CanAttack = false;
    int curAttackI = 0;
    int curAttackMode = 0;
    int curAttackNum = 0;
    eng::AssetRef<eng::AudioClip> BornAudio;
    eng::AssetRef<eng::AudioClip> BigDaoDanTip;
    eng::AssetRef<eng::AudioClip> ShowRobotReday;
    std::vector<eng::AssetRef<eng::AudioClip>> VostrelFaile;
    // The logger character's animator ("Start", "Happy", "Angry").
    eng::Ref<eng::Animator> VostrelAnimator;
    StateEnum curStateEnum = StateEnum::ShowRobot;
    float tryRoleHpPercent = 0.75f;
    float teachSkillHpPercent = 0.2f;
    bool isFollowCAlreadDead = false;
    bool IsUseRobotTank = false;
    bool IsTeachSkill = false;

    // Runtime: the health ran out and the delayed death is pending.
    bool isDying = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void setDead() override;

protected:
    void OnBossHpSpent() override;
    void OnLastDeadEffect() override;
    bool IsBossHittable() const override { return isCanBeAttack && !isDying; }
    void setNonAttack() override;

private:
    void setInit();
    void SetAnimParam(StateEnum s);
    void SetCheckAnimState();
    void SetBossAttack();
    void SetCheckData();
    void SetTeach();
    // The boss's own states; the enemy's stay reachable beside them.
    using GroundBoss::SetState;
    void SetState(StateEnum s);
    void SetLightSigns(int entry, bool on, bool tip);
    bool IsLasting(int entry) const;
};
