/*
 * Runs the boss as a state machine: SetAnimaParam enters a state and applies its side effects, and
 * UpdateLogic polls the animator each frame to leave the state once its animation has played far
 * enough. OnInit has to come before SetBossFlyInSky, because it switches gravity on and control
 * off, which the phase start then overrides. The ground phase goes from rolling in through
 * transforming and provoking to the fight, then through a second provocation, gas and rising to
 * the escape; the sky phase moves in and alternates path movement with attacks. Damage cuts in
 * through SetReceiveAttack, which can force a hurt, provoking or dying state.
 */
#include "game/enemies/BossFly.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/BossFly_AttackControl.h"
#include "game/enemies/MovePathControl.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/PanelTeach.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/AddAnimaEffect.h"
#include "game/player/FollowC.h"
#include "game/player/FollowT.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

#include <algorithm>
#include <climits>

using namespace eng;

// Static because it passes between copies: OnDispose of a ground copy raises it and SetDead of a
// later sky copy spends it.
int BossFly::escapedRoomBossNum = 0;

namespace {

void Play(const AssetRef<AudioClip>& clip) {
    if (SoundEffectMgr::self && clip) SoundEffectMgr::self->SetPlayEffectAC(clip);
}

void Show(const Ref<GameObject>& obj, bool show) {
    if (GameObject* o = obj.get()) o->SetActive(show);
}

void PlaneStandby(bool standby) {
    if (FollowC::self) FollowC::self->setisstandby(standby);
}

void TankStandby(bool standby) {
    if (FollowT::self) FollowT::self->setisstandby(standby);
}

// Compares raw pointers, so a null argument would match an emptied reference; the callers pass
// this.
bool InList(const std::vector<Ref<Biont>>& list, const Biont* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<Biont>& r) { return r.get() == b; });
}

int Chapter() {
    return Data::self ? Data::self->selectChapterI : 0;
}

} // namespace

// States count from 1, so value 3 reads entry 2, "LandMove". A value out of range gets a static
// empty string, which keeps the returned reference valid.
const std::string& BossFly::NameOf(BossFlyState state) const {
    static const std::string none;
    const int i = static_cast<int>(state);
    return i >= 1 && i <= static_cast<int>(stateNames.size()) ? stateNames[static_cast<size_t>(i - 1)] : none;
}

// Tests the snapshot taken at the top of SetCheckAnimaState, not the live animator. The name check
// matters because the animator may still be in the previous animation after a state change; a time
// of 1 means one full pass.
bool BossFly::Played(const std::string& name, float t) const {
    return curAnimatorStateInfo.IsName(name) && curAnimatorStateInfo.normalizedTime >= t;
}

// Takes the amount as an argument because the end of the rise shows an empty gauge while curHp
// keeps its value.
void BossFly::ShowGauge(int hp) {
    if (GamePanel::self) GamePanel::self->showBossHp(hp, CurChapterBossHpOfOne, maxHp, ChapterBossEnum::Boss_Fly);
}

void BossFly::ResumePath() {
    if (MovePathControl* m = movePathControl.get()) m->SetStop(false);
}

void BossFly::OnInit() {
    BeFlyInSky = false;
    if (Rigidbody* rb = thisRigidbody.get()) rb->useGravity = true;
    // Hits are ignored until an entrance is over: the end of the first provocation lifts this on
    // the ground, and the arrival in view lifts it in the sky.
    BeInvincible = true;
    const ChapterMgr* cm = ChapterMgr::self;
    const int row = Chapter();
    // With no matching chapter row or an empty list, CurChapterBossHpOfOne keeps its earlier
    // value.
    if (cm && row >= 0 && row < static_cast<int>(cm->chaptersCtrl.size()) &&
        !cm->chaptersCtrl[static_cast<size_t>(row)].BossHpConfigues.empty())
        CurChapterBossHpOfOne = cm->chaptersCtrl[static_cast<size_t>(row)].BossHpConfigues.front().BossHpOfOne;
    HideArmAndLeg(true);
    // Turned back along z, so the forward steps of T_LandMove shrink the z gap that state
    // measures.
    transform().SetEulerAngles(Vector3(0.f, 180.f, 0.f));
    if (BossFly_AttackControl* c = AttackControl.get()) c->gameObject().SetActive(false);
    BeLandGasAgain = false;
    transform().SetLocalScale(Vector3::one());
    // Both kinds of copy enter the sky list here; a ground copy is added to the ground list as
    // well by SetBossFlyInSky. The check keeps a repeated init from adding a second entry.
    if (Data::self && !InList(Data::self->curSkyEnemyBionts, this)) Data::self->curSkyEnemyBionts.emplace_back(this);
    BeCanControl = false;
    isUseRobotPlane = false;
    IsTeachSkill = false;
    hurtDelayTime = 0.f;
    if (Animator* rig = bossEscapeCameraAni.get()) rig->gameObject().SetActive(false);
    bossEscapeCameraAni = nullptr;
    beProvacation = false;
    Show(gasAni, false);
    gasAni = nullptr;
    ShowGauge(curHp);
    Show(AttackBackThrowAni, false);
    attackProvotationAudioIndex = 0;
    myTFWidth = 5.f;
}

