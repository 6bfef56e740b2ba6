/*
 * Runs the hero tank as a state machine tied to its animator. Input calls store wishes or request
 * states; SetState filters each request, and SetAnimParam applies entry effects and records the
 * new state. Every frame Update reads the animator to decide when states end, then advances
 * timers, picks targets and tries the special attack. Damage passes through SetReceiveAttack to a
 * debuff or to death, and SetRevive returns through SetInit. IsDisControl is the shared input
 * lock: entry shows, stuns and transformations set it, and whichever step ends them must release
 * it.
 */
#include "game/player/Player.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/core/CommonObj.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/Monster3.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/PanelTeach.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/AddAnimaEffect.h"
#include "game/player/FollowC.h"
#include "game/player/Joystick.h"
#include "game/player/MoveWithObj.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/player/Skill.h"
#include "game/ui/BiontHp.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UiMgr.h"

#include <cmath>

using namespace eng;

// The current hero, read by other classes. Awake takes the slot, so the tank that woke last holds
// it.
Player* Player::self = nullptr;
const std::array<std::string, 16> Player::StateName = {
    "Move",  "Dead ", "Attack",        "SpecialHurt",  "HardHurt",  "Skill ",   "Up",   "Revive",
    "Stun ", "Win ",  "SpecialAttack", "ShowTankCome", "SkillPre ", "SkillEnd", "PaQi", "ShouBiCircle"};
// Name of the animator integer that receives the numeric state value in SetAnimParam.
const std::string Player::stateI_Str = "StateI";

namespace {

// An unset or dead reference is ignored, so callers can pass optional parts of the tank without
// testing them.
void Show(const Ref<Transform>& t, bool on) {
    if (Transform* p = t.get()) p->gameObject().SetActive(on);
}

void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* p = g.get()) p->SetActive(on);
}

// Reads the object's own flag and not its parents', and a missing object counts as inactive.
bool Active(const Ref<Transform>& t) {
    Transform* p = t.get();
    return p && p->gameObject().activeSelf();
}

// Returns null when Data is absent, and callers test the result before using it.
const Data::PlayerProperty* PropertyOf(int id) {
    return Data::self ? Data::self->GetPlayerProperty(RoleType::T_Tank, id) : nullptr;
}

bool TeachOnTankSkill() {
    // bePanelActive has to come first, because the right-hand side dereferences PanelTeach::self.
    return PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == TeachEnum::Teach_Tank1_Skill;
}

bool SkillBlocked() {
    return UiMgr::self && UiMgr::self->IsPlayerInSkill;
}

void SetHpBarsHidden(bool hidden) {
    if (UiMgr::self) UiMgr::self->isNonShowHpTF = hidden;
}

} // namespace

// ---- set-up and attributes ----

void Player::Awake() {
    self = this;
    myTF = &transform();
    thisRigidbody = GetComponent<Rigidbody>();
    // The argument true includes inactive children, so an animator on a hidden body is found as
    // well.
    myAnimator = GetComponentInChildren<Animator>(true);
    thisCapsuleCollider = GetComponent<CapsuleCollider>();
    myCapsuleCollider = thisCapsuleCollider;
    thisBoxCollider = GetComponent<BoxCollider>();
    if (CapsuleCollider* c = thisCapsuleCollider.get()) {
        const Vector3 s = transform().localScale();
        // Direction 1 is treated as an upright capsule, so its radius gives the depth. Radius 0.5,
        // height 2 and z scale 2 yield bodyRadius 1, MyTFHeigh 2 and myTFWidth 2.
        if (c->direction == 1) {
            bodyRadius = c->radius * s.z;
            MyTFHeigh = c->height;
            myTFWidth = 2.f * bodyRadius;
        } else {
            // For a lying capsule the length runs along the ground. Height 4, radius 1 and z scale
            // 1 yield bodyRadius 2, MyTFHeigh 2 and myTFWidth 2.
            bodyRadius = c->height * s.z * 0.5f;
            MyTFHeigh = 2.f * c->radius;
            myTFWidth = bodyRadius;
        }
        capsuleColliderCenterV3 = c->center * s.x;
    }
    // The HP bar spawns at the body centre when the tank starts, before its first frame.
    bodyCenterV3 = transform().position() + capsuleColliderCenterV3;
    // SetShowTank reads this flag from Start, so a creator who wants the role-change entry has to
    // set it after Awake, not before.
    beChangeRoleInGameRun = false;
    if (AddAnimaEffect* up = upEffect.get()) {
        up->SetInitAnima();
    }
    if (Transform* sh = shadowTF.get()) initShadowPosV3 = sh->localPosition();
    ShowTireEffect(false);
    isLookRight = true;
    Show(startTransformAni.transformAni, false);
    for (auto& o : startTransformAni.idleShowAni)
        Show(o, false);
}

void Player::Start() {
    Data* d = Data::self;
    bodyCenterV3 = transform().position() + capsuleColliderCenterV3;
    if (CommonObj* common = CommonObj::self; common && d && d->uiPool && common->BiontHpObj) {
        if (GameObject* bar = d->uiPool->SetSpawn(common->BiontHpObj, bodyCenterV3)) {
            MyHPTF = bar;
            // A zero scale hides the bar while its object stays active and bound to this tank.
            if (bePlayerCombination) bar->transform().SetLocalScale(Vector3::zero());
        }
    }
    isShowGameStart = false;
    isCanShowDialogue = false;
    isSetFrozen = false;
    // SetInit goes first because it unlocks the controls and requests Move. SetShowTank then puts
    // the entry state and its lock on top; in the other order the entry would be cancelled at
    // once.
    SetInit();
    SetShowTank(!IsShiYong && !bePlayerCombination);
}

void Player::OnDisable() {
    if (GameObject* bar = MyHPTF.get()) {
        // The bar came from a pool, so the zero scale from Start is undone before it is switched
        // off; otherwise its next user could receive an invisible bar.
        if (bePlayerCombination) bar->transform().SetLocalScale(Vector3::one());
        bar->SetActive(false);
    }
}

void Player::OnDestroy() {
    // The test protects a newer tank that has already taken the slot in its own Awake.
    if (self == this) self = nullptr;
}

void Player::SetInit() {
    IsDisControl = false;
    isDead = false;
    SetState(StateEnum::Move);
    // Starting from the current position keeps a teleport or respawn from showing up as movement
    // in the next SetCheckData.
    lastPositonV3 = transform().position();
    // Must run before the bar is bound below, since setFatherTF receives the maxHp computed here.
    SetInitAttribute();
    CurStayTm = 0.f;
    if (GameObject* bar = MyHPTF.get())
        if (BiontHp* hp = bar->GetComponent<BiontHp>())
            hp->setFatherTF(this, MyTFHeigh + BiontHpAddHeigh, maxHp, HpWarningNum);
    // The gun parts are shown again because the PaQi entry of tank 3 hides them.
    Show(GunTF, true);
    Show(BrannocTF, true);
    if (IsHaveSpecialAttack) Show(MySpecialAttack.SpecialAttackTF, false);
    Show(EffectAnima, false);
    Show(ZhuaiZiEffectTF, false);
    Show(ShouBiCircle, false);
    beTrySpeak = false;
}

