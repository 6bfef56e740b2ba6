/*
 * Drives a path-following flying enemy. UpdateLogic picks idle or move from whether the position
 * changed, ends timed animations by their progress, and checks whether the enemy should leave.
 * Damage and touching the player both end in SetDead, which spawns the effects and switches the
 * object off. OnInit and OnDispose add it to and remove it from the sky enemy list in Data, and
 * SetAnimaParam is the common way to change state.
 */
#include "game/enemies/SpecialEnemy.h"

#include "engine/content/Prefab.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/FlyDialog.h"
#include "game/player/AddAnimaEffect.h"

#include <algorithm>
#include <climits>

using namespace eng;

int SpecialEnemy::ShowShoesAudioNum = 0;

void SpecialEnemy::OnInit() {
    SetAnimaParam(FlyEnemyState::T_Move);
    // Starts equal to the current position, so the first UpdateLogic compares against a real
    // place.
    lastPosition = transform().position();
    BeHasInCamera = false;
    if (Data::self) Data::self->curSkyEnemyBionts.emplace_back(this);
}

void SpecialEnemy::OnDispose() {
    // Empty references are swept out along with this enemy's own entry.
    if (Data::self)
        std::erase_if(Data::self->curSkyEnemyBionts, [this](const Ref<Biont>& b) { return !b || b.get() == this; });
}

void SpecialEnemy::SetAnimaParam(FlyEnemyState state) {
    const int i = static_cast<int>(state);
    // States count from 1 while the array counts from 0: T_Dead is 5 and reads stateNames[4],
    // "Dead". A value outside 1 to 6 gives an empty name instead of reading past the array.
    const std::string name = i >= 1 && i <= 6 ? stateNames[i - 1] : "";
    curStateName = name;
    if (Animator* anim = myAnimator.get()) {
        // These three are started directly by name from their first frame, with the integer set to
        // 0; the others only set the integer and leave the change to the animator.
        switch (state) {
        case FlyEnemyState::T_Idle:
        case FlyEnemyState::T_SpecialIdle:
        case FlyEnemyState::T_Dialog:
            anim->SetInteger(stateValue, 0);
            anim->Play(name, -1, 0.f);
            break;
        default:
            anim->SetInteger(stateValue, i);
            break;
        }
    }
    curEnemyState = state;
    ObjectBase::SetAnimaParam();
}

// The name test keeps progress of the previous animation from counting while the animator has not
// switched yet. normalizedTime grows by 1 per play, so a limit of 3 waits for three loops. The
// state must lie in 1 to 6, as the index is not checked here.
bool SpecialEnemy::StateDone(FlyEnemyState state, float limit) const {
    const int i = static_cast<int>(state);
    return curAnimatorStateInfo.IsName(stateNames[i - 1]) && curAnimatorStateInfo.normalizedTime >= limit;
}

void SpecialEnemy::UpdateLogic() {
    const Vector3 pos = transform().position();
    // An exact comparison: any movement at all since the last step counts as moving. Only T_Move
    // and T_Idle are swapped, so hurt, dialog and special idle run to their end.
    if (pos == lastPosition) {
        if (curEnemyState == FlyEnemyState::T_Move) SetAnimaParam(FlyEnemyState::T_Idle);
    } else if (curEnemyState == FlyEnemyState::T_Idle) {
        SetAnimaParam(FlyEnemyState::T_Move);
    }
    lastPosition = pos;

    // Read after the idle or move switch, so the checks below use one snapshot for this step.
    if (const Animator* anim = myAnimator.get()) curAnimatorStateInfo = anim->GetCurrentAnimatorStateInfo(0);
    switch (curEnemyState) {
    case FlyEnemyState::T_SpecialIdle:
        if (StateDone(curEnemyState, SpecialAnimaTime)) SetAnimaParam(FlyEnemyState::T_Move);
        break;
    case FlyEnemyState::T_Hurt:
    case FlyEnemyState::T_Dialog:
        if (StateDone(curEnemyState, 1.f)) SetAnimaParam(FlyEnemyState::T_Move);
        break;
    case FlyEnemyState::T_Dead:
        if (StateDone(curEnemyState, 1.f)) {
            gameObject().SetActive(false);
            return;
        }
        break;
    default:
        break;
    }

    // Forgets a bubble once it is hidden, so a pooled object that is shown again for someone else
    // is not taken for this enemy's own.
    if (GameObject* bubble = FlyDialogAni.get(); !bubble || !bubble->activeSelf()) FlyDialogAni = nullptr;

    if (!BeHasInCamera) {
        if (Tool::CheckIsOutOfCamera(&transform(), 0.f)) BeHasInCamera = true;
        return;
    }
    if (!Tool::CheckInCameraRect(&transform(), distanceCamera)) {
        SetDisappear();
        isDead = true;
    }
}