// Wheels are the opposite of the limbs: the rolling form shows wheels only, the transformed form
// arms and legs only.
void BossFly::HideArmAndLeg(bool hide) {
    for (const auto& a : ArmTFs)
        Show(a, !hide);
    for (const auto& l : LegTFs)
        Show(l, !hide);
    for (const auto& w : WheelTFs)
        Show(w, hide);
}

void BossFly::SetBossComeCameraAni(bool show) {
    Show(BossCamera, show);
    if (Data::self) Data::self->BeBossComeCamera = show;
}

// The ground phase starts at once and hands control to UpdateLogic in this call. The sky phase
// only prepares the copy here and leaves the start to FlyInAfterWarning.
void BossFly::SetBossFlyInSky(bool beInSky) {
    Data* d = Data::self;
    if (!beInSky) {
        if (d) {
            // A new ground fight: nothing is left over from an earlier one.
            escapedRoomBossNum = 0;
            // Not lowered when this copy goes away; the sky copy's SetDead subtracts it again by
            // way of escapedRoomBossNum.
            d->curAttackBossNum += 1.f;
            if (!InList(d->curGroundEnemyBionts, this)) d->curGroundEnemyBionts.emplace_back(this);
        }
        BeFlyInSky = false;
        // Without a player this is null, and T_LandMove then keeps rolling with no stopping point.
        targetMoveTF = Player::self ? &Player::self->transform() : nullptr;
        SetBossComeCameraAni(true);
        // The player is held from here until T_LandMove reaches its stopping distance and releases
        // control, the buttons and both standbys.
        if (Player::self) Player::self->IsDisControl = true;
        if (d) d->beBtnDisable = true;
        PlaneStandby(true);
        SetAnimaParam(BossFlyState::T_LandMove);
        BeCanControl = true;
        return;
    }
    // Keeps UpdateLogic idle during the warning, so no state is checked before T_FlyMoveIn has
    // been set.
    BeCanControl = false;
    if (d) d->beBtnDisable = true;
    BeFlyInSky = true;
    if (Rigidbody* rb = thisRigidbody.get()) rb->useGravity = false;
    // The path stays stopped through the warning; entering T_FlyMoveIn resumes it, as
    // SetAnimaParam does for states other than attacks and Happy.
    if (MovePathControl* m = movePathControl.get()) m->SetStop(true);
    if (FollowC::self) FollowC::self->SetFlyControl(false);
    HideArmAndLeg(false);
    if (GamePanel::self) GamePanel::self->SetFlyBossComeWarn();
    StartRoutine(FlyInAfterWarning());
}

Routine BossFly::FlyInAfterWarning() {
    co_await WaitSeconds{2.f};
    BeCanControl = true;
    if (SoundEffectMgr::self && SoundEffectMgr::self->M_BG_SkyBoss)
        SoundEffectMgr::self->SetPlayBgAC(SoundEffectMgr::self->M_BG_SkyBoss);
    SetAnimaParam(BossFlyState::T_FlyMoveIn);
}