void Player::SetInitAttribute() {
    Data* d = Data::self;
    // A combined tank takes its numbers from the combination config, others from the property
    // table. When the lookup finds nothing, playerProperty keeps the values it had.
    if (bePlayerCombination) {
        PlayerCombinationMgr* m = PlayerCombinationMgr::Instance();
        const int i = m ? m->GetCombinationRoleI() : 0;
        if (m && i >= 0 && i < static_cast<int>(m->combinationConfig.size()))
            playerProperty = m->combinationConfig[i].playerProperty;
    } else if (const Data::PlayerProperty* p = PropertyOf(id)) {
        playerProperty = *p;
    }
    // The record can be null, which gives level 0. A video trial counts as level 1 whatever was
    // saved. With a base of 100 and growth of 20, saved level 3 gives maxHp 160 and a video trial
    // 120.
    Data::SavePlayer* rec = d ? d->GetSavePlayer(RoleType::T_Tank, id) : nullptr;
    const bool video = rec && rec->beTryByVideo;
    curLevel = video ? 1 : (rec ? rec->level : 0);
    IsShiYongByVideo = video;
    // 64-bit intermediates: editor growth values times levels stay in range.
    maxHp = static_cast<int>(static_cast<long long>(playerProperty.BaseHp) +
                             static_cast<long long>(playerProperty.HpAddWithLevel) * curLevel);
    // Borrowed and combined tanks start full, while an owned one continues with its saved health.
    if (IsShiYong || bePlayerCombination || IsShiYongByVideo) {
        curHp = maxHp;
    } else {
        curHp = rec ? rec->Hp : maxHp;
        // A saved value of zero or less would start the tank dead, so it gets a share of maxHp
        // instead. A multiple of 0.5 with maxHp 160 gives 80.
        if (curHp <= 0) curHp = static_cast<int>(temporaryHpMutiple * static_cast<float>(maxHp));
    }
    curAttack = static_cast<int>(static_cast<long long>(playerProperty.BaseDamage) +
                                 static_cast<long long>(playerProperty.DamageAddWithLevel) * curLevel);
    if (video) {
        // The video trial is good for one use, so the flag is cleared and saved at once.
        // IsShiYongByVideo remembers it until the next call of SetInitAttribute.
        rec->beTryByVideo = false;
        d->SetSaveData();
    }
}

void Player::SetHpInit() {
    Data* d = Data::self;
    // An existing bar is kept and rebound below; a new one is spawned only when the reference is
    // empty.
    if (!MyHPTF && CommonObj::self && d && d->uiPool && CommonObj::self->BiontHpObj)
        MyHPTF = d->uiPool->SetSpawn(CommonObj::self->BiontHpObj, bodyCenterV3);
    if (GameObject* bar = MyHPTF.get())
        if (BiontHp* hp = bar->GetComponent<BiontHp>())
            hp->setFatherTF(this, MyTFHeigh + BiontHpAddHeigh, maxHp, HpWarningNum);
}

void Player::SetAddAngle() {
    // The limit is tested before adding, so one call can overshoot. With a limit of 100 and steps
    // of 30, 90 becomes 120 and the next call brings it to 100. SetControlSpecialAttack compares
    // with >=, so the overshoot still triggers it.
    if (curAngry < playerProperty.MaxAngry)
        curAngry += playerProperty.AngleAddWithCombo;
    else
        curAngry = playerProperty.MaxAngry;
}

void Player::SetRecoverHp(float multiple) {
    // multiple is a fraction of maxHp. With maxHp 200 and curHp 150, 0.5 gives 250, which is
    // capped at 200.
    const float v = static_cast<float>(maxHp) * multiple + static_cast<float>(curHp);
    curHp = static_cast<int>(std::fmin(static_cast<float>(maxHp), v));
}

void Player::SetRecoverHp(int num) {
    // The sum is made in 64 bits, so a very large num reaches the cap without overflowing int.
    const long long v = static_cast<long long>(curHp) + num;
    curHp = static_cast<int>(v < maxHp ? v : maxHp);
}

void Player::StartEndlessModePosCalculation() {
    // Stores the zero mark from which GetPlayerMoveDis measures the distance travelled along z.
    if (EndLessModeMgr* m = EndLessModeMgr::Instance()) m->playerPosZ = transform().position().z;
}

float Player::GetPlayerMoveDis() {
    EndLessModeMgr* m = EndLessModeMgr::Instance();
    return transform().position().z - (m ? m->playerPosZ : 0.f);
}

void Player::ShowTireEffect(bool beShow) {
    for (auto& o : playerTiresEffect)
        Show(o, beShow);
}

void Player::SetShadow() {
    Transform* sh = shadowTF.get();
    if (!sh) return;
    const Vector3 body = MyTFBody ? MyTFBody->position() : transform().position();
    // x and z follow the body while y comes from the root, so the shadow stays at root height when
    // a skill or jump lifts the body.
    sh->SetPosition(Vector3(body.x, transform().position().y, body.z));
}

void Player::Update() {
    Data* d = Data::self;
    // In fly mode or while hidden the whole frame is skipped, so timers, targeting and state
    // checks stand still too.
    if ((d && d->beFlyModel) || beDisappear) return;
    // Refreshed before the other steps because front checks, contact tests and dialogue placement
    // measure from it.
    bodyCenterV3 = transform().position() + capsuleColliderCenterV3;
    SetShadow();
    // Runs before SetCheckData, so aiming uses the target chosen in the previous frame, and a stun
    // that expires there is left one frame later.
    SetCheckAnimState();
    SetCheckData();
    SetControlSpecialAttack();
    UpdateTransformTimeline();
    if (Rigidbody* rb = thisRigidbody.get()) {
        const Vector3 v = rb->velocity;
        // Removes pushes from physics but lets slow vertical motion settle. (0, 0, 2) and (0, -12,
        // 0) are zeroed, while (0, -3, 1) is left alone.
        if (!(v == Vector3::zero()) && (v.y == 0.f || std::fabs(v.y) > 10.f)) rb->velocity = Vector3::zero();
    }
}

// ---- state machine ----

void Player::SetState(StateEnum state) {
    Data* d = Data::self;
    // Once the game is won, requests other than Win are refused here. Direct calls to SetAnimParam
    // do not pass this filter.
    if (d && d->isGameWin && state != StateEnum::Win) return;
    using S = StateEnum;
    const S cur = curStateType;
    switch (cur) {
    // These four states give way to Move alone, so a hit or a button press cannot cut them short.
    case S::Dead:
    case S::Revive:
    case S::Win:
    case S::SkillEnd:
        if (state != S::Move) return;
        break;
    case S::Attack:
        // The attack effects are taken down before the next state applies its own entry effects.
        StopAttack(true);
        break;
    case S::SpecialHurt:
        // A second light hit does not restart the reaction, and firing has to wait until it ends.
        if (state == S::Attack || state == S::SpecialHurt) return;
        break;
    case S::HardHurt:
        if (state != S::Move && state != S::Dead) return;
        break;
    case S::Skill:
        if (state != S::Move && state != S::SkillEnd) return;
        break;
    case S::SpecialAttack:
        if (state == S::Move || state == S::Dead) break;
        // During the tank skill lesson a skill may interrupt the special attack, so the player
        // cannot get stuck. Its effect object is hidden here because the normal end of the clip
        // will not be reached.
        if ((state == S::Skill || state == S::SkillPre) && TeachOnTankSkill()) {
            if (IsHaveSpecialAttack) Show(MySpecialAttack.SpecialAttackTF, false);
            StopAttack(false);
            break;
        }
        return;
    case S::SkillPre:
        if (state != S::Move && state != S::Skill) return;
        break;
    case S::TransJump:
        if (state != S::TransStay) return;
        break;
    case S::TransStay:
        // No request leads out of TransStay. SetAppear leaves it by calling SetAnimParam directly.
        return;
    default:
        break;
    }
    SetAnimParam(state);
}

