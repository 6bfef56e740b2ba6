/*
 * Decides how a ground monster enters the fight and stands in for it while a balloon carries it.
 * On the first enable of a balloon kind, selfinit switches this component off and the balloon on;
 * when the balloon later enables it again, the normal ground set-up runs. In between, hits and
 * body centre queries are passed to the balloon.
 */
#include "game/enemies/Monster1.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/enemies/Monster1_qiqiu.h"
#include "game/enemies/Monster1_qiqiuUpType.h"

void Monster1::ClearEntryFlags(eng::Animator* a) {
    if (!a) return;
    a->SetBool("isjumpinsky", false);
    a->SetBool("isentershow", false);
    a->SetBool("isskylog", false);
    a->SetFloat("log", 0.f);
}

SkyEnemy* Monster1::GetBalloon() const {
    if (monstertype == MonsterType::ballonUptype) return GetComponentInParent<Monster1_qiqiuUpType>();
    if (monstertype == MonsterType::ballonDowntype) return GetComponentInParent<Monster1_qiqiu>();
    return nullptr;
}

bool Monster1::selfinit() {
    using eng::Transform;
    if (Transform* fx = zhuajieffect.get()) fx->gameObject().SetActive(false);
    switch (monstertype) {
    case MonsterType::jump:
    case MonsterType::jiangluosan:
        // These kinds return true at once, so they are registered and get health while their show
        // still runs.
        doEnterShow = true;
        ToDoEnterShow();
        return true;
    case MonsterType::ballonUptype:
    case MonsterType::ballonDowntype:
        // The balloon flies first; this component waits, unregistered, until it lands.
        if (SkyEnemy* balloon = GetBalloon(); balloon && !balloon->enabled()) {
            SetEnabled(false);
            balloon->SetEnabled(true);
            // False makes LandEnemy::OnEnable stop before the list entry, the enemy count and the
            // health bar.
            return false;
        }
        break;
    case MonsterType::nomal:
        break;
    }
    // This quaternion is a half turn about the Y axis.
    if (Transform* m = Model.get()) m->SetLocalRotation(eng::Quaternion(0.f, 1.f, 0.f, 0.f));
    if (Transform* s = shadow.get()) s->gameObject().SetActive(true);
    return true;
}

bool Monster1::iscanReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType, float, HurtEffectType) {
    if (enabled()) return true;
    // Shots at the waiting ground monster land on the balloon that carries it, as plain hits.
    if (SkyEnemy* balloon = GetBalloon(); balloon && balloon->enabled())
        balloon->SetReceiveAttack(attack, force, isCrit, HurtType::Red, 0.f, HurtEffectType::Normal);
    // The monster itself refuses the hit, even when the balloon has just taken it.
    return false;
}

// While the monster waits, its own centre isn't updated, so the flying balloon's centre is
// returned.
eng::Vector3 Monster1::getbodyCenterV3() {
    if (!enabled())
        if (SkyEnemy* balloon = GetBalloon(); balloon && balloon->enabled()) return balloon->getbodyCenterV3();
    return LandEnemy::getbodyCenterV3();
}

void Monster1::stopcurAni() {
    LandEnemy::stopcurAni();
    ClearEntryFlags(myAnimator.get());
}