// The order matters: the request is checked and possibly swapped, the entry effects run while
// curEnemyState still holds the old state, and only then are the animator, the stored state, the
// path, the attack control and the face updated.
void BossFly::SetAnimaParam(BossFlyState state) {
    int n = static_cast<int>(state);
    if (n < 1 || n > static_cast<int>(stateNames.size())) {
        Log::Debug("BossFly的动画状态不对，请检查，动画中没有", n);
        return;
    }
    // While the fly skill is being taught, an attack request becomes the matching Happy state, so
    // the attack control is not started. The number is recomputed because the animator gets n, not
    // state.
    if (GamePanel::self && GamePanel::self->beTeachFlySkill) {
        if (state == BossFlyState::T_Attack1) state = BossFlyState::T_Happy1;
        if (state == BossFlyState::T_Attack2) state = BossFlyState::T_Happy2;
        n = static_cast<int>(state);
    }
    // Dying goes one way: once in T_DeadReady only T_Dead is accepted, so a late path point or
    // attack step cannot bring the boss back into the fight.
    if (curEnemyState == BossFlyState::T_DeadReady && state != BossFlyState::T_Dead) return;

    BossFly_AttackControl* control = AttackControl.get();
    Animator* anim = myAnimator.get();
    switch (state) {
    case BossFlyState::T_LandTransform:
        Play(TransformAudioClip);
        HideArmAndLeg(false);
        break;
    case BossFlyState::T_LandGas:
        if (AddAnimaEffect* g = GasEffect.get()) g->SetAddAnima(anim, "LandGas");
        beLandGasSound = false;
        break;
    case BossFlyState::T_LandSky:
        curMoveToSkyTime = 0.f;
        break;
    case BossFlyState::T_Escape:
        // Works because curEnemyState is written further down: a repeated request finds T_Escape
        // already stored and does not restart the sound.
        if (curEnemyState != BossFlyState::T_Escape) Play(EscapeAudioClip);
        break;
    case BossFlyState::T_SkyMove:
        BeInvincible = false;
        break;
    case BossFlyState::T_Attack1:
        if (control) control->SetAttackControl(0);
        break;
    case BossFlyState::T_Attack2:
        if (AddAnimaEffect* g = GasEffect.get()) g->SetAddAnima(anim, "Attack2Start");
        if (control) control->SetAttackControl(1);
        break;
    case BossFlyState::T_Happy1:
    case BossFlyState::T_Happy2:
        // Counts both Happy states together and runs on past 3, so the clip plays on the third one
        // and not again until OnInit clears the count.
        ++attackProvotationAudioIndex;
        if (attackProvotationAudioIndex == 3) Play(AttackProvocationAudioClip2);
        break;
    case BossFlyState::T_LandIdle:
    case BossFlyState::T_LandMove:
    case BossFlyState::T_Provocation:
    case BossFlyState::T_SkyIdle:
    case BossFlyState::T_Hurt:
    case BossFlyState::T_Dead:
        // Entering any of these states drops a pending taunt sound, including T_Provocation
        // itself; a caller that wants the sound must set the flag after this call.
        beProvacation = false;
        break;
    default:
        break;
    }
    if (anim) anim->SetInteger(stateValue, n);

    curEnemyState = state;
    curStateName = NameOf(state);
    // Attacks keep their control running and leave the path as it is. Happy states also leave the
    // path alone, since an attack normally follows at the same spot, but they switch the control
    // off with -1 like the remaining states.
    if (state != BossFlyState::T_Attack1 && state != BossFlyState::T_Attack2) {
        if (state != BossFlyState::T_Happy1 && state != BossFlyState::T_Happy2) ResumePath();
        if (control) control->SetAttackControl(-1);
    }
    SetFace(state);
    ObjectBase::SetAnimaParam();
}

// States without a case show Nomal.
void BossFly::SetFace(BossFlyState state) {
    FaceType face = FaceType::Nomal;
    switch (state) {
    case BossFlyState::T_Provocation:
        face = FaceType::Provocation;
        break;
    case BossFlyState::T_LandGas:
        face = FaceType::Deformation1;
        break;
    case BossFlyState::T_SkyIdle:
        face = FaceType::Idle;
        break;
    case BossFlyState::T_SkyGas:
        face = FaceType::Deformation2;
        break;
    case BossFlyState::T_Attack1:
    case BossFlyState::T_Attack2:
        face = FaceType::Attack;
        break;
    case BossFlyState::T_Hurt:
        face = FaceType::Hurt;
        break;
    case BossFlyState::T_Dead:
    case BossFlyState::T_DeadReady:
        face = FaceType::DeadReady;
        break;
    default:
        break;
    }
    const size_t i = static_cast<size_t>(face);
    Renderer* r = faceRenderer.get();
    // A face beyond the end of FaceTextures leaves the current texture in place.
    if (r && i < FaceTextures.size()) r->material().SetMainTexture(FaceTextures[i]);
}