void Player::GunPlay(const char* state) {
    // Starting at time 0 replays the clip from its beginning even when that clip is already
    // running. Either gun may be missing.
    for (auto* a : {GunRAnimator.get(), GunLAnimator.get()})
        if (a) a->Play(state, -1, 0.f);
}

void Player::StopAttack(bool turretStep) {
    // This turns the gun one eased step towards straight ahead, not the whole way; the Move state
    // continues the turn on later frames.
    if (turretStep) SetGunRotation(Vector3(0.f, 0.f, 1.f), false);
    Show(NormalAttackTF, false);
    GunPlay("Idle");
    Show(EffectAnima, false);
    Show(ZhuaiZiEffectTF, false);
    Show(ShouBiCircle, false);
}

void Player::SetHpBarScale(float s) {
    if (GameObject* bar = MyHPTF.get()) bar->transform().SetLocalScale(Vector3(s, s, s));
}

void Player::PlayRandom(const std::vector<AssetRef<AudioClip>>& clips, bool speak) {
    // An empty list has no valid index to draw, so it is left before Random is asked.
    if (clips.empty() || !SoundEffectMgr::self) return;
    const auto& clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
    if (speak)
        SoundEffectMgr::self->SetPlaySpeakAC(clip);
    else
        SoundEffectMgr::self->SetPlayEffectAC(clip);
}

void Player::SetAnimParam(StateEnum state) {
    using S = StateEnum;
    Animator* anim = myAnimator.get();
    Data* d = Data::self;
    switch (state) {
    case S::Attack:
        // curStateType still holds the old state here, because it is assigned at the end of the
        // method. A repeated Attack request therefore does not restart the guns.
        if (curStateType != S::Attack) {
            if (anim) anim->SetInteger("AttackI", curAttackI);
            GunPlay("Attack");
            Show(EffectAnima, true);
            Show(ZhuaiZiEffectTF, true);
            Show(ShouBiCircle, true);
        }
        break;
    case S::HardHurt:
        PlayRandom(HardHurtAudio, false);
        break;
    case S::Skill:
        // willSkillI selects the animation, while the object shown is the first entry of MySkill.
        if (anim) anim->SetInteger("SkillI", willSkillI);
        if (!MySkill.empty()) Show(MySkill[0].SkillTF, true);
        break;
    case S::Stun:
        IsDisControl = true;
        // SetDebuff stores debuffTm before it requests Stun, and SetCheckData counts this copy
        // down.
        curStunTime = debuffTm;
        Show(stunEffectTF, true);
        break;
    case S::SpecialAttack:
        // Arms the single effect start that SetCheckAnimState performs partway through the clip.
        // Emptying the anger keeps SetControlSpecialAttack from asking again on the next frame.
        isAttackFire = true;
        curAngry = 0;
        break;
    case S::SkillPre:
        // The bar stays hidden until SkillEnd finishes. For a combined tank the buttons are also
        // held from here until SkillEnd begins.
        SetHpBarScale(0.f);
        if (GoldSkillPre) GoldSkillPre->gameObject().SetActive(true);
        SetShowSkillMove(true);
        if (bePlayerCombination && d) d->beBtnDisable = true;
        break;
    case S::SkillEnd:
        if (GoldSkillEnd) GoldSkillEnd->gameObject().SetActive(true);
        if (bePlayerCombination && d) {
            d->beBtnDisable = false;
            if (combinationRoleI == 0 && SoundEffectMgr::self)
                SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Skill_DownGround);
        }
        break;
    case S::PaQi:
        if (id == 3) {
            // Tank 3 plays this entry without its separate gun parts; CheckPaQi shows them again
            // when the clip is over.
            Show(GunTF, false);
            Show(BrannocTF, false);
            if (SoundEffectMgr::self && BeChangeAudio) SoundEffectMgr::self->SetPlayEffectAC(BeChangeAudio);
        }
        if (BeBinXue) {
            beShakeCamera = false;
            // Change steps the longer entry show from clip to clip, so it has to start from 0 each
            // time. CheckPaQi raises it.
            if (anim) anim->SetInteger("Change", 0);
        }
        IsDisControl = true;
        break;
    case S::TransJump:
        SetTransJump(true);
        IsDisControl = true;
        if (d) d->beBtnDisable = true;
        SetHpBarScale(0.f);
        break;
    default:
        break;
    }
    // The enum's numeric value goes to the animator, so renumbering StateEnum also means changing
    // the animator's transitions.
    if (anim) anim->SetInteger(stateI_Str, static_cast<int>(state));
    curStateType = state;
}

bool Player::Done(const AnimatorStateInfo& info, const char* clip) const {
    // The name is tested as well as the time, because the animator may still be playing the
    // previous clip after a state change, and that clip's finished time must not end the new
    // state.
    return info.IsName(clip) && info.normalizedTime >= 1.f;
}

void Player::SetCheckAnimState() {
    using S = StateEnum;
    Animator* anim = myAnimator.get();
    if (anim) curAnimatorStateInfo = anim->GetCurrentAnimatorStateInfo(0);
    const AnimatorStateInfo& info = curAnimatorStateInfo;
    switch (curStateType) {
    case S::Move:
        SetGunRotation(Vector3(0.f, 0.f, 1.f), false);
        // A held attack button becomes a state here, so firing resumes by itself after a hit
        // reaction returns to Move.
        if (isAttack && !IsDisControl && !SkillBlocked()) SetState(S::Attack);
        CheckLevelStart();
        break;
    case S::Attack:
        // Fire waits until the animator has really reached the Attack clip.
        if (!info.IsName("Attack")) break;
        if (!Active(NormalAttackTF)) Show(NormalAttackTF, true);
        if (isAttack) {
            getAttackI();
            if (IsDisControl || SkillBlocked()) {
                // This bypasses SetState, so the clean-up that SetState does on leaving Attack has
                // to be called by hand in the next line.
                SetAnimParam(S::Move);
                StopAttack(true);
            }
        } else if (Done(info, "Attack")) {
            // After the button is released, the clip is allowed to complete one pass before the
            // tank returns to Move.
            SetState(S::Move);
            StopAttack(true);
        }
        break;
    case S::SpecialHurt:
        if (Done(info, "SpecialHurt")) SetState(S::Move);
        break;
    case S::HardHurt:
        if (Done(info, "HardHurt")) SetState(S::Move);
        break;
    case S::Skill:
        if (!info.IsName("Skill") && !info.IsName("SkillStay")) break;
        // A combined tank plays Skill once and then holds in SkillStay for as long as isInSkill is
        // true.
        if (bePlayerCombination && info.IsName("Skill") && info.normalizedTime > 1.f && anim)
            anim->SetBool("BeSkillStay", true);
        if (!isInSkill) {
            SetState(S::SkillEnd);
            // Brings the body back to its root, undoing the move that started on entering
            // SkillPre.
            SetShowSkillMove(false);
        }
        break;
    case S::Stun:
        // The end of a stun is signalled by SetCheckData releasing IsDisControl.
        if (info.IsName("Stun") && !IsDisControl) SetState(S::Move);
        break;
    case S::SpecialAttack:
        if (!info.IsName("SpecialAttack")) break;
        // SpecialAttackAnima is a fraction of the clip: 0.4 shows the effect at 40 percent.
        // isAttackFire limits that to once per attack.
        if (info.normalizedTime >= MySpecialAttack.SpecialAttackAnima && isAttackFire) {
            isAttackFire = false;
            Show(MySpecialAttack.SpecialAttackTF, true);
        }
        if (Done(info, "SpecialAttack")) {
            Show(MySpecialAttack.SpecialAttackTF, false);
            SetState(S::Move);
        }
        break;
    case S::ShowTankCome:
        CheckShowTankCome();
        break;
    case S::PaQi:
        CheckPaQi();
        break;
    case S::SkillPre:
        if (Done(info, "SkillPre")) {
            // Cleared before Skill begins, so a value left by an earlier skill cannot send the
            // animator straight to SkillStay.
            if (anim) anim->SetBool("BeSkillStay", false);
            SetState(S::Skill);
        }
        break;
    case S::SkillEnd:
        if (Done(info, "SkillEnd")) {
            if (!bePlayerCombination) SetHpBarScale(1.f);
            SetState(S::Move);
        }
        break;
    case S::TransJump:
        if (Done(info, "TransJump")) {
            // The tank waits in TransStay after the jump, and the index tells the combination
            // manager that this part is done.
            SetState(S::TransStay);
            if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance()) m->transCombinaIndex = 1;
        }
        break;
    default:
        break;
    }
}

