/*
 * Drives the boss from roar to walk to a repeating attack cycle, with curStateEnum naming the
 * animation being waited for. Each frame SetCheckAnimState reacts to that animation's progress,
 * and SetBossAttack then launches the next attack when its pause has run out. IsStartAttack links
 * the two: a launch clears it, and the end of the attack animation sets it again. setDead only
 * switches to the death state; the routine that follows is started when that animation has
 * finished.
 */
#include "game/enemies/Boss1.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"

using namespace eng;

void Boss1::Awake() {
    GroundBoss::Awake();
    // attackIntervalTm is also the running countdown, so its content value is saved here before
    // the first fight uses it up.
    firstAttackWait = attackIntervalTm;
}

void Boss1::OnEnable() {
    isDead = false;
    isalreadydead = false;
    deadChainStarted = false;
    TakeTarget();
    if (Animator* a = ThisAnimator.get()) anispeed = a->speed;
    RaiseBossCount();
    JoinGroundList();
    SetBossCamera(true);
    LookUpBossHpOfOne();
    setInit();
}

void Boss1::setInit() {
    attackIntervalTm = firstAttackWait;
    IsStartAttack = false;
    IsInvincible = true;
    CanNormalAttack = false;
    IsCallMonster = false;
    NormalAttaclNum = 0;
    ShowRoarEffect = false;
    isAttackFire = false;
    isPlaying = false;
    moveAudioLength = 0.f;
    SetAnimParam(StateEnum::Idle);
    // Roar has to come last, since the latest call decides curStateEnum.
    SetAnimParam(StateEnum::Roar);
    // Health, facing, companions on standby, buttons and the tank's control off, the gauge shown.
    BossEntrance(true);
}

void Boss1::Update() {
    UpdateBodyCentre();
    SetCheckAnimState();
    if (!isActiveAndEnabled()) return;
    SetBossAttack();
    checkMoveAudio();
}

// Arms the one-shot flags that SetCheckAnimState uses up once the new clip is really playing, so
// no attack object or roar appears during the change of animation. Clearing IsStartAttack holds
// the scheduler until the attack is over.
void Boss1::SetAnimParam(StateEnum state) {
    switch (state) {
    case StateEnum::NormalAttack:
    case StateEnum::Skill:
        IsStartAttack = false;
        isAttackFire = true;
        break;
    case StateEnum::CallMonster:
        IsStartAttack = false;
        ShowRoarEffect = true;
        isAttackFire = true;
        break;
    case StateEnum::Roar:
        ShowRoarEffect = true;
        break;
    default:
        break;
    }
    SetStateParam(static_cast<int>(state));
    curStateEnum = state;
}

void Boss1::Fire(const Ref<Transform>& tf) {
    ShowTF(tf, false);
    ShowTF(tf, true);
}

bool Boss1::CheckRoarEffect(float t) {
    if (!ShowRoarEffect || t < 0.4f) return false;
    ShowRoarEffect = false;
    Fire(RoarEffectTF);
    PlaySound(RoarAudioClip);
    return true;
}

void Boss1::SetCheckAnimState() {
    float t = 0.f;
    switch (curStateEnum) {
    case StateEnum::Roar:
        // The frame that shows the roar effect skips the end test. If t jumps from 0.3 to 1.1, the
        // effect still shows in this frame and the walk starts in the next.
        if (!IsPlaying("Roar", &t) || CheckRoarEffect(t)) break;
        if (t >= 1.f) SetAnimParam(StateEnum::Move);
        break;
    case StateEnum::Move:
        if (!IsPlaying("Move", &t)) break;
        if (!HasArrived()) {
            StepForward();
            playMoveAudio();
            break;
        }
        SetAnimParam(StateEnum::Idle);
        // From here on the boss can be hit and the scheduler may launch; both were held back
        // through the roar and the walk.
        IsInvincible = false;
        IsStartAttack = true;
        BossArrive(ArenaK);
        break;
    case StateEnum::Skill:
        if (!IsPlaying("Skill", &t)) break;
        if (isAttackFire) {
            isAttackFire = false;
            Fire(SkillTF);
        } else if (t >= 1.f) {
            IsStartAttack = true;
            SetAnimParam(StateEnum::Idle);
        }
        break;
    case StateEnum::CallMonster:
        if (!IsPlaying("CallMonster", &t)) break;
        if (isAttackFire) {
            isAttackFire = false;
            // Shown without the off and on of Fire, so a call still working through its waves is
            // not started over.
            ShowTF(CallMonsterTF, true);
        }
        if (CheckRoarEffect(t)) break;
        if (t >= 1.f) {
            IsStartAttack = true;
            SetAnimParam(StateEnum::Idle);
        }
        break;
    case StateEnum::NormalAttack:
        if (!IsPlaying("NormalAttack", &t)) break;
        if (isAttackFire) {
            isAttackFire = false;
            Fire(NormalAttackTF);
        } else if (t >= 1.f) {
            IsStartAttack = true;
            SetAnimParam(StateEnum::Idle);
        }
        break;
    case StateEnum::Dead:
        // The finished animation keeps reporting t at 1 or more, so without deadChainStarted the
        // routine and the sound would start again every frame.
        if (!IsPlaying("Dead", &t) || t < 1.f || deadChainStarted) break;
        deadChainStarted = true;
        if (CanSchedule()) StartRoutine(StartDead());
        PlaySound(DeadAudioClip);
        break;
    default:
        break;
    }
}

