/*
 * Runs a throw sequence as a small state machine driven by the boss animator's progress. SetStart
 * plays the opening animation; each UpdateAnima then stores the newest animator info and either
 * waits for an opening or closing animation or lets UpdateThrow work on the current entry of
 * ThrowCons. curThrowI selects the step and curThrowEnemyI the next enemy in it, and both must be
 * reset by SetStart before a sequence is stepped. The last step leads through Finish back to the
 * boss's T_SkyMove state.
 */
#include "game/enemies/BossFly_AttackThrow.h"

#include "engine/animation/Animator.h"
#include "engine/content/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/BossFly_AttackControl.h"
#include "game/enemies/MovePathControl.h"

using namespace eng;

void BossFly_AttackThrow::SetStart(BossFly* boss, BossFly_AttackControl* control) {
    curThrowI = 0;
    curThrowEnemyI = 0;
    bossTarget = boss;
    myAnimator = boss ? boss->GetAnimator() : nullptr;
    attackControl = control;
    animaInfo = AnimatorStateInfo{};
    SetAnimaParam(BeThrowBack ? ThrowState::ThrowStart2 : ThrowState::ThrowStart1);
}

void BossFly_AttackThrow::SetAnimaParam(ThrowState state) {
    curThrowState = state;
    const int i = static_cast<int>(state);
    // aniName has no entry for ThrowNull, so the index is one lower than the state: ThrowRight is
    // 3 and takes entry 2, "AttackRight". ThrowNull gives an empty name and plays nothing.
    curThrowName = i >= 1 && i <= static_cast<int>(aniName.size()) ? aniName[static_cast<size_t>(i - 1)] : "";
    if (Animator* anim = myAnimator.get(); anim && !curThrowName.empty()) anim->Play(curThrowName, -1, 0.f);
    GameObject* backAni = throwBackAni.get();
    // The back effect is shown only during "AttackBack"; entering any other animation hides it
    // again.
    if (curThrowName == "AttackBack") {
        if (backAni) backAni->SetActive(true);
        if (const BossFly* boss = bossTarget.get(); boss && SoundEffectMgr::self && boss->GasAudioClip)
            SoundEffectMgr::self->SetPlayEffectAC(boss->GasAudioClip);
    } else if (backAni) {
        backAni->SetActive(false);
    }
}

bool BossFly_AttackThrow::Played(float t) const {
    // The name check rejects info that still describes the previous animation, whose time could
    // already be past t.
    return animaInfo.IsName(curThrowName) && animaInfo.normalizedTime >= t;
}

void BossFly_AttackThrow::Finish() {
    if (BeThrowBack) {
        SetAnimaParam(ThrowState::ThrowEnd);
    } else if (BossFly* boss = bossTarget.get()) {
        boss->SetAnimaParam(BossFlyState::T_SkyMove);
    }
}

void BossFly_AttackThrow::UpdateAnima(Animator&, const AnimatorStateInfo& info) {
    animaInfo = info;
    switch (curThrowState) {
    case ThrowState::ThrowStart1:
    case ThrowState::ThrowStart2:
        if (!Played(1.f)) return;
        // The opening animation is not an entry of ThrowCons, so step 0 begins only here. An empty
        // list goes straight to Finish.
        if (curThrowI >= 0 && curThrowI < static_cast<int>(ThrowCons.size()))
            SetAnimaParam(ThrowCons[static_cast<size_t>(curThrowI)].throwState);
        else
            Finish();
        return;
    case ThrowState::ThrowEnd:
        if (Played(1.f))
            if (BossFly* boss = bossTarget.get()) boss->SetAnimaParam(BossFlyState::T_SkyMove);
        return;
    default:
        UpdateThrow();
        return;
    }
}

void BossFly_AttackThrow::UpdateThrow() {
    if (curThrowI < 0 || curThrowI >= static_cast<int>(ThrowCons.size())) return;
    // The wait runs down only during steps, not during the opening and closing animations.
    throwDelayTime -= Tool::deltaTime;
    const AttackThrow& step = ThrowCons[static_cast<size_t>(curThrowI)];
    // Releases come before the end check, so a slow frame that jumps from 0.4 to 1.1 of a hand
    // throw still lets its enemies go. The loop empties a hand step in one frame; in a back throw
    // it stops as soon as a positive wait has been set.
    while (curThrowEnemyI < static_cast<int>(step.ThrowEnemys.size()) && CheckThrowEnemy()) {
        AddThrowEnemy(step);
        ++curThrowEnemyI;
    }
    if (!CheckThrowEnd()) return;
    ++curThrowI;
    if (curThrowI < static_cast<int>(ThrowCons.size())) {
        curThrowEnemyI = 0;
        SetAnimaParam(ThrowCons[static_cast<size_t>(curThrowI)].throwState);
    } else {
        Finish();
    }
}