// ---- controls, facing and aiming ----

void Player::SetControlMove(bool isDown, bool isRight) {
    using S = StateEnum;
    Data* d = Data::self;
    if (curStateType != S::Move && curStateType != S::Attack) return;
    if (d && d->isGameOver) return;
    // Stored before the checks below, because CheckCanMove reads isMoveRight to choose which side
    // to test.
    isMove = isDown;
    isMoveRight = isRight;
    Animator* anim = myAnimator.get();
    if (!isDown || IsDisControl || !CheckCanMove() || SkillBlocked()) {
        isRun = false;
        curMoveSpeed = 0.f;
        if (anim) anim->SetFloat("Forward", 0.f);
        return;
    }
    const bool walk = curStateType == S::Attack;
    isRun = !walk;
    const float speed = walk ? WalkSpeed : RunSpeed;
    // Forward is 1 for walking and 2 for running, with a minus sign for backing up. Attacking
    // limits the tank to walking.
    const float mag = walk ? 1.f : 2.f;
    const bool lock =
        d && d->isAttackMode && ChapterMgr::self && ChapterMgr::self->CurEnemyCreatType == EnemyCreatType::Lock;
    float forward;
    // In a locked arena the tank turns and drives along its own forward axis. With RunSpeed 6, a
    // left press there gives a half turn, speed 6 and Forward 2. Elsewhere it keeps its facing and
    // gets speed -6 and Forward -2.
    if (lock) {
        SetRotation(isMoveRight);
        forward = mag;
        curMoveSpeed = speed;
    } else {
        forward = isMoveRight ? mag : -mag;
        curMoveSpeed = isMoveRight ? speed : -speed;
    }
    if (anim) anim->SetFloat("Forward", forward);
    transform().Translate(Vector3(0.f, 0.f, curMoveSpeed * Tool::deltaTime), Space::Self);
}

void Player::SetControlAttack(bool isDown) {
    Data* d = Data::self;
    // Only the wish is stored. SetCheckAnimState turns it into the Attack state or lets a running
    // attack end.
    isAttack = isDown && !IsDisControl && !(d && (d->isGameOver || d->isGameWin));
}

void Player::SetRotation(bool IsRight) {
    // The mirroring below flips the current sign, so applying it twice for the same facing would
    // undo it.
    if (isLookRight == IsRight) return;
    transform().SetRotation(Quaternion::Euler(Vector3(0.f, IsRight ? 0.f : 180.f, 0.f)));
    if (Transform* body = MyTFBody.get()) {
        Vector3 s = body->localScale();
        // A half turn moves a part at local x 1 to the far side; the negated scale brings it back,
        // so the same side of the tank keeps facing the camera.
        s.x = -s.x;
        body->SetLocalScale(s);
    }
    isLookRight = IsRight;
}

bool Player::CheckCanMove() {
    Data* d = Data::self;
    if (d && d->isAttackMode && ChapterMgr::self && ChapterMgr::self->CurEnemyCreatType == EnemyCreatType::Lock)
        return true;
    const float z = transform().position().z;
    CameraMgr* cam = CameraMgr::self;
    if (isMoveRight) {
        if (CheckFrontEnemy()) return false;
        // The tank's width is kept clear of the door. With the door at z 50 and a width of 2,
        // movement is allowed at 47.9 and stops at 48.
        return !cam || cam->CurDoorEPos.z > z + myTFWidth;
    }
    return !cam || cam->CurDoorSPos.z < z - myTFWidth;
}

bool Player::CheckFrontEnemy() {
    Biont* e = autoAttackBiont.get();
    if (!e || e->isDead) return false;
    // Contact is judged along z alone. With the hero at 10 and widths of 2 and 1, an enemy at 13
    // or less blocks the way.
    auto touches = [this](Biont* b) { return b->getbodyCenterV3().z - bodyCenterV3.z <= myTFWidth + b->myTFWidth; };
    if (touches(e)) return true;
    // The nearest enemy may be on the ground while a flying one is closer to touching, so the sky
    // target is tested separately.
    if (Biont* sky = minDistanceSkyBiont.get()) return touches(sky);
    return false;
}

bool Player::CheckMonsterIsFront(Biont* biont) {
    const float z = biont->transform().position().z;
    // An enemy level with the body centre counts as in front for both facings. The pointer is used
    // unchecked, so callers must pass a live one.
    return isLookRight ? z >= bodyCenterV3.z : z <= bodyCenterV3.z;
}

Biont* Player::NearestInFront(const std::vector<Ref<Biont>>& list, bool attackableOnly) {
    Biont* best = nullptr;
    // The first comparison needs an upper bound; on equal distances the earlier entry wins because
    // the test is strict. With no candidate the result is null.
    double bound = 2147483648.0;
    const Vector3 me = transform().position();
    for (const auto& ref : list) {
        Biont* b = ref.get();
        if (!b || !CheckMonsterIsFront(b)) continue;
        // Invincible enemies are passed over as targets, except for Monster3 and BossFly, which
        // stay selectable while protected.
        if (attackableOnly && b->BeInvincible && !b->GetComponent<Monster3>() && !b->GetComponent<BossFly>()) continue;
        const double dist = Vector3::Distance(b->transform().position(), me);
        if (dist < bound) {
            bound = dist;
            best = b;
        }
    }
    return best;
}

void Player::checkAttackSkyEnemy() {
    Data* d = Data::self;
    // Rebuilt on each call from Data's ground and sky lists, so enemies removed there disappear
    // from the choice.
    enemyList.clear();
    if (d) {
        enemyList = d->curGroundEnemyBionts;
        enemyList.insert(enemyList.end(), d->curSkyEnemyBionts.begin(), d->curSkyEnemyBionts.end());
    }
    minDistanceEnemyBiont = NearestInFront(enemyList, false);
    minDistanceSkyBiont = d ? NearestInFront(d->curSkyEnemyBionts, false) : nullptr;
    minDistanceCanAttackEnemy = NearestInFront(enemyList, true);
    // Two targets are kept for two uses: autoAttackBiont includes invincible enemies and blocks
    // movement in CheckFrontEnemy, while AutoAttackEnemy is the one the gun aims at.
    autoAttackBiont = minDistanceEnemyBiont;
    AutoAttackEnemy = minDistanceCanAttackEnemy;
}

