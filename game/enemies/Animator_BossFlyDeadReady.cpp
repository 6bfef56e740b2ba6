/*
 * Moves the dying sequence on by polling the playing sub-state's normalised time and writing
 * DeadReadyI: 1, then 2, then 0 as the boss is set dead.
 */
#include "game/enemies/Animator_BossFlyDeadReady.h"

#include "engine/animation/Animator.h"
#include "game/enemies/BossAttackThrow.h"
#include "game/enemies/BossFly.h"

using namespace eng;

void Animator_BossFlyDeadReady::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) {
    boss = BossAttackThrow::FindBoss(animator);
    if (info.IsName("DeadReady3")) BeDead = false;
}

void Animator_BossFlyDeadReady::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) {
    BossFly* b = boss.get();
    if (!b) return;
    const float r = info.normalizedTime;
    if (info.IsName("DeadReady1")) {
        if (r >= 1.f) animator.SetInteger("DeadReadyI", 1);
    } else if (info.IsName("DeadReady2")) {
        // With DeadReadyLoops at 3 the loop is left at 3.0, after three full plays.
        if (r >= static_cast<float>(b->DeadReadyLoops)) animator.SetInteger("DeadReadyI", 2);
    } else if (info.IsName("DeadReady3")) {
        if (r < 1.f || BeDead) return;
        // Latched until DeadReady3 is entered again, since updates can continue past the end.
        BeDead = true;
        animator.SetInteger("DeadReadyI", 0);
        b->SetDead();
    }
}
