/*
 * Keeps at most one throw sequence running and passes animator updates on to it. SetAttackControl
 * chooses the sequence and hands it the boss; UpdateControl then steps it and afterwards checks
 * whether the boss is still attacking. curAttackEnum links the two calls, and the object's active
 * flag decides whether stepping happens at all.
 */
#include "game/enemies/BossFly_AttackControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/BossFly_AttackThrow.h"

using namespace eng;

void BossFly_AttackControl::Awake() {
    FindBoss();
}

void BossFly_AttackControl::Start() {
    FindBoss();
}

// Looks at the direct parent only. Without a parent the earlier reference is kept, and
// SetAttackControl tries again while it is empty.
void BossFly_AttackControl::FindBoss() {
    if (Transform* parent = transform().parent()) bossTarget = parent->gameObject().GetComponent<BossFly>();
}

void BossFly_AttackControl::SetAttackControl(int attackEnum) {
    if (attackEnum < 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (!bossTarget) FindBoss();
    curAttackEnum = attackEnum;
    for (const Ref<BossFly_AttackThrow>& t : attackThrows)
        if (BossFly_AttackThrow* th = t.get()) th->gameObject().SetActive(false);
    // An index past the list, or an empty entry, leaves the control on with all sequences off.
    if (attackEnum >= static_cast<int>(attackThrows.size())) return;
    BossFly_AttackThrow* th = attackThrows[static_cast<size_t>(attackEnum)].get();
    if (!th) return;
    th->gameObject().SetActive(true);
    th->SetStart(bossTarget.get(), this);
}

void BossFly_AttackControl::UpdateControl(Animator& animator, const AnimatorStateInfo& info) {
    // A control switched off by the boss's last state change has no sequence to step.
    if (!gameObject().activeSelf()) return;
    if (curAttackEnum < 0 || curAttackEnum >= static_cast<int>(attackThrows.size())) return;
    BossFly_AttackThrow* th = attackThrows[static_cast<size_t>(curAttackEnum)].get();
    if (!th) return;
    th->UpdateAnima(animator, info);
    // Read after the step, because UpdateAnima may just have asked the boss for T_SkyMove. A
    // missing boss also ends the attack.
    const BossFly* boss = bossTarget.get();
    if (boss && (boss->curEnemyState == BossFlyState::T_Attack1 || boss->curEnemyState == BossFlyState::T_Attack2))
        return;
    for (const Ref<BossFly_AttackThrow>& t : attackThrows)
        if (BossFly_AttackThrow* s = t.get()) s->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void BossFly_AttackControl::Register(TypeBuilder<BossFly_AttackControl>& t) {
    t.field("attackThrows", &BossFly_AttackControl::attackThrows);
}