void Player::FrozenPlayerPos() {
    if (curStateType == StateEnum::TransJump || curStateType == StateEnum::TransStay) return;
    Vector3 p = transform().position();
    // The height is captured on the first arena frame and reapplied on later ones. SetCheckData
    // clears the flag outside an arena, so the next arena captures its own height.
    if (!isSetFrozen) {
        PlayerPosY = p.y;
        isSetFrozen = true;
    }
    p.y = PlayerPosY;
    transform().SetPosition(p);
}

void Player::SetCheckData() {
    const float dt = Tool::deltaTime;
    if (curShieldBuffTime > 0.f) {
        curShieldBuffTime -= dt;
        if (curShieldBuffTime <= 0.f) Show(shieldBuffEffectTF, false);
    }
    // The stun clock runs only in the Stun state, which is why SetDebuff must clean up by itself
    // when another hit replaces a stun.
    if (curStunTime > 0.f && curStateType == StateEnum::Stun) {
        curStunTime -= dt;
        if (curStunTime <= 0.f) {
            Show(stunEffectTF, false);
            IsDisControl = false;
        }
    }
    const Vector3 p = transform().position();
    curMoveV3 = p - lastPositonV3;
    lastPositonV3 = p;
    Data* d = Data::self;
    const bool arena = d && d->isAttackMode;
    GamePanel* hud = GamePanel::self;
    if (ChapterMgr::self && ChapterMgr::self->GameStart && hud) {
        if (!arena) {
            // Standing still and moving left both count as waiting. In endless mode a visible
            // station suppresses the hint, though the waiting time still adds up.
            if (curMoveV3.z <= 0.f) {
                bool station = false;
                if (d && d->curGameMode == GameMode::无尽模式) {
                    EndLessModeMgr* m = EndLessModeMgr::Instance();
                    station = m && m->stationObj && m->stationObj->activeInHierarchy();
                }
                if (CurStayTm >= MaxStayTm && !station) hud->showGoRightAni(true);
                CurStayTm += dt;
            } else if (CurStayTm != 0.f) {
                // Runs on the first forward movement after a wait; the zeroed time keeps it from
                // repeating on each following frame.
                hud->showGoRightAni(false);
                CurStayTm = 0.f;
            }
        } else {
            hud->showGoRightAni(false);
            CurStayTm = 0.f;
        }
    }
    if (arena) {
        checkAttackSkyEnemy();
        FrozenPlayerPos();
    } else {
        isSetFrozen = false;
    }
}

void Player::SetAttackFire() {
    if (curStateType == StateEnum::Attack && isAttack && !Active(NormalAttackTF)) Show(NormalAttackTF, true);
}

void Player::SetGunRotation(Vector3 direction, bool beAttack) {
    Transform* gun = GunTF.get();
    if (!gun) return;
    const Quaternion goal = Quaternion::LookRotation(direction);
    // Eases the turn: at a deltaTime of 0.02 the factor is 0.2, so a fifth of the remaining angle
    // is covered per frame.
    const float t = Tool::deltaTime * 10.f;
    // Aim directions are in world space, while the rest direction is relative to the gun's parent
    // and so follows the tank's facing.
    if (beAttack)
        gun->SetRotation(Quaternion::Slerp(gun->rotation(), goal, t));
    else
        gun->SetLocalRotation(Quaternion::Slerp(gun->localRotation(), goal, t));
}

void Player::getAttackI() {
    Biont* e = AutoAttackEnemy.get();
    Transform* gun = GunTF.get();
    // NearestInFront may return a protected Monster3 or BossFly. The gun does not track it until
    // BeInvincible clears.
    if (e && gun && !e->BeInvincible && Biont::IsInCameraView(e->transform().position())) {
        const Vector3 aim = e->GetShootTarPos();
        const Vector3 g = gun->position();
        // x is dropped so the barrel stays in the plane in which the fight takes place.
        AutoAttackV3 = Vector3(0.f, aim.y - g.y, aim.z - g.z);
        // The target was in front of the body, but its aim point can lie behind the gun. In that
        // case the gun eases back to straight ahead.
        if ((AutoAttackV3.z >= 0.f && isLookRight) || (AutoAttackV3.z <= 0.f && !isLookRight)) {
            SetGunRotation(AutoAttackV3, true);
            return;
        }
    }
    SetGunRotation(Vector3(0.f, 0.f, 1.f), false);
}

// ---- damage, death, revive and win ----

void Player::SetReceiveAttack(int attack, Vector3, bool, HurtType hurtType, float debuff, HurtEffectType) {
    using S = StateEnum;
    // The whole skill sequence, from preparation to landing, ignores damage.
    if (curStateType == S::SkillPre || curStateType == S::Skill || curStateType == S::SkillEnd) return;
    // Health already at zero stops further hits, so SetDead is not started again by later bullets.
    if (attack <= 0 || curHp <= 0) return;
    Data* d = Data::self;
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    if ((d && (d->isGameWin || d->beUseCardShield || d->BeBossComeCamera)) || isShowTank || isInSkill || IsShiYong ||
        curShieldBuffTime > 0.f || (GamePanel::self && GamePanel::self->beGameWinAni) || (comb && comb->beCombinaAni) ||
        beDisappear || bePlayerCombination || IsShiYongByVideo)
        return;
    curHp -= attack;
    if (curHp <= 0) {
        SetDead();
        return;
    }
    // A Red hit just lights the body parts and leaves the state alone; other types go to
    // SetDebuff, which may interrupt the current action.
    if (hurtType == HurtType::Red) {
        for (auto& t : redBody)
            Show(t, true);
    } else {
        SetDebuff(hurtType, debuff);
    }
}

void Player::SetDebuff(HurtType hurtType, float DebuffTm) {
    // Must run before the new state is set. Once Stun is left its timer stops, and the stun effect
    // and the control lock would then stay on.
    auto endStun = [this] {
        if (curStunTime > 0.f && curStateType == StateEnum::Stun) {
            Show(stunEffectTF, false);
            IsDisControl = false;
        }
    };
    switch (hurtType) {
    case HurtType::HardHurt:
        endStun();
        Show(HardHurtEffectTF, true);
        SetState(StateEnum::HardHurt);
        break;
    case HurtType::SpecialHurt:
        endStun();
        SetState(StateEnum::SpecialHurt);
        break;
    case HurtType::Stun:
        // Stored first, because entering Stun copies it into the running timer.
        debuffTm = DebuffTm;
        SetState(StateEnum::Stun);
        break;
    default:
        break;
    }
}

void Player::SetShieldBuff(float shieldBuffTime) {
    // A new shield replaces the remaining time and does not add to it. SetReceiveAttack ignores
    // hits while the value is above zero.
    curShieldBuffTime = shieldBuffTime;
    Show(shieldBuffEffectTF, true);
}

void Player::SetDead() {
    isDead = true;
    if (Active(NormalAttackTF)) Show(NormalAttackTF, false);
    Data* d = Data::self;
    if (d && d->objectPool && DeadEffect) d->objectPool->SetSpawn(DeadEffect, transform().position());
    StartRoutine(DeadRoutine());
}