void BossFly::UpdateLogic() {
    if (!BeCanControl) return;
    // Runs on below zero without harm, as SetReceiveAttack only asks whether it is at or under
    // zero.
    hurtDelayTime -= Tool::deltaTime;
    SetCheckAnimaState();
    // The check above can end the escape and switch this object off, in which case the gas effect
    // must not be advanced any more.
    if (!isActiveAndEnabled()) return;
    if (AddAnimaEffect* g = GasEffect.get(); g && g->gameObject().activeSelf()) g->UpdateAnima();
}

void BossFly::SetCheckAnimaState() {
    // One snapshot serves the whole pass, so the tests in a case agree with each other. A state
    // entered during this pass is judged on the next frame.
    if (const Animator* anim = myAnimator.get()) curAnimatorStateInfo = anim->GetCurrentAnimatorStateInfo(0);
    const float dt = Tool::deltaTime;
    Data* d = Data::self;
    switch (curEnemyState) {
    case BossFlyState::T_LandMove: {
        // A time of 0 tests the name alone, holding the boss still until the animator has really
        // reached the rolling animation.
        if (!Played("LandMove", 0.f)) break;
        CameraMgr* cam = CameraMgr::self;
        const Transform* target = targetMoveTF.get();
        const float area = cam ? cam->TheCameraZArea : 0.f;
        // With bossEndPosOfView 0.5 and a camera area of 40, the boss rolls until it is 20 units
        // ahead of the target. Without a camera the area is 0 and it rolls up to the target's own
        // z.
        if (!target || transform().position().z - target->position().z > bossEndPosOfView * area) {
            transform().SetPosition(transform().position() + transform().forward() * (MoveSpeed * dt));
            break;
        }
        SetAnimaParam(BossFlyState::T_LandIdle);
        SetBossComeCameraAni(false);
        if (Player::self) Player::self->IsDisControl = false;
        PlaneStandby(false);
        TankStandby(false);
        if (d) {
            d->beBtnDisable = false;
            d->bePlayerShieldStartTime = true;
        }
        if (cam) {
            const Vector3 p = transform().position();
            // The two positions lie one camera area apart: with the boss at z 100 and an area of
            // 40 they are at 75 and 115.
            cam->SetDoor(false, p + Vector3(0.f, 0.f, 15.f - cam->TheCameraZArea), p + Vector3(0.f, 0.f, 15.f));
        }
        // Replaces the T_LandIdle set above within the same frame, so the next check already finds
        // T_LandTransform.
        SetAnimaParam(BossFlyState::T_LandTransform);
        break;
    }
    case BossFlyState::T_LandTransform:
        if (Played("LandTransform", 1.f)) SetAnimaParam(BossFlyState::T_Provocation);
        break;
    case BossFlyState::T_Provocation:
        if (!Played("Provocation", 0.f)) break;
        // The flag is raised by the hit that ends the ground fight, so the first provocation stays
        // without this sound. Clearing it here makes the sound play once, a tenth of the way in.
        if (beProvacation && Played("Provocation", 0.1f)) {
            beProvacation = false;
            Play(ProvocationAudioClip);
        }
        if (!Played("Provocation", 1.f)) break;
        // The same animation serves twice. The first time it opens the fight and makes the boss
        // vulnerable; the second time it locks the player and leads on to the take-off.
        if (!BeLandGasAgain) {
            PlaneStandby(false);
            if (d) d->beBtnDisable = false;
            BeInvincible = false;
            BeLandGasAgain = true;
            SetAnimaParam(BossFlyState::T_LandIdle);
        } else {
            if (d) d->beBtnDisable = true;
            BeInvincible = true;
            if (Player::self) Player::self->IsDisControl = true;
            SetAnimaParam(BossFlyState::T_LandGas);
        }
        break;
    case BossFlyState::T_LandGas:
        // The sound and the exit are separate branches, so even a frame that jumps from 0.5 past 1
        // plays the gas sound first and leaves on the following frame.
        if (!beLandGasSound && Played("LandGas", 0.6f)) {
            beLandGasSound = true;
            Play(GasAudioClip);
        } else if (beLandGasSound && Played("LandGas", 1.f)) {
            Play(ToSkyAudioClip);
            SetAnimaParam(BossFlyState::T_LandSky);
            // Gravity would otherwise pull against the scripted rise of T_LandSky.
            if (Rigidbody* rb = thisRigidbody.get()) rb->useGravity = false;
            if (Player::self) Player::self->IsDisControl = true;
            TankStandby(true);
        }
        break;
    case BossFlyState::T_LandSky: {
        // At the defaults, 8 units per second for 2 seconds, the boss rises about 16 units. The
        // frame that reaches the limit does not move it but runs the handover below.
        curMoveToSkyTime += dt;
        if (curMoveToSkyTime < MoveToSkyTime) {
            transform().Translate(MoveToSkySpeedV3 * dt, Space::Self);
            break;
        }
        // The fly section is started here only if no story dialog opened.
        if (!PanelStoryDialog::OpenPanel(Chapter(), DialogPath::Path_FlySky) && ChapterMgr::self)
            ChapterMgr::self->ShowFlyShootModel();
        PlaneStandby(false);
        SetAnimaParam(BossFlyState::T_SkyIdle);
        if (const FlyShootModel* fly = FlyShootModel::self) {
            const CapsuleCollider* cap = GetCapsuleCollider();
            const float h = cap ? cap->height : 0.f;
            const float r = cap ? cap->radius : 0.f;
            const float x = fly->targetPos ? fly->targetPos->position().x : transform().position().x;
            // Centres the body in the fly camera's height and keeps it one diameter inside the far
            // edge. With limit Y 10, area 20 and height 6, y is 10 + 10 - 3 = 17; with limit Z 50,
            // area 40 and radius 3, z is 50 + 40 - 6 = 84.
            transform().SetPosition(Vector3(x, fly->cameraLimitY + fly->cameraYArea * 0.5f - h * 0.5f,
                                            fly->cameraLimitZ + fly->cameraZArea - 2.f * r));
        }
        // Half a turn from the ground facing, so the forward steps of T_Escape carry the boss away
        // from where it had been looking.
        transform().SetEulerAngles(Vector3::zero());
        ShowGauge(0);
        break;
    }
    case BossFlyState::T_SkyIdle:
        if (FlyShootModel::self && FlyShootModel::self->BeInFlyShootModelOver) SetAnimaParam(BossFlyState::T_SkyGas);
        break;
    case BossFlyState::T_Escape: {
        Animator* rig = bossEscapeCameraAni.get();
        // The escape is timed by the camera rig's animation, not the boss's own, so nothing moves
        // until the rig exists and is active.
        if (!rig || !rig->gameObject().activeInHierarchy()) break;
        const float r = rig->GetCurrentAnimatorStateInfo(0).normalizedTime;
        if (r < 0.2f) break;
        // The boss flies during the middle 60 percent of the rig's animation. If that lasts 5
        // seconds, this covers 3 seconds, or about 90 units; it then holds still until the end.
        if (r < 0.8f) {
            transform().SetPosition(transform().position() + transform().forward() * (30.f * dt));
            break;
        }
        if (r < 1.f) break;
        // If the movement tutorial opens, the plane's entrance and the fly panel are not started
        // here; the tutorial camera is shown instead.
        if (!PanelTeach::OpenPanel(TeachEnum::Teach_FlyModelMove, nullptr, Chapter())) {
            if (FollowC* plane = FollowC::self) {
                plane->ShowFlyComeInAni();
                plane->SetState(FollowC::StateEnum::FlyShoot_Ready);
            }
            if (GamePanel::self) {
                GamePanel::self->SetFlyPanel(true);
                GamePanel::self->SetFlyStart();
            }
        } else if (FlyShootModel::self) {
            Show(FlyShootModel::self->TeachCamera, true);
        }
        SetShowEscapeEffect(false);
        rig->gameObject().SetActive(false);
        bossEscapeCameraAni = nullptr;
        // Comes last, after the rig is released and the effect hidden, because it ends this copy's
        // updates.
        gameObject().SetActive(false);
        break;
    }
    case BossFlyState::T_Attack1:
    case BossFlyState::T_Attack2:
        if (Played(NameOf(curEnemyState), 1.f)) SetAnimaParam(BossFlyState::T_SkyMove);
        break;
    case BossFlyState::T_Happy1:
    case BossFlyState::T_Happy2:
        if (!Played(NameOf(curEnemyState), 1.f)) break;
        // During the skill tutorial an attack request would be turned straight back into Happy by
        // SetAnimaParam, and the boss would never leave the pair; going to T_SkyMove breaks that
        // circle.
        if (GamePanel::self && GamePanel::self->beTeachFlySkill)
            SetAnimaParam(BossFlyState::T_SkyMove);
        else
            SetAnimaParam(curEnemyState == BossFlyState::T_Happy1 ? BossFlyState::T_Attack1 : BossFlyState::T_Attack2);
        break;
    case BossFlyState::T_Hurt:
        // One hurt animation serves both phases, and BeFlyInSky tells which resting state to
        // return to.
        if (Played("Hurt", 1.f)) SetAnimaParam(BeFlyInSky ? BossFlyState::T_SkyMove : BossFlyState::T_LandIdle);
        break;
    case BossFlyState::T_FlyMoveIn:
        // The player regains control and the boss becomes vulnerable only once it is in the
        // picture, so it can't be hit while still flying in.
        if (!Tool::CheckInCamera(&transform(), distanceCamera)) break;
        PlaneStandby(false);
        if (d) d->beBtnDisable = false;
        BeInvincible = false;
        SetAnimaParam(BossFlyState::T_SkyMove);
        ResumePath();
        if (FollowC::self) FollowC::self->SetFlyControl(true);
        PanelStoryDialog::OpenPanel(Chapter(), DialogPath::Path_OrvaneAppear);
        break;
    default:
        break;
    }
}

