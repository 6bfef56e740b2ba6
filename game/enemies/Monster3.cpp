/*
 * Drives the entry dash and the roar that ends it. selfinit records the tank's position and sets
 * the speed; entershowupdate moves the monster until it hits the tank or reaches dashpos, then
 * doRoar sets isrora, which makes the same update follow the roar clip. The end of that clip
 * clears doEnterShow and the invincibility.
 */
#include "game/enemies/Monster3.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/MonsterReach.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

#include <cmath>

using namespace eng;

bool Monster3::selfinit() {
    if (Transform* fx = roraeffect.get()) fx->gameObject().SetActive(false);
    isshakeed = false;
    isrora = false;
    isalreadyroar = false;
    BeInvincible = true;
    doEnterShow = true;
    speed = dashspeed;
    if (Player* tank = Player::self) dashpos = tank->transform().position();
    if (Animator* a = myAnimator.get()) {
        a->SetBool("isdash", true);
        a->SetBool("isroar", false);
    }
    return true;
}

void Monster3::stopcurAni() {
    LandEnemy::stopcurAni();
    // Stopping the animations also ends the entry show, whatever stage it has reached.
    doEnterShow = false;
    if (Animator* a = myAnimator.get()) {
        a->SetBool("isroar", false);
        a->SetBool("isdash", false);
    }
}

void Monster3::entershowupdate() {
    Animator* a = myAnimator.get();
    if (isrora && a) {
        const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        // The effects wait until 40 percent of the clip has played; isshakeed keeps them from
        // firing again on later frames.
        if (!isshakeed && info.IsName("Roar") && info.normalizedTime >= 0.4f) {
            isshakeed = true;
            if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(roraAudio);
            if (Transform* fx = roraeffect.get()) {
                // Switching the object off first makes the activation a fresh one even if it was
                // still on.
                fx->gameObject().SetActive(false);
                fx->gameObject().SetActive(true);
            }
            if (CameraMgr::self) CameraMgr::self->shakeScreen(ShakeType::shakeType1);
        }
        if (info.IsName("Roar") && info.normalizedTime >= 1.f) {
            a->SetBool("isroar", false);
            isrora = false;
            doEnterShow = false;
            SetState(StateEnum::Stand);
            BeInvincible = false;
            return;
        }
    }
    Transform& tf = transform();
    tf.SetPosition(tf.position() - tf.forward() * (speed * Tool::deltaTime));
    // isAttack deals damage as a side effect, so isalreadyroar is tested first: once the roar has
    // begun, no further hit can land from here.
    if (!isalreadyroar && (isAttack() || isCometoTar())) {
        speed = 0.f;
        doRoar();
    }
}

bool Monster3::isAttack() {
    Player* tank = Player::self;
    if (!tank || tank->isDead || !MonsterInReach(*this, *tank)) return false;
    tank->SetReceiveAttack(dashhurt, Vector3::zero(), false, attacktype, 0.f, HurtEffectType::Normal);
    return true;
}

bool Monster3::isCometoTar() const {
    const float z = transform().position().z;
    // An inequality is needed because a frame's step can overshoot: facing right with dashpos.z at
    // 10, a move from 9.9 to 10.05 still counts as arrival.
    return isfaceRight ? z >= dashpos.z : z <= dashpos.z;
}

void Monster3::doRoar() {
    if (isDead) return;
    if (Animator* a = myAnimator.get()) {
        a->SetBool("isdash", false);
        a->SetBool("isroar", true);
    }
    isrora = true;
    isalreadyroar = true;
}

void Monster3::doDash() {
    const float dist = std::fabs(dashpos.z - transform().position().z);
    // From 18 units away at speed 9 the tween lasts 2 s; a speed of zero or less gives 0 instead
    // of a division by zero.
    const float seconds = dashspeed > 0.f ? dist / dashspeed : 0.f;
    Ref<Monster3> me(this);
    Tweens::Move(transform(), dashpos, seconds).OnComplete([me] {
        Monster3* m = me.get();
        if (!m) return;
        if (Animator* a = m->myAnimator.get()) {
            a->SetBool("isdash", false);
            a->SetBool("isroar", true);
        }
        m->isrora = true;
        m->isAttack();
    });
}