Routine Player::DeadRoutine() {
    // The death effect gets a tenth of a second to cover the body before it is hidden and the
    // revive panel opens.
    co_await WaitSeconds{0.1f};
    Show(MyTFBody, false);
    PanelGameRelive::OpenPanel();
    PlayRandom(DeadAudio, false);
}

void Player::SetRevive() {
    Show(ReviveEffectTF, true);
    PlayRandom(reviveAC, false);
    Show(MyTFBody, true);
    // Resets state, attributes and health bar. The five-second shield that follows protects the
    // tank where it died.
    SetInit();
    SetShieldBuff(5.f);
    if (Data::self) ++Data::self->curReviveNum;
}

void Player::SetWinState() {
    StartRoutine(WinRoutine());
}

Routine Player::WinRoutine() {
    // Checked every 0.1 s, so the controls are not locked while the state is still Skill.
    while (curStateType == StateEnum::Skill)
        co_await WaitSeconds{0.1f};
    IsDisControl = true;
    SetState(StateEnum::Move);
}

// ---- skills ----

bool Player::SetControlSkill(int i) {
    using S = StateEnum;
    // The result tells the caller whether a skill really began, so every refusal returns false
    // before any voice is played.
    if (SkillBlocked() || IsDisControl) return false;
    Data* d = Data::self;
    if (curStateType == S::Dead || curStateType == S::Skill || (d && (d->isGameWin || d->isGameOver))) return false;
    // The lesson exception mirrors the one in SetState, which has the final say for tanks with a
    // skill animation.
    if ((curStateType == S::SpecialAttack || curStateType == S::HardHurt) && !TeachOnTankSkill()) return false;
    if (IsHaveSkillAnima) {
        // The guard refuses SkillPre from SkillPre and SkillEnd; a refused request must not report a skill
        // that never ran, or the HUD would start its cooldown.
        const S before = curStateType;
        SetState(S::SkillPre);
        if (before == S::SkillPre || curStateType != S::SkillPre) return false;
    } else {
        // Without an animation there is no SkillPre phase. The index is checked and the skill
        // object is shown directly.
        if (i < 0 || i >= static_cast<int>(MySkill.size()) || !MySkill[i].SkillTF) return false;
        Show(MySkill[i].SkillTF, true);
    }
    if (SoundEffectMgr* s = SoundEffectMgr::self) {
        if (bePlayerCombination) {
            s->SetPlaySpeakAC(s->E_HT_Skill_Speak);
        } else if (const Data::PlayerProperty* p = PropertyOf(id);
                   p && i >= 0 && i < static_cast<int>(p->SkillPropertys.size())) {
            const std::string& clip = p->SkillPropertys[i].SkillAudioClip;
            // An empty clip name means that the skill has no voice line; the skill itself still
            // counts as started.
            if (!clip.empty()) s->SetPlaySpeakAC(AssetRef<AudioClip>(clip));
        }
    }
    return true;
}

void Player::SetControlSpecialAttack() {
    using S = StateEnum;
    // Called on every frame, so no button is needed: the attack fires as soon as the anger is full
    // and nothing else holds the tank.
    if (!IsHaveSpecialAttack || isDead || isInSkill || isShowTank || IsDisControl || SkillBlocked()) return;
    if (curStateType == S::SkillPre || curStateType == S::SkillEnd || curStateType == S::TransJump ||
        curStateType == S::TransStay)
        return;
    if (curAngry >= playerProperty.MaxAngry) SetState(S::SpecialAttack);
}

void Player::SetShowSkillMove(bool IsUp) {
    Transform* body = MyTFBody.get();
    if (!body) return;
    if (!IsUp) {
        Tweens::MoveLocal(*body, Vector3::zero(), 0.05f);
        Ref<Transform> b(body);
        Tweens::RotateLocal(*body, Vector3::zero(), 0.05f).OnComplete([b] {
            // The body may be gone when the tween completes, so the callback goes through a
            // reference and tests it.
            if (Transform* t = b.get()) Tweens::Kill(t);
        });
        return;
    }
    CameraMgr* cam = CameraMgr::self;
    const float rootZ = transform().position().z;
    Vector3 goal = skillGoalPosV3;
    if (cam && skillPreAni.skillLocation == SkillLocation::屏幕边) {
        float z;
        if (isLookRight) {
            // The goal is local to the root and points backwards to the screen edge. With the root
            // at 20, the left edge at 10 and width 2, z is -10 + 2 = -8, which is world 12.
            z = cam->AreaLeftPos[1] - rootZ;
        } else {
            z = rootZ - cam->getCornersPos()[1].z;
        }
        goal = Vector3(0.f, cam->TheCameraYArea * 0.2f, z + myTFWidth);
    } else if (cam && skillPreAni.skillLocation == SkillLocation::屏幕中间) {
        const float fromLeft = rootZ - cam->AreaLeftPos[1];
        // Half the visible width minus the distance from the left edge. With the edge at 10, width
        // 20 and the root at 14, z is 6 and the body reaches 20. Facing left, the sign flips to
        // -6, which the half turn maps to the same point.
        const float z = isLookRight ? cam->TheCameraZArea * 0.5f - fromLeft : fromLeft - cam->TheCameraZArea * 0.5f;
        goal = Vector3(0.f, cam->TheCameraYArea * skillHigh, z);
    }
    goal = goal + skillPreAni.offestPos;
    skillGoalPosV3 = goal;
    if (skillPreAni.beChangeRotate) {
        const Vector3 r = skillPreAni.offectRotate;
        // Facing left negates y and z, so the pose is mirrored rather than merely turned.
        skillGoalRotateV3 = isLookRight ? r : Vector3(r.x, -r.y, -r.z);
    } else {
        skillGoalRotateV3 = body->localEulerAngles();
    }
    Tweens::MoveLocal(*body, skillGoalPosV3, skillPreAni.moveTime).SetDelay(skillPreAni.delayTime);
    Tweens::RotateLocal(*body, skillGoalRotateV3, skillPreAni.moveTime).SetDelay(skillPreAni.delayTime);
}

// ---- entry shows, level start and transformation ----

void Player::SetShowTank(bool isKaiChe) {
    // A tank that replaces another during play skips the drive-in and uses the PaQi show.
    if (isKaiChe && !beChangeRoleInGameRun) {
        SetShowTankCome();
        return;
    }
    SetState(StateEnum::PaQi);
    IsDisControl = true;
    if (!bePlayerCombination) {
        if (Transform* body = MyTFBody.get()) {
            // The body is raised by tryPositionDis and tweened back to this remembered position.
            // Landing sets beDownGround, which CheckPaQi waits for. With tryDownTm at zero no
            // tween starts here, and the SkyStay step of CheckPaQi handles the descent.
            const Vector3 rest = body->position();
            beDownGround = false;
            body->SetPosition(rest + tryPositionDis);
            if (tryDownTm != 0.f) {
                Ref<Player> me(this);
                Tweens::Move(*body, rest, tryDownTm).OnComplete([me] {
                    if (Player* p = me.get()) p->beDownGround = true;
                });
            }
        }
    }
    if (beChangeRoleInGameRun && Player::self) Player::self->SetTryAudioClip();
}