void BossFly::SetShowEscapeEffect(bool show) {
    if (FlyShootModel::self) Show(FlyShootModel::self->BrackGroundCamera, show);
    Transform* holder = EscapeEffectTF.get();
    if (!holder) return;
    // Spawned under the holder the first time only; while the holder has a child, later calls just
    // switch it on or off.
    if (show && holder->childCount() == 0 && EscapeEffectAni) {
        if (Pool* pool = Data::self ? Data::self->objectPool.get() : nullptr)
            pool->SetSpawn(EscapeEffectAni, holder->position(), Quaternion::identity(), holder);
    }
    holder->gameObject().SetActive(show);
}

// Health is reduced first, then the outcomes are tried in order: the end of the ground phase,
// which returns early, then the hurt animation, then death. In the sky the tutorial checks follow.
void BossFly::SetReceiveAttack(int attack, Vector3, bool, HurtType, float, HurtEffectType) {
    if (isDead || BeInvincible) return;
    // Negating INT_MIN overflows an int, so that one value is replaced by INT_MAX, the nearest
    // that fits.
    UpdateHpNum(attack == INT_MIN ? INT_MAX : -attack);
    ShowGauge(curHp);
    Data* d = Data::self;
    const float fraction = maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.f;
    // Strictly below the limit: with 1000 health and 0.5, 500 fights on and 499 ends the phase.
    // The early return also covers a hit that takes all the health, so with a positive limit the
    // ground copy goes on to take off instead of dying.
    if (!BeFlyInSky && fraction < MoveToSkyOnHp) {
        // Without this, further hits during the provocation would enter this branch again and
        // restart it.
        BeInvincible = true;
        if (d) d->beBtnDisable = true;
        PlaneStandby(true);
        PanelStoryDialog::OpenPanel(Chapter(), DialogPath::Path_OrvaneProvocation);
        SetAnimaParam(BossFlyState::T_Provocation);
        if (FollowC::self) FollowC::self->EtoSetState(FollowC::StateEnum::Stand);
        // Has to follow SetAnimaParam, which clears the flag on entering T_Provocation.
        beProvacation = true;
        return;
    }
    if (hurtDelayTime <= 0.f) {
        // Attacks, Happy and a running hurt animation are not interrupted, and the delay is not
        // spent on such a hit, so the next hit outside them can still cause a flinch.
        switch (curEnemyState) {
        case BossFlyState::T_Attack1:
        case BossFlyState::T_Attack2:
        case BossFlyState::T_Happy1:
        case BossFlyState::T_Happy2:
        case BossFlyState::T_Hurt:
            break;
        default:
            hurtDelayTime = HurtAniDelayTime;
            SetAnimaParam(BossFlyState::T_Hurt);
            Play(HurtAudioClip);
            break;
        }
    }
    if (curHp <= 0) {
        isDead = true;
        // Comes after the hurt step on purpose: T_DeadReady may replace a T_Hurt from the same
        // hit, whereas the reverse would be refused.
        SetAnimaParam(BossFlyState::T_DeadReady);
        AdjustDeadPos();
        if (d) d->beBtnDisable = true;
        if (FollowC* plane = FollowC::self) {
            Show(plane->flyShoot, false);
            plane->SetState(FollowC::StateEnum::FlyShoot_Idle);
        }
    }
    if (BeFlyInSky) SetTeach();
}