// The pause is set at the launch but counts only while IsStartAttack is true, so it runs from the
// end of the animation. With the default values the cycle is skill, 2 s, call, 2 s, normal attack,
// 1 s, normal attack, 3 s, and then the skill again.
void Boss1::SetBossAttack() {
    if (isDead || !IsStartAttack) return;
    if (attackIntervalTm > 0.f) {
        attackIntervalTm -= Tool::deltaTime;
        return;
    }
    if (!CanNormalAttack) {
        SetAnimParam(StateEnum::Skill);
        // Both series share this counter, so each must leave it at 0 for the other.
        ++NormalAttaclNum;
        if (NormalAttaclNum < SkillAttackNums) {
            attackIntervalTm = SkillAttackInterval;
        } else {
            attackIntervalTm = SkillAndCallMonsterInterval;
            CanNormalAttack = true;
            NormalAttaclNum = 0;
        }
        return;
    }
    if (!IsCallMonster) {
        SetAnimParam(StateEnum::CallMonster);
        IsCallMonster = true;
        attackIntervalTm = CallMonsterAndNormalAttackInterval;
        return;
    }
    SetAnimParam(StateEnum::NormalAttack);
    ++NormalAttaclNum;
    if (NormalAttaclNum < NormalAttackNums) {
        attackIntervalTm = NormalAttackInterval;
    } else {
        CanNormalAttack = false;
        IsCallMonster = false;
        attackIntervalTm = LoopAttackIntervalTm;
        NormalAttaclNum = 0;
    }
}

// Called on every frame of the walk; isPlaying drops the calls until checkMoveAudio has counted
// FootstepTime down, which spaces the steps 0.8 s apart.
void Boss1::playMoveAudio() {
    if (isPlaying) return;
    isPlaying = true;
    moveAudioLength = FootstepTime;
    if (SoundEffectMgr::self && WalkAudioClip) SoundEffectMgr::self->SetPlaySpeakAC(WalkAudioClip);
}

void Boss1::checkMoveAudio() {
    if (!isPlaying) return;
    moveAudioLength -= Tool::deltaTime;
    if (moveAudioLength <= 0.f) isPlaying = false;
}

void Boss1::setDead() {
    if (isDead) return;
    isDead = true;
    setNonAttack();
    SetAnimParam(StateEnum::Dead);
    BackWeatherOnDeath();
}

void Boss1::setNonAttack() {
    ShowTF(NormalAttackTF, false);
    ShowTF(SkillTF, false);
    ShowTF(CallMonsterTF, false);
}

// Binds the fields that content may set, by name. Running state such as NormalAttaclNum is left
// out because setInit resets it.
void Boss1::Register(TypeBuilder<Boss1>& t) {
    using B = Boss1;
    t.base<GroundBoss>()
        .field("SkillTF", &B::SkillTF)
        .field("CallMonsterTF", &B::CallMonsterTF)
        .field("NormalAttackTF", &B::NormalAttackTF)
        .field("RoarEffectTF", &B::RoarEffectTF)
        .field("LoopAttackIntervalTm", &B::LoopAttackIntervalTm)
        .field("SkillAndCallMonsterInterval", &B::SkillAndCallMonsterInterval)
        .field("CallMonsterAndNormalAttackInterval", &B::CallMonsterAndNormalAttackInterval)
        .field("NormalAttackNums", &B::NormalAttackNums)
        .field("SkillAttackNums", &B::SkillAttackNums)
        .field("NormalAttackInterval", &B::NormalAttackInterval)
        .field("SkillAttackInterval", &B::SkillAttackInterval)
        .field("attackIntervalTm", &B::attackIntervalTm)
        .field("RoarAudioClip", &B::RoarAudioClip)
        .field("WalkAudioClip", &B::WalkAudioClip);
}
