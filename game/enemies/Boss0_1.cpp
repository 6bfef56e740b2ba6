/*
 * Runs the fight as a small state machine driven from Update: the show, then idle and attack in
 * turn. Each frame SetCheckAnimState advances the state, SetBossAttack counts the pause down and
 * launches the next entry of BossLoopAttack, and SetCheckData runs the lasting-attack timer and
 * the tutorial panels. CanAttack is the handover between the first two: a launch clears it, and
 * the end of the show or of an attack sets it again. When the health is spent, OnBossHpSpent
 * delays setDead, which shuts the attacks down and starts the death sequence.
 */
#include "game/enemies/Boss0_1.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/CameraMgr.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr float kArenaK = 10.f;
// The role the first chapter offers for trial.
constexpr int kRobotTankRole = 4;
// Seconds between the health running out and the death.
constexpr float kDeathDelay = 1.f;
} // namespace

const std::string Boss0_1::attackI_Str = "AttackI";

void Boss0_1::Awake() {
    bossTFWidth = 7.f;
    GroundBoss::Awake();
    const std::string& n = gameObject().name();
    if (BossLoopAttack.empty()) Log::Error("Boss0_1 ", n, ": BossLoopAttack is empty; the boss never attacks");
    if (BossAttackTFs.size() < BossLoopAttack.size())
        Log::Error("Boss0_1 ", n, ": BossAttackTFs has ", BossAttackTFs.size(), " objects for ", BossLoopAttack.size(),
                   " attacks; an attack without its object ends at once");
    if (!ThisAnimator) Log::Error("Boss0_1 ", n, ": ThisAnimator is not set; the boss cannot leave its show");
}

void Boss0_1::OnEnable() {
    IsUseRobotTank = false;
    IsTeachSkill = false;
    isDead = false;
    isalreadydead = false;
    isDying = false;
    ShowTF(MyBodyTF, true);
    // A pooled copy that died while its big missile flew comes back with it on the body.
    ShowTF(BigDaoDanTF, true);
    JoinGroundList();
    // The room that placed it, or the logger that called it, counted it as the live boss.
    holdsBossCount = true;
    LookUpBossHpOfOne();
    // setInit reads targetTF for the camera, so the target has to be taken first.
    TakeTarget();
    setInit();
}

void Boss0_1::setInit() {
    CanAttack = false;
    isCanBeAttack = false;
    isAttackFire = false;
    curAttackI = curAttackMode = curAttackNum = 0;
    attackContinueTm = 0.f;
    PlaySound(BornAudio);
    // The animator starts in its show state by itself.
    curStateEnum = StateEnum::ShowRobot;
    if (CameraMgr* cam = CameraMgr::self) {
        // The distance passed on is the camera's lead over the tank less 13: a camera at z 40 and
        // a tank at z 25 give 2. Without a target the boss's own position stands in for the
        // tank's.
        const float tankZ = targetTF ? targetTF->position().z : transform().position().z;
        cam->SetCameraMove(false, CameraSetDeepth, CameraSetHeigh, cam->transform().position().z - tankZ - 13.f, 0.5f);
    }
    attackIntervalTm = LoopAttackPreTm;
    BossEntrance(false);
}

void Boss0_1::Update() {
    UpdateBodyCentre();
    SetCheckAnimState();
    SetBossAttack();
    SetCheckData();
}

void Boss0_1::SetState(StateEnum s) {
    SetAnimParam(s);
}

// For Attack, curAttackI must already be set, as the animator gets it here before the state
// number. isAttackFire is only armed; SetCheckAnimState switches the attack object on once the
// clip is really playing.
void Boss0_1::SetAnimParam(StateEnum s) {
    switch (s) {
    case StateEnum::Attack:
        CanAttack = false;
        isAttackFire = true;
        if (Animator* a = ThisAnimator.get()) a->SetInteger(attackI_Str, curAttackI);
        if (curAttackI == 3) ShowTF(BigDaoDanTF, false);
        break;
    case StateEnum::ShowRobot:
        PlaySound(BornAudio);
        break;
    default:
        break;
    }
    SetStateParam(static_cast<int>(s));
    curStateEnum = s;
}