void SpecialEnemy::SetReceiveAttack(int attack, Vector3, bool, HurtType, float, HurtEffectType) {
    if (isDead) return;
    // UpdateHpNum takes a change, so a hit of 30 passes -30. INT_MIN has no positive counterpart
    // in an int, and negating it would overflow, hence INT_MAX.
    UpdateHpNum(attack == INT_MIN ? INT_MAX : -attack);
    // A special idle is not interrupted by a hit, though the health is still lost.
    if (curEnemyState != FlyEnemyState::T_SpecialIdle) SetAnimaParam(FlyEnemyState::T_Hurt);
    if (curHp <= 0) {
        isDead = true;
        // The object goes at once, before any death animation could drop the rewards.
        DeadAddRewardObj();
        SetDead();
    }
}

Biont* SpecialEnemy::TouchedPlayer(Collider& other) {
    GameObject& go = other.gameObject();
    // The tag is tested on the touching object itself, while the Biont may sit on it or on a
    // parent.
    if (!go.CompareTag("Player")) return nullptr;
    if (Biont* b = go.GetComponent<Biont>()) return b;
    return go.GetComponentInParent<Biont>();
}

void SpecialEnemy::OnTriggerEnter(Collider& other) {
    if (isDead) return;
    Biont* target = TouchedPlayer(other);
    if (!target) return;
    target->SetReceiveAttack(attackDamage, Vector3::zero(), false, HurtType::NON, 0.f, HurtEffectType::Normal);
    // Set before SetDead so that further touches and hits are ignored. Unlike death by damage,
    // this path does not call DeadAddRewardObj.
    isDead = true;
    SetDead();
}

void SpecialEnemy::SetDead() {
    SetAnimaParam(FlyEnemyState::T_Dead);
    AddDeadEff();
    // Switched off in the same call, so the death effects are spawned from the pool as objects of
    // their own.
    gameObject().SetActive(false);
    if (SoundEffectMgr::self && DeadAudioClip) SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
}

void SpecialEnemy::AddDeadEff() {
    const AddAnimaEffect* dead = DeadEffect.get();
    Pool* pool = Data::self ? Data::self->objectPool.get() : nullptr;
    if (!dead || !pool) return;
    for (const AnimaPointEffect& e : dead->pointEffects) {
        const Transform* at = e.effectPos.get();
        // An effect without an anchor uses the enemy's position: at (2, 5, 0) with disPos (0, 1,
        // 0) it appears at (2, 6, 0).
        const Vector3 p = (at ? at->position() : transform().position()) + e.disPos;
        if (e.effectObj) pool->SetSpawn(e.effectObj, p);
        if (SoundEffectMgr::self && e.effectAudioClip) SoundEffectMgr::self->SetPlayEffectAC(e.effectAudioClip);
    }
}

void SpecialEnemy::SetDialogAni() {
    // One bubble at a time: a new request is dropped while the last one is showing.
    if (GameObject* shown = FlyDialogAni.get(); shown && shown->activeSelf()) return;
    Pool* ui = Data::self ? Data::self->uiPool.get() : nullptr;
    if (!ui || !CommonObj::self || !CommonObj::self->FlyDialogObj) return;
    GameObject* bubble = ui->SetSpawn(CommonObj::self->FlyDialogObj, transform().position());
    if (!bubble) return;
    FlyDialogAni = bubble;
    if (FlyDialog* d = bubble->GetComponent<FlyDialog>()) d->SetDialog(dialogType, this);
}

void SpecialEnemy::Register(TypeBuilder<SpecialEnemy>& t) {
    // Only these two settings are bound; run-time state such as curEnemyState and lastPosition is
    // left out.
    t.base<ObjectBase>()
        .field("dialogType", &SpecialEnemy::dialogType)
        .field("DialogPosTF", &SpecialEnemy::DialogPosTF);
}