// Applies in one game mode and in chapter 4 only. Each panel opens at most once per copy, as
// OnInit clears both flags; a single hit from 90 to 40 percent health passes both default limits
// and can open the two in one call.
void BossFly::SetTeach() {
    const Data* d = Data::self;
    if (!d || d->curGameMode != GameMode::普通模式 || !GamePanel::self || d->selectChapterI != 4) return;
    const float fraction = maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.f;
    if (d->curFollowCI != 4 && fraction <= tryRoleHpPercent && !isUseRobotPlane) {
        PanelTryUseRole::OpenPanel(RoleType::T_Plane, 4, false, false, nullptr, false);
        isUseRobotPlane = true;
    }
    if (fraction <= teachSkillHpPercent && !IsTeachSkill) {
        const auto& btns = GamePanel::self->playerSkillBtn;
        // Points at the third skill button, or at nothing when the list is shorter or the entry is
        // unset.
        Transform* btn = btns.size() > 2 && btns[2] ? &btns[2]->transform() : nullptr;
        PanelTeach::OpenPanel(TeachEnum::Teach_FlyModelSkill, btn, d->selectChapterI);
        IsTeachSkill = true;
    }
}

void BossFly::AdjustDeadPos() {
    const CapsuleCollider* cap = GetCapsuleCollider();
    const float centreY = cap ? cap->center.y : 0.f;
    const auto c = Tool::GetCorners(Camera::main(), distanceCamera);
    const float top = c[0].y;
    const float bottom = c[2].y;
    const Vector3 p = transform().position();
    // Aims the collider's centre 8 units under the middle of the view. With top 30, bottom 10 and
    // a centre offset of 3, the target height is 10 + 10 - 3 - 8 = 9, reached in one second.
    Tweens::Move(transform(), Vector3(p.x, bottom + (top - bottom) * 0.5f - centreY - 8.f, p.z), 1.f);
}