void Player::SetShowTankCome() {
    isShowTank = true;
    IsDisControl = true;
    CameraMgr* cam = CameraMgr::self;
    if (Transform* body = MyTFBody.get()) {
        // The returned corners are not used; the call is made ahead of reading AreaLeftPos.
        if (cam) cam->getCornersPos();
        const float left = cam ? cam->AreaLeftPos[1] : transform().position().z;
        Vector3 p = body->localPosition();
        // Places the body out of view while the root stays put. With the left edge at 10, width 2
        // and the root at 20, local z is -17, so the body starts at world 3.
        p.z = left - myTFWidth - transform().position().z - 5.f;
        body->SetLocalPosition(p);
    }
    SetHpBarsHidden(true);
    Show(shadowTF, false);
    // The camera has to hold still, since the drive-in is measured from its left edge.
    if (cam) cam->isCanMove = false;
    SetState(StateEnum::ShowTankCome);
}

void Player::CheckShowTankCome() {
    if (!curAnimatorStateInfo.IsName("ShowTankCome") && myAnimator) return;
    Transform* body = MyTFBody.get();
    // Local z rises from its negative start to zero, so the body catches up with the root. From
    // -17 at RunSpeed 10 this takes 1.7 s.
    if (body && body->localPosition().z < 0.f) {
        body->Translate(Vector3(0.f, 0.f, RunSpeed * Tool::deltaTime), Space::Self);
        return;
    }
    SetState(StateEnum::Move);
    if (CameraMgr::self) CameraMgr::self->isCanMove = true;
    // Removes the small overshoot of the last step. IsDisControl stays set here; CheckLevelStart
    // releases it after the opening dialogue.
    if (body) body->SetLocalPosition(Vector3::zero());
    SetHpBarsHidden(false);
    Show(shadowTF, true);
    isShowTank = false;
    Data* d = Data::self;
    if (d && d->curGameMode == GameMode::无尽模式)
        if (EndLessModeMgr* m = EndLessModeMgr::Instance()) m->SetPlayerComeIn();
    // The companion plane speaks the level's first line when it arrives; without one nobody would, so the
    // tank's own line follows at once.
    if (!FollowC::self) isCanShowDialogue = true;
}

void Player::SetTryAudioClip() {
    StartRoutine(TrialVoices());
}

Routine Player::TrialVoices() {
    SoundEffectMgr* s = SoundEffectMgr::self;
    const int role = Data::self ? Data::self->curPlayerI : id;
    if (!s) co_return;
    if (role == 5) {
        s->SetPlaySpeakAC(s->E_T5_Try);
        co_await WaitSeconds{1.4f};
        // The sound manager is looked up again after each wait, because it may have been destroyed
        // in the meantime.
        if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlaySpeakAC(SoundEffectMgr::self->E_T5_Hand);
        co_await WaitSeconds{1.1f};
        if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlaySpeakAC(SoundEffectMgr::self->E_Tank6DuoJiao);
        if (CameraMgr::self) CameraMgr::self->shakeScreen(ShakeType::shakeType1);
    } else if (role == 4) {
        s->SetPlaySpeakAC(s->E_Role1_5);
    }
}

void Player::CheckPaQi() {
    const AnimatorStateInfo& info = curAnimatorStateInfo;
    Animator* anim = myAnimator.get();
    Data* d = Data::self;
    const int role = d ? d->curPlayerI : id;
    // The line plays once, when the clip passes the fraction trySpeakTm. beTrySpeak blocks repeats
    // until SetInit clears it.
    if (info.IsName("PaQi") && info.normalizedTime > trySpeakTm && !beTrySpeak &&
        (role == 4 || role == 5 || BeBinXue) && !bePlayerCombination) {
        if (SoundEffectMgr* s = SoundEffectMgr::self; s && role >= 0 && role < static_cast<int>(s->E_UI_Tank.size()))
            s->SetPlaySpeakAC(s->E_UI_Tank[role]);
        beTrySpeak = true;
    }
    // The plain entry consists of the PaQi clip alone and finishes here. Tanks with BeBinXue and
    // combined tanks go on through the longer sequence below.
    if (!BeBinXue && !bePlayerCombination) {
        if (Done(info, "PaQi")) {
            if (id == 3) {
                Show(GunTF, true);
                Show(BrannocTF, true);
                if (GamePanel::self) GamePanel::self->setStartTaskAni();
            }
            if (IsShiYong && id == 5 && GamePanel::self) GamePanel::self->setStartTaskAni();
            IsDisControl = false;
            SetState(StateEnum::Move);
        }
        return;
    }
    // At the end of PaQi a combined tank sends Change 3, while the other kind waits for its
    // landing and then sends 1.
    if (Done(info, "PaQi") && anim) {
        if (bePlayerCombination) {
            anim->SetInteger("Change", 3);
        } else if (beDownGround) {
            anim->SetInteger("Change", 1);
            if (AddAnimaEffect* up = upEffect.get()) up->SetAddAnima(anim, "UP");
            beShakeCamera = false;
        }
    }
    if (info.IsName("SkyStay")) {
        curSkyStayTime += Tool::deltaTime;
        // beTransformAniUp starts the descent a single time, after the hover has lasted
        // skyStayTime.
        if (curSkyStayTime > startTransformAni.skyStayTime && !beTransformAniUp) {
            beTransformAniUp = true;
            if (d && d->objectPool && startTransformAni.skyDownAni && MyTFBody)
                if (GameObject* fx = d->objectPool->SetSpawn(startTransformAni.skyDownAni, MyTFBody->position()))
                    if (MoveWithObj* follow = fx->GetComponent<MoveWithObj>()) follow->SetTarget(&transform());
            if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_HT_DownGround);
            if (Transform* body = MyTFBody.get()) {
                Ref<Player> me(this);
                Tweens::MoveLocal(*body, Vector3::zero(), startTransformAni.downGroundTime).OnComplete([me] {
                    if (Player* p = me.get()) p->beDownGround = true;
                });
            }
        }
        // Tested on every SkyStay frame, so the show moves on in the first frame after the landing
        // callback has set beDownGround.
        if (beDownGround && anim) anim->SetInteger("Change", 1);
    }
    if (info.IsName("UP")) {
        if (!bePlayerCombination && !beShakeCamera && info.normalizedTime >= shakeCameraAniTM) {
            beShakeCamera = true;
            if (CameraMgr::self) CameraMgr::self->shakeScreen(ShakeType::shakeType1);
        }
        if (info.normalizedTime >= 1.f && anim) {
            // The UP clip is over, so Change moves on to 2. A combined tank also attaches its show
            // effect to the next clip.
            anim->SetInteger("Change", 2);
            if (bePlayerCombination)
                if (AddAnimaEffect* show = startTransformAni.transformShowAni.get())
                    show->SetAddAnima(anim, "SpeicalUI");
        }
    }
    if (Done(info, "SpeicalUI")) {
        // The last clip hands control back. For a combined tank this also ends the effect timeline
        // and clears beCombinaAni, which had kept it from being hurt.
        IsDisControl = false;
        SetState(StateEnum::Move);
        if (bePlayerCombination) {
            if (d) d->beBtnDisable = false;
            beStartTransform = false;
            if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance()) m->beCombinaAni = false;
            for (auto& o : startTransformAni.idleShowAni)
                Show(o, true);
        }
    }
    // The effects are stepped by hand from here, so they advance only while this method runs and
    // their objects are visible.
    for (AddAnimaEffect* e : {upEffect.get(), startTransformAni.transformShowAni.get()})
        if (e && e->gameObject().activeInHierarchy()) e->UpdateAnima();
}