bool Boss0_1::IsLasting(int entry) const {
    return entry >= 0 && entry < static_cast<int>(BossLoopAttack.size()) &&
           BossLoopAttack[static_cast<size_t>(entry)].attackNumAndTm.isContinueAttack;
}

void Boss0_1::SetCheckAnimState() {
    if (Animator* a = ThisAnimator.get()) curAnimatorStateInfo = a->GetCurrentAnimatorStateInfo(0);
    if (isDead) return;
    float t = 0.f;
    switch (curStateEnum) {
    case StateEnum::ShowRobot:
        // t reaches 1 when the clip has played through once. Until then the boss can neither
        // attack nor be hit.
        if (!IsPlaying("ShowRobot", &t) || t < 1.f) break;
        SetAnimParam(StateEnum::Idle);
        PlayOn(VostrelAnimator, "Start");
        CanAttack = true;
        isCanBeAttack = true;
        GiveControlBack();
        PlaySound(ShowRobotReday);
        ShutArena(kArenaK);
        break;
    case StateEnum::Attack: {
        const std::string clip = "Attack" + std::to_string(curAttackI);
        if (!IsPlaying(clip.c_str())) break;
        Transform* obj = curAttackI >= 0 && curAttackI < static_cast<int>(BossAttackTFs.size())
                             ? BossAttackTFs[static_cast<size_t>(curAttackI)].get()
                             : nullptr;
        // The first frame of the clip only switches the object on, and the end is tested from the
        // next frame. Without this step the still hidden object would read as a finished attack.
        if (isAttackFire) {
            isAttackFire = false;
            if (obj) obj->gameObject().SetActive(true);
            break;
        }
        bool over = false;
        // A lasting attack ends by its timer and has its object switched off here. The others end
        // when their object has switched itself off, and a missing object counts as finished so
        // that the cycle cannot stall on it.
        if (IsLasting(curAttackI)) {
            over = attackContinueTm <= 0.f;
            if (over && obj) obj->gameObject().SetActive(false);
        } else {
            over = !obj || !obj->gameObject().activeSelf();
        }
        if (!over) break;
        SetAnimParam(StateEnum::Idle);
        CanAttack = true;
        if (curAttackI == 3) ShowTF(BigDaoDanTF, true);
        break;
    }
    default:
        break;
    }
}

// Signs already in the wanted state are skipped. SetBossAttack calls this on every frame of a
// wait, so the skip is what keeps the tip sound to one play per sign lit.
void Boss0_1::SetLightSigns(int entry, bool on, bool tip) {
    if (entry < 0 || entry >= static_cast<int>(BossLoopAttack.size())) return;
    for (const Ref<Transform>& s : BossLoopAttack[static_cast<size_t>(entry)].LightSign) {
        Transform* sign = s.get();
        if (!sign || sign->gameObject().activeSelf() == on) continue;
        sign->gameObject().SetActive(on);
        if (on && tip) PlaySound(BigDaoDanTip);
    }
}

void Boss0_1::SetBossAttack() {
    if (isDead) return;
    // While the show or an attack runs, the signs stay dark and the pause does not count.
    // attackIntervalTm therefore measures from the end of an attack, although it is set at the
    // launch.
    if (!CanAttack) {
        for (int i = 0; i < static_cast<int>(BossLoopAttack.size()); ++i)
            SetLightSigns(i, false, false);
        return;
    }
    if (BossLoopAttack.empty()) return;
    curAttackMode = std::clamp(curAttackMode, 0, static_cast<int>(BossLoopAttack.size()) - 1);
    if (attackIntervalTm > 0.f) {
        attackIntervalTm -= Tool::deltaTime;
        SetLightSigns(curAttackMode, true, curAttackMode == 3);
        return;
    }
    curAttackI = curAttackMode;
    SetAnimParam(StateEnum::Attack);
    const attNumAndTime& entry = BossLoopAttack[static_cast<size_t>(curAttackMode)].attackNumAndTm;
    bool next = true;
    // A lasting attack fires once and moves on. The others repeat: with attackNum 3 the counter
    // stays on this entry at 1 and 2 and moves on at 3. An attackNum of 0 still fires once.
    if (entry.isContinueAttack) {
        attackContinueTm = entry.attackContinueTm;
    } else {
        ++curAttackNum;
        if (curAttackNum < entry.attackNum) {
            attackIntervalTm = entry.attackIntervalTime;
            next = false;
        }
    }
    if (next) {
        ++curAttackMode;
        curAttackNum = 0;
        if (curAttackMode >= static_cast<int>(BossLoopAttack.size())) {
            curAttackMode = 0;
            attackIntervalTm = LoopAttackIntervalTm;
            PlayOn(VostrelAnimator, "Happy");
        } else {
            attackIntervalTm = BossLoopAttack[static_cast<size_t>(curAttackMode)].attackTypeIntervalTm;
        }
    }
    // With the plane dead, entry 0 becomes 2 and entry 1 becomes 3, while the pause chosen above
    // is kept. The clamp at the next launch keeps the index inside a shorter table.
    if (isFollowCAlreadDead && curAttackMode <= 1) curAttackMode += 2;
    if ((curAttackMode == 2 && isFollowCAlreadDead) || (curAttackMode == 0 && !isFollowCAlreadDead))
        PlayOn(VostrelAnimator, "Happy");
}

