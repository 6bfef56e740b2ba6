/*
 * Runs a ground boss as two cooperating steps polled each update: SetCheckAnimState moves the
 * states on from animator progress, and SetBossAttack picks the next attack from the
 * BossLoopAttack cycle. They hand over through CanAttack, which is cleared when an attack is
 * chosen and raised on arrival or when the attack finishes. Death clears it as well;
 * OnDeadChainEnd then either hides the boss or enters ShowRobotPre, whose finished animation
 * schedules showBigBoss.
 */
#include "game/enemies/Boss0_0.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"

#include <algorithm>

using namespace eng;

namespace {
// Half-length of the arena the camera is shut into on arrival.
constexpr float kArenaK = 15.f;
} // namespace

void Boss0_0::Awake() {
    bossTFWidth = 20.f;
    GroundBoss::Awake();
    const std::string& n = gameObject().name();
    if (BossLoopAttack.empty()) Log::Error("Boss0_0 ", n, ": BossLoopAttack is empty; the boss never attacks");
    // A one-entry cycle uses only Attacks[0]; with two or more entries the right strike's
    // Attacks[1] is needed too.
    const size_t needed = BossLoopAttack.size() > 1 ? 2 : 1;
    if (Attacks.size() < needed)
        Log::Error("Boss0_0 ", n, ": Attacks has ", Attacks.size(), " objects, the cycle needs ", needed,
                   "; the missing attacks hit nothing");
    if (!ThisAnimator) Log::Error("Boss0_0 ", n, ": ThisAnimator is not set; the boss cannot leave its entrance");
}

void Boss0_0::OnEnable() {
    TakeTarget();
    RaiseBossCount();
    JoinGroundList();
    SetBossCamera(true);
    LookUpBossHpOfOne();
    // OnDeadChainEnd hides these parts, so a reused copy has to show them again.
    for (const Ref<Transform>& t : BodyTF)
        ShowTF(t, true);
    setInit();
}

void Boss0_0::setInit() {
    isDead = false;
    isalreadydead = false;
    isCallingBigBoss = false;
    bigBossObj = nullptr;
    // This and CanAttack stay false through the entrance; the Move state raises both on arrival.
    isCanBeAttack = false;
    CanAttack = false;
    isAttackFire = false;
    curAttackMode = 0;
    curAttackNum = 0;
    attackContinueTm = 0.f;
    curStateEnum = StateEnum::Idle;
    SetAnimParam(StateEnum::ShowStart);
    attackIntervalTm = LoopAttackIntervalTm;
    BossEntrance(true);
}

void Boss0_0::Update() {
    UpdateBodyCentre();
    SetCheckAnimState();
    SetBossAttack();
    SetCheckData();
}

void Boss0_0::SetState(StateEnum s) {
    // Once the robot tank's call has begun, no ordinary state may replace it. setInit gets past
    // this by calling SetAnimParam directly.
    if (curStateEnum == StateEnum::ShowRobotPre) return;
    SetAnimParam(s);
}

void Boss0_0::SetAnimParam(StateEnum s) {
    switch (s) {
    case StateEnum::LeftAttack:
        // Clearing CanAttack stops SetBossAttack from choosing again until this attack ends.
        // isAttackFire marks that the attack object has yet to be shown.
        CanAttack = false;
        isAttackFire = true;
        break;
    case StateEnum::RightAttack:
        CanAttack = false;
        isAttackFire = true;
        ShowTF(RightAttackLight, true);
        break;
    case StateEnum::ShowRobotPre:
        PlayOn(VostrelAnimator, "Angry");
        PlaySound(VostrelAngry);
        break;
    case StateEnum::ShowStart:
        PlayOn(VostrelAnimator, "Start");
        PlaySound(VostrelCome);
        break;
    default:
        break;
    }
    SetStateParam(static_cast<int>(s));
    curStateEnum = s;
}

void Boss0_0::SetCheckAnimState() {
    if (Animator* a = ThisAnimator.get()) curAnimatorStateInfo = a->GetCurrentAnimatorStateInfo(0);
    float t = 0.f;
    // Once dead only the robot tank's call is left to run.
    if (isDead && curStateEnum != StateEnum::ShowRobotPre) return;
    switch (curStateEnum) {
    case StateEnum::ShowStart:
        if (IsPlaying("Start", &t) && t >= 1.f) SetState(StateEnum::Move);
        break;
    case StateEnum::Move:
        if (!IsPlaying("Move")) break;
        if (HasArrived()) {
            SetState(StateEnum::Idle);
            PlaySound(TumbrySpeak);
            CanAttack = true;
            isCanBeAttack = true;
            BossArrive(kArenaK);
        } else {
            StepForward();
        }
        break;
    case StateEnum::LeftAttack:
        if (!IsPlaying("LeftAttack")) break;
        // The first update in the playing animation shows the attack object; later ones wait for
        // attackContinueTm to run out. An entry that sets no lasting time therefore ends on the
        // following update.
        if (isAttackFire) {
            isAttackFire = false;
            ShowAttack(0, true);
        } else if (attackContinueTm <= 0.f) {
            ShowAttack(0, false);
            SetState(StateEnum::Idle);
            CanAttack = true;
        }
        break;
    case StateEnum::RightAttack:
        if (!IsPlaying("RightAttack", &t)) break;
        if (isAttackFire) {
            // At the default 0.5 the strike appears halfway through the animation and is hidden
            // when the animation ends.
            if (t >= RightAttackAnima) {
                isAttackFire = false;
                ShowAttack(1, true);
                PlaySound(RightAttackAudio);
            }
        } else if (t >= 1.f) {
            ShowAttack(1, false);
            SetState(StateEnum::Idle);
            CanAttack = true;
            ShowTF(RightAttackLight, false);
        }
        break;
    case StateEnum::ShowRobotPre:
        // The flag lets the call be scheduled once, although the finished animation may be seen on
        // many updates.
        if (isCallingBigBoss || !IsPlaying("ShowRobotPre", &t) || t < 1.f) break;
        isCallingBigBoss = true;
        if (CanSchedule())
            Tool::SetCoroutine(
                this, [this] { showBigBoss(); }, showBigBossTm, false);
        break;
    default:
        break;
    }
}