void Player::CheckLevelStart() {
    // The first of two passes: it opens the dialogue and lowers isCanShowDialogue. The start below
    // waits until that flag is raised again, with isShowDialogueOver telling the two passes apart.
    if (isCanShowDialogue && !isShowDialogueOver) {
        if (ChapterMgr::self) ChapterMgr::self->ShowDialogue(RoleType::T_Tank, bodyCenterV3 + DialogueDis);
        isCanShowDialogue = false;
        isShowDialogueOver = true;
        // Without a chapter manager no bubble ends; the start must not hang on it.
        if (!ChapterMgr::self) isCanShowDialogue = true;
    }
    // isShowGameStart makes the start happen once, although this method runs on every frame in
    // Move.
    if (isCanShowDialogue && isShowDialogueOver && !isShowGameStart) {
        if (ChapterMgr::self) ChapterMgr::self->GameStart = true;
        isShowGameStart = true;
        IsDisControl = false;
        // The buttons come on before the level's first tutorial step, so a step that holds them (the combination
        // button's) keeps them held for its whole run.
        if (Data::self) Data::self->beBtnDisable = false;
        SetTeach();
    }
}

void Player::SetTeach() {
    Data* d = Data::self;
    GamePanel* hud = GamePanel::self;
    if (d && d->curGameMode != GameMode::无尽模式) {
        const int c = d->selectChapterI;
        // The first chapter opens the movement lesson, and the next three offer tank 5 if it is
        // still at level 0. Either return leaves the task animation for later; CheckPaQi starts it
        // when a borrowed tank 5 ends its entry.
        if (c == 0) {
            Transform* stick = hud && hud->joystick ? &hud->joystick->transform() : nullptr;
            if (PanelTeach::OpenPanel(TeachEnum::Teach_Move, stick, c)) return;
        } else if (c >= 1 && c <= 3) {
            const Data::SavePlayer* rec = d->GetSavePlayer(RoleType::T_Tank, 5);
            if (rec && rec->level == 0) {
                PanelTryUseRole::OpenPanel(RoleType::T_Tank, 5, false, false, nullptr, false);
                return;
            }
        }
    }
    if (hud) hud->setStartTaskAni();
}

bool Player::CheckCanTransComb() {
    using S = StateEnum;
    if (SkillBlocked() || IsDisControl) return false;
    // Combining is refused while a hit reaction or an attack sequence is running, since the jump
    // would leave that state's effects and locks unfinished.
    switch (curStateType) {
    case S::Dead:
    case S::SpecialHurt:
    case S::HardHurt:
    case S::Skill:
    case S::Stun:
    case S::SpecialAttack:
    case S::SkillPre:
    case S::SkillEnd:
        return false;
    default:
        break;
    }
    Data* d = Data::self;
    return !(d && (d->isGameWin || d->isGameOver));
}

void Player::SetTransJump(bool beJump) {
    Transform* body = MyTFBody.get();
    if (!body) return;
    if (beJump) {
        // The skill goal fields are reused, which works because a tank is not in a skill while it
        // jumps. The body rises, tilts by 30 degrees and turns to the side matching its facing.
        skillGoalPosV3 = Vector3(0.f, transJumpHight, 0.f);
        skillGoalRotateV3 = Vector3(30.f, isLookRight ? 90.f : -90.f, 0.f);
        Tweens::MoveLocal(*body, skillGoalPosV3, transJumpTime).SetDelay(transJumpDelay);
        Tweens::RotateLocal(*body, skillGoalRotateV3, transJumpTime).SetDelay(transJumpDelay);
    } else {
        Tweens::MoveLocal(*body, Vector3::zero(), 0.05f);
        Ref<Transform> b(body);
        Tweens::RotateLocal(*body, Vector3::zero(), 0.05f).OnComplete([b] {
            if (Transform* t = b.get()) Tweens::Kill(t);
        });
    }
}

void Player::SetDisappear() {
    IsDisControl = true;
    // The object itself stays active; this flag stops Update and makes SetReceiveAttack ignore
    // hits.
    beDisappear = true;
    Show(MyTFBody, false);
    if (CapsuleCollider* c = thisCapsuleCollider.get()) c->SetEnabled(false);
    // Gravity goes off along with the colliders, otherwise the root would fall through the ground
    // while hidden.
    if (Rigidbody* rb = thisRigidbody.get()) rb->useGravity = false;
    if (BoxCollider* b = thisBoxCollider.get()) b->SetEnabled(false);
    SetHpBarScale(0.f);
    AutoAttackEnemy = nullptr;
    Show(shadowTF, false);
}

void Player::SetAppear() {
    IsDisControl = false;
    beDisappear = false;
    if (Transform* body = MyTFBody.get()) {
        body->SetLocalPosition(Vector3::zero());
        body->SetLocalEulerAngles(Vector3::zero());
    }
    Show(MyTFBody, true);
    if (CapsuleCollider* c = thisCapsuleCollider.get()) c->SetEnabled(true);
    // Sets the state directly, because SetState refuses every request made in TransStay.
    SetAnimParam(StateEnum::Move);
    SetState(StateEnum::Move);
    SetHpInit();
    Show(shadowTF, true);
    SetHpBarScale(1.f);
    if (CameraMgr::self) CameraMgr::self->SetFollowTarget(&transform());
    if (Rigidbody* rb = thisRigidbody.get()) rb->useGravity = true;
    if (BoxCollider* b = thisBoxCollider.get()) b->SetEnabled(true);
}

void Player::SetStartTransform() {
    // The timers and one-shot flags start over, so the hover and each timed effect can happen
    // again. The lock is released by CheckPaQi at the end of the show.
    curSkyStayTime = 0.f;
    beStartTransform = true;
    IsDisControl = true;
    SetState(StateEnum::PaQi);
    curTransformAniTime = 0.f;
    beTransformAniUp = false;
    beShowTransformEffect = false;
    beShowStartAni = false;
    beDownGroundAni = false;
}

void Player::UpdateTransformTimeline() {
    if (!bePlayerCombination || !beStartTransform) return;
    // One clock drives three independent steps. Each has its own start time and flag, so their
    // order follows the configured times and not the order of the code.
    curTransformAniTime += Tool::deltaTime;
    Data* d = Data::self;
    Pool* pool = d ? d->objectPool.get() : nullptr;
    const Vector3 body = MyTFBody ? MyTFBody->position() : transform().position();
    if (!beDownGroundAni && curTransformAniTime > startTransformAni.downGroundAniTM) {
        // The flag is set even if there is no pool or prefab, so a missing effect is skipped and
        // not retried on every frame.
        beDownGroundAni = true;
        if (pool && startTransformAni.downGroundAni) pool->SetSpawn(startTransformAni.downGroundAni, body);
    }
    if (!beShowStartAni && curTransformAniTime > startTransformAni.startTransformAniTM) {
        beShowStartAni = true;
        if (pool && startTransformAni.startTransformAni)
            pool->SetSpawn(startTransformAni.startTransformAni, body + Vector3(0.f, 15.f, 0.f));
    }
    if (!beShowTransformEffect && curTransformAniTime > startTransformAni.transformAniTime) {
        beShowTransformEffect = true;
        // This effect is a part of the tank that is switched on, not a spawned copy; Awake keeps
        // it hidden until now.
        Show(startTransformAni.transformAni, true);
    }
}
