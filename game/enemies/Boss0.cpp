/*
 * Adds boss bookkeeping to the base enemy: enabling raises Data's live-boss count, and death
 * lowers it and adds to endLessAttackEnemy. State requests pass SetState's filter before
 * SetAnimParam writes the animator and the stored state together.
 */
#include "game/enemies/Boss0.h"

#include "engine/animation/Animator.h"
#include "game/core/Data.h"

using namespace eng;

const std::string Boss0::stateI_Str = "StateI";

void Boss0::Awake() {
    Enemy::Awake();
    isBoss = true;
}

void Boss0::OnEnable() {
    // A pooled copy killed on its last life comes back whole.
    if (isDead) {
        isDead = false;
        curHp = maxHp;
        curStateEnum = StateEnum::Idle;
    }
    Enemy::OnEnable();
    if (isDead) return;
    if (Data* d = Data::self) {
        d->curAttackBossNum += 1.f;
        countedAsBoss = true;
    }
}

void Boss0::OnDisable() {}

void Boss0::setDead() {
    if (isDead) return;
    Enemy::setDead();
    SetBossDeadCount();
}

void Boss0::SetState(StateEnum s) {
    // A hurt boss refuses Skill and a repeated Hurt; Idle, Attack, Stun and Dead still pass.
    if (curStateEnum == StateEnum::Hurt && (s == StateEnum::Skill || s == StateEnum::Hurt)) return;
    SetAnimParam(s);
}

void Boss0::SetAnimParam(StateEnum s) {
    if (Animator* a = myAnimator.get()) a->SetInteger(stateI_Str, static_cast<int>(s));
    curStateEnum = s;
}

void Boss0::SetCheckAnimState() {
    if (Animator* a = myAnimator.get()) curAnimatorStateInfo = a->GetCurrentAnimatorStateInfo(0);
}

void Boss0::SetBossDeadCount() {
    Data* d = Data::self;
    if (!d) return;
    // Only a boss that added itself is subtracted, and clearing the flag keeps it from being
    // subtracted twice.
    if (countedAsBoss) d->curAttackBossNum -= 1.f;
    countedAsBoss = false;
    d->endLessAttackEnemy += 1;
}
