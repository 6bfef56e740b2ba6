/*
 * Trades contact damage between this enemy and the player, with repeated hits gated by a two-phase
 * timer. UpdateLogic counts down the open window, then the pause, and flips BeAttack at each end.
 * OnTriggerStay reads that flag before it hits, while OnTriggerEnter ignores it, so first contact
 * hurts even during a pause. Both go through AttackBiont, which makes each hit cost this enemy
 * health as well.
 */
#include "game/enemies/EliteEnemy.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"

using namespace eng;

void EliteEnemy::OnInit() {
    SpecialEnemy::OnInit();
    BeAttack = true;
    curAttackTime = attackTime;
    curAttackDelayTime = 0.f;
}

void EliteEnemy::UpdateLogic() {
    SpecialEnemy::UpdateLogic();
    if (!isActiveAndEnabled()) return;
    if (BeAttack) {
        curAttackTime -= Tool::deltaTime;
        // Overshoot is dropped, not carried over: with attackTime 1 and frames of 0.3 s the window
        // closes on the fourth frame at -0.2, and the pause still starts at its full length.
        if (curAttackTime <= 0.f) {
            BeAttack = false;
            curAttackTime = 0.f;
            curAttackDelayTime = attackDelayTime;
        }
    } else {
        curAttackDelayTime -= Tool::deltaTime;
        if (curAttackDelayTime <= 0.f) {
            BeAttack = true;
            curAttackTime = attackTime;
            curAttackDelayTime = 0.f;
        }
    }
}

void EliteEnemy::OnTriggerEnter(Collider& other) {
    if (isDead) return;
    if (Biont* target = TouchedPlayer(other)) AttackBiont(*target);
}

void EliteEnemy::OnTriggerStay(Collider& other) {
    if (isDead || !BeAttack) return;
    if (Biont* target = TouchedPlayer(other)) AttackBiont(*target);
}

void EliteEnemy::AttackBiont(Biont& target) {
    target.SetReceiveAttack(attackDamage, Vector3::zero(), false, HurtType::NON, 0.f, HurtEffectType::Normal);
    // Without a FollowC the return hit is 0, but it still passes through SetReceiveAttack.
    const int back = FollowC::self ? FollowC::self->GetColliderDamage() : 0;
    SetReceiveAttack(back, Vector3::zero(), false, HurtType::NON, 0.f, HurtEffectType::Normal);
}

void EliteEnemy::Register(TypeBuilder<EliteEnemy>& t) {
    t.base<SpecialEnemy>()
        .field("attackTime", &EliteEnemy::attackTime)
        .field("attackDelayTime", &EliteEnemy::attackDelayTime);
}