void Boss0_1::SetCheckData() {
    if (FollowC* plane = FollowC::self; plane && plane->isDead) isFollowCAlreadDead = true;
    attackContinueTm = std::max(0.f, attackContinueTm - Tool::deltaTime);
    SetTeach();
}

void Boss0_1::SetTeach() {
    const Data* d = Data::self;
    GamePanel* hud = GamePanel::self;
    if (!d || !hud || d->curGameMode != GameMode::普通模式 || d->selectChapterI != 0) return;
    const int full = BossFullHp();
    if (full <= 0) return;
    const float fraction = static_cast<float>(curHp) / static_cast<float>(full);
    // Each flag is raised before its panel opens, so a panel comes once per activation. With the
    // default 0.75 and a full health of 1000, the trial is offered at 750 or less, unless that
    // role is already in play.
    if (d->curPlayerI != kRobotTankRole && fraction <= tryRoleHpPercent && !IsUseRobotTank) {
        IsUseRobotTank = true;
        PanelTryUseRole::OpenPanel(RoleType::T_Tank, kRobotTankRole, false, false, nullptr, false);
    }
    if (fraction <= teachSkillHpPercent && !IsTeachSkill) {
        IsTeachSkill = true;
        Transform* btn =
            hud->playerSkillBtn.empty() || !hud->playerSkillBtn[0] ? nullptr : &hud->playerSkillBtn[0]->transform();
        PanelTeach::OpenPanel(TeachEnum::Teach_Tank1_Skill, btn, d->selectChapterI);
    }
}

// isDying also makes IsBossHittable false, so the boss counts as unhittable during the delay.
// Where nothing can be scheduled, the death comes at once.
void Boss0_1::OnBossHpSpent() {
    if (isDying) return;
    isDying = true;
    PlayOn(VostrelAnimator, "Angry");
    if (CanSchedule())
        Tool::SetCoroutine(
            this, [this] { setDead(); }, kDeathDelay, false);
    else
        setDead();
}

// isDead is set first: a second call then does nothing, and the state and attack steps of Update
// stop. If no routine can run, the fight is ended directly instead of through StartDead.
void Boss0_1::setDead() {
    if (isDead) return;
    isDead = true;
    CanAttack = false;
    setNonAttack();
    if (!VostrelFaile.empty())
        PlaySound(VostrelFaile[static_cast<size_t>(Random::Range(0, static_cast<int>(VostrelFaile.size())))]);
    BackWeatherOnDeath();
    if (CanSchedule())
        StartRoutine(StartDead());
    else
        EndBossFight();
}

// Hides the body alone, which is why OnEnable has to show it again for a reused copy.
void Boss0_1::OnLastDeadEffect() {
    ShowTF(MyBodyTF, false);
}

void Boss0_1::setNonAttack() {
    for (const Ref<Transform>& t : BossAttackTFs)
        ShowTF(t, false);
    // Signs lit for an attack that will never come go out with the attacks.
    for (int i = 0; i < static_cast<int>(BossLoopAttack.size()); ++i)
        SetLightSigns(i, false, false);
}
