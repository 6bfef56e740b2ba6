/*
 * Links an animator state to the boss: while the state plays, each update passes the animator and
 * its state info to the boss's AttackControl. The boss is sought only on the animator's direct
 * parent.
 */
#include "game/enemies/BossAttackThrow.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/BossFly_AttackControl.h"

using namespace eng;

BossFly* BossAttackThrow::FindBoss(Animator& animator) {
    Transform* parent = animator.transform().parent();
    return parent ? parent->gameObject().GetComponent<BossFly>() : nullptr;
}

void BossAttackThrow::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    boss = FindBoss(animator);
}

void BossAttackThrow::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
    // Tries again when the entry found no boss or the one found has gone since.
    if (!boss) boss = FindBoss(animator);
    const BossFly* b = boss.get();
    if (!b) return;
    if (BossFly_AttackControl* control = b->AttackControl.get()) control->UpdateControl(animator, info);
}