void BossFly::SetDead() {
    Data* d = Data::self;
    if (d) d->beBtnDisable = true;
    // Must precede the death effect below, which is started with curStateName and so needs the new
    // state's name.
    SetAnimaParam(BossFlyState::T_Dead);
    Transform& t = transform();
    Tweens::Scale(t, 0.1f, DeadMoveTime);
    // Loops without end, one full turn every 0.2 seconds; OnDispose kills it along with the other
    // tweens on this transform.
    Tweens::Rotate(t, Vector3(360.f, 0.f, 0.f), 0.2f, RotateMode::FastBeyond360).SetLoops(-1);
    Ref<GameObject> me = &gameObject();
    // Shares its duration with the shrinking, so the object is switched off as it reaches a tenth
    // of its size. The callback holds a Ref because the object may be gone by then.
    Tweens::Move(t, t.position() + DeadMoveDistance, DeadMoveTime).OnComplete([me] {
        if (GameObject* go = me.get()) go->SetActive(false);
    });
    if (AddAnimaEffect* e = DeadEffect.get()) e->SetAddAnima(myAnimator.get(), curStateName);
    Play(DeadAudioClip);
    // The ground fight this boss escaped from is over with it: its room may open again.
    // A count left from a level that was abandoned (and reset with it) never goes below zero here.
    if (d && escapedRoomBossNum > 0) {
        d->curAttackBossNum = std::max(0.f, d->curAttackBossNum - static_cast<float>(escapedRoomBossNum));
        escapedRoomBossNum = 0;
    }
    CheckAllEnemyDead();
}

void BossFly::CheckAllEnemyDead() {
    Data* d = Data::self;
    if (!d) return;
    // Over a copy: each special enemy's death takes it out of the live list.
    const std::vector<Ref<Biont>> live = d->curSkyEnemyBionts;
    for (const Ref<Biont>& ref : live) {
        Biont* b = ref.get();
        // Leaving out this boss keeps SetDead from calling itself again; emptied references, the
        // already dead and those marked BeTrackered are passed over too.
        if (!b || b == this || b->isDead || b->BeTrackered) continue;
        if (auto* ob = dynamic_cast<ObjectBase*>(b)) ob->SetDead();
    }
}