void Boss0_0::SetBossAttack() {
    if (!CanAttack || isDead || BossLoopAttack.empty()) return;
    // The pause runs only while CanAttack is true, so it is measured from the end of the previous
    // attack, not from its start.
    if (attackIntervalTm > 0.f) {
        attackIntervalTm -= Tool::deltaTime;
        return;
    }
    // Keeps the index inside the list before it is used below.
    curAttackMode = std::clamp(curAttackMode, 0, static_cast<int>(BossLoopAttack.size()) - 1);
    SetState(curAttackMode == 0 ? StateEnum::LeftAttack : StateEnum::RightAttack);
    if (curAttackMode == 0) PlayOn(VostrelAnimator, "Happy");
    const attNumAndTime& entry = BossLoopAttack[static_cast<size_t>(curAttackMode)].attackNumAndTm;
    // A lasting attack uses up its entry in one go, whatever attackNum says.
    if (entry.isContinueAttack) {
        attackContinueTm = entry.attackContinueTm;
    } else {
        ++curAttackNum;
        // With attackNum 3, the first two attacks return here with attackIntervalTime as the
        // pause, and the third brings the count to 3 and moves on to the next entry. An attackNum
        // of 0 still gives one attack.
        if (curAttackNum < entry.attackNum) {
            attackIntervalTm = entry.attackIntervalTime;
            return;
        }
    }
    ++curAttackMode;
    curAttackNum = 0;
    // After the last entry the cycle wraps and waits LoopAttackIntervalTm, so entry 0's own
    // attackTypeIntervalTm is not used.
    if (curAttackMode >= static_cast<int>(BossLoopAttack.size())) {
        curAttackMode = 0;
        attackIntervalTm = LoopAttackIntervalTm;
        PlayOn(VostrelAnimator, "Happy");
    } else {
        attackIntervalTm = BossLoopAttack[static_cast<size_t>(curAttackMode)].attackTypeIntervalTm;
    }
}

void Boss0_0::SetCheckData() {
    // Runs after SetBossAttack in the same update, so a lasting attack's time counts from the
    // moment it is chosen, even before its animation plays.
    attackContinueTm = std::max(0.f, attackContinueTm - Tool::deltaTime);
}

void Boss0_0::playMoveAudio() {
    if (WalkAudioClip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlaySpeakAC(WalkAudioClip);
    if (GameObject* s = shakeCamera.get()) s->SetActive(true);
}

void Boss0_0::setDead() {
    if (isDead) return;
    isDead = true;
    CanAttack = false;
    // With a robot tank to come the count stays raised, so the fight still counts as live until
    // showBigBoss passes it on or lowers it.
    if (!IsHaveBigBoss) LowerBossCount();
    LeaveLiveLists();
    if (Data* d = Data::self) d->endLessAttackEnemy += 1;
    setNonAttack();
    if (CanSchedule()) StartRoutine(StartDead());
}

void Boss0_0::OnDeadChainEnd() {
    for (const Ref<Transform>& t : BodyTF)
        ShowTF(t, false);
    if (IsHaveBigBoss) {
        // The object stays active on this path: its updates must see the animation end, and the
        // delayed call runs as its own routine.
        SetAnimParam(StateEnum::ShowRobotPre);
        if (Player::self) Player::self->IsDisControl = true;
        return;
    }
    gameObject().SetActive(false);
}

void Boss0_0::showBigBoss() {
    Data* d = Data::self;
    GameObject* robot = nullptr;
    if (d && d->objectPool && BigBoss)
        robot = d->objectPool->SetSpawn(BigBoss, transform().position(), Quaternion::identity(), nullptr, true);
    if (robot) {
        bigBossObj = robot;
        // The robot tank holds the live-boss count from here on.
        holdsBossCount = false;
    } else {
        // Without its robot tank the fight would never end: the logger gives its count and the controls back.
        Log::Error("Boss0_0 ", gameObject().name(), ": the robot tank cannot be created (BigBoss \"", BigBoss.path(),
                   "\"); the fight ends here");
        LowerBossCount();
        GiveControlBack();
    }
    // The logger leaves play whether or not the robot tank came.
    gameObject().SetActive(false);
}

void Boss0_0::ShowAttack(int i, bool on) {
    // An index without an attack object is ignored, so the cycle goes on with that attack hitting
    // nothing.
    if (i >= 0 && i < static_cast<int>(Attacks.size())) ShowTF(Attacks[static_cast<size_t>(i)], on);
}

void Boss0_0::setNonAttack() {
    for (const Ref<Transform>& t : Attacks)
        ShowTF(t, false);
    // A strike cut short by death must not leave its warning on the ground.
    ShowTF(RightAttackLight, false);
}