bool BossFly_AttackThrow::CheckThrowEnemy() {
    if (curThrowState == ThrowState::ThrowIdle) return false;
    if (curThrowI < 0 || curThrowI >= static_cast<int>(ThrowCons.size())) return false;
    const AttackThrow& step = ThrowCons[static_cast<size_t>(curThrowI)];
    if (curThrowEnemyI < 0 || curThrowEnemyI >= static_cast<int>(step.ThrowEnemys.size())) return false;
    // Keep ThrowAniTimes at 1 or below: a hand step ends at 1, so a later release point may never
    // be reached.
    if (!BeThrowBack) return Played(step.ThrowAniTimes);
    if (throwDelayTime > 0.f) return false;
    // A successful check also starts the wait that follows this enemy, so call it once per
    // release. With waits of 0.5, 0.5 and 1, enemies leave at about 0, 0.5 and 1 second; the final
    // 1 second then delays the next step's first enemy.
    throwDelayTime = step.ThrowEnemys[static_cast<size_t>(curThrowEnemyI)].ThrowNextTime;
    return true;
}

void BossFly_AttackThrow::AddThrowEnemy(const AttackThrow& step) {
    if (step.ThrowEnemys.empty() || curThrowEnemyI < 0 || curThrowEnemyI >= static_cast<int>(step.ThrowEnemys.size()))
        return;
    const ThrowEnemy& enemy = step.ThrowEnemys[static_cast<size_t>(curThrowEnemyI)];
    const Transform* point = curThrowState == ThrowState::ThrowRight  ? throwRight.get()
                             : curThrowState == ThrowState::ThrowLeft ? throwLeft.get()
                                                                      : throwBack.get();
    const BossFly* boss = bossTarget.get();
    if (!point) point = boss ? &boss->transform() : &transform();
    // Enemies start at the boss's x, while height and depth come from the throw point. With the
    // point at y 5 and a range of 2, they appear between 3 and 7.
    const float x = boss ? boss->transform().position().x : point->position().x;
    const Vector3 at(x, point->position().y + Random::Range(-CreateEnemyYRange, CreateEnemyYRange),
                     point->position().z);
    Pool* pool = Data::self ? Data::self->objectPool.get() : nullptr;
    if (!pool) return;
    // The hand effect appears even for an entry without an enemy template.
    if (throwHandAni) pool->SetSpawn(throwHandAni, at);
    if (!enemy.nomalEnemy) return;
    GameObject* go = pool->SetSpawn(enemy.nomalEnemy, at);
    if (!go) return;
    if (MovePathControl* mover = go->GetComponent<MovePathControl>()) mover->SetInit(enemy.addMovePaths);
}

bool BossFly_AttackThrow::CheckThrowEnd() const {
    if (curThrowI < 0 || curThrowI >= static_cast<int>(ThrowCons.size())) return false;
    const AttackThrow& step = ThrowCons[static_cast<size_t>(curThrowI)];
    // Normalised time grows by 1 per play, so loopTimes 3 ends the idle step at 3. A back throw
    // below ignores the animation and ends once its last enemy is out, at once if it has none.
    if (curThrowState == ThrowState::ThrowIdle) return Played(static_cast<float>(step.loopTimes));
    if (!BeThrowBack) return Played(1.f);
    return curThrowEnemyI >= static_cast<int>(step.ThrowEnemys.size());
}

void BossFly_AttackThrow::Register(TypeBuilder<BossFly_AttackThrow>& t) {
    using B = BossFly_AttackThrow;
    t.field("BeThrowBack", &B::BeThrowBack)
        .field("throwLeft", &B::throwLeft)
        .field("throwRight", &B::throwRight)
        .field("throwBack", &B::throwBack)
        .field("throwHandAni", &B::throwHandAni)
        .field("throwBackAni", &B::throwBackAni)
        .field("CreateEnemyYRange", &B::CreateEnemyYRange)
        .field("ThrowCons", &B::ThrowCons);
}