// Moves the hit onto the body: y is held between the capsule's lower end and its upper end plus
// one radius. For a centre at 10, height 8 and radius 2 that is 6 to 16, so a hit at 20 becomes
// 16. The z comes from the body, half a radius in front of its centre, whatever the hit's own z
// was.
Vector3 BossFly::GetDamagePosition(Vector3 p) {
    const CapsuleCollider* cap = GetCapsuleCollider();
    const float h = cap ? cap->height : 0.f;
    const float r = cap ? cap->radius : 0.f;
    const Vector3 c = bodyCenterV3;
    const float y = std::max(std::min(p.y, c.y + h * 0.5f + r), c.y - h * 0.5f);
    return Vector3(p.x + 5.f, y, c.z - r * 0.5f);
}

void BossFly::OnDispose() {
    BeFlyInSky = false;
    Data* d = Data::self;
    // Membership in the ground list is what identifies a ground copy here, since BeFlyInSky has
    // just been cleared. It must be tested before the erase, and a second call finds no entry and
    // counts nothing.
    if (d && InList(d->curGroundEnemyBionts, this)) {
        std::erase_if(d->curGroundEnemyBionts, [this](const Ref<Biont>& b) { return !b || b.get() == this; });
        // The escaped ground copy keeps its room closed through the fly section (the section ends the level);
        // the sky copy's death opens it again.
        ++escapedRoomBossNum;
    }
    // Stops the endless death spin and any move still running, so they can't act on the transform
    // after this copy is finished with.
    Tweens::Kill(&transform());
    if (d) std::erase_if(d->curSkyEnemyBionts, [this](const Ref<Biont>& b) { return !b || b.get() == this; });
}

void BossFly::Register(TypeBuilder<BossFly>& t) {
    using B = BossFly;
    // Covers the tunable values and references; running state such as curEnemyState, the timers
    // and the one-time flags is left out.
    t.base<ObjectBase>()
        .field("stateNames", &B::stateNames)
        .field("BossCamera", &B::BossCamera)
        .field("bossEndPosOfView", &B::bossEndPosOfView)
        .field("MoveSpeed", &B::MoveSpeed)
        .field("MoveToSkySpeedV3", &B::MoveToSkySpeedV3)
        .field("MoveToSkyTime", &B::MoveToSkyTime)
        .field("MoveToSkyOnHp", &B::MoveToSkyOnHp)
        .field("AttackControl", &B::AttackControl)
        .field("HurtAniDelayTime", &B::HurtAniDelayTime)
        .field("SkyGasAniObj", &B::SkyGasAniObj)
        .field("SkyGasAniPos", &B::SkyGasAniPos)
        .field("GasAniLoops", &B::GasAniLoops)
        .field("bossEscapeCamera", &B::bossEscapeCamera)
        .field("ArmTFs", &B::ArmTFs)
        .field("LegTFs", &B::LegTFs)
        .field("WheelTFs", &B::WheelTFs)
        .field("TransformAudioClip", &B::TransformAudioClip)
        .field("ProvocationAudioClip", &B::ProvocationAudioClip)
        .field("AttackProvocationAudioClip", &B::AttackProvocationAudioClip)
        .field("AttackProvocationAudioClip2", &B::AttackProvocationAudioClip2)
        .field("GasAudioClip", &B::GasAudioClip)
        .field("EscapeAudioClip", &B::EscapeAudioClip)
        .field("ToSkyAudioClip", &B::ToSkyAudioClip)
        .field("faceRenderer", &B::faceRenderer)
        .field("FaceTextures", &B::FaceTextures)
        .field("GasEffect", &B::GasEffect)
        .field("DeadReadyLoops", &B::DeadReadyLoops)
        .field("DeadMoveDistance", &B::DeadMoveDistance)
        .field("DeadMoveTime", &B::DeadMoveTime)
        .field("EscapeEffectTF", &B::EscapeEffectTF)
        .field("EscapeEffectAni", &B::EscapeEffectAni)
        .field("AttackBackThrowAni", &B::AttackBackThrowAni)
        .field("shootTargetPoint", &B::shootTargetPoint)
        .field("tryRoleHpPercent", &B::tryRoleHpPercent)
        .field("teachSkillHpPercent", &B::teachSkillHpPercent);
}
