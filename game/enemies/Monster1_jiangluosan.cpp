#include "game/enemies/Monster1_jiangluosan.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"

using namespace eng;

void Monster1_jiangluosan::stopcurAni() {
    Monster1::stopcurAni();
    if (Animator* a = myAnimator.get()) {
        a->SetBool("isjumpinsky", false);
        a->SetBool("isentershow1", false);
        a->SetBool("isentershow2", false);
        a->SetBool("isskylog", false);
    }
}

void Monster1_jiangluosan::ToDoEnterShow() {
    BeInvincible = true;
    isentershow1over = false;
    isjumpinskyover = false;
    speed = movedownSpeed;
    m_curheigh = transform().position().y;
    if (!isDead) {
        if (Animator* a = myAnimator.get()) {
            a->SetBool("isentershow2", false);
            a->SetBool("isjumpinsky", false);
        }
        if (Transform* p = jiangluosan.get()) p->gameObject().SetActive(true);
        if (Transform* s = shadow.get()) s->gameObject().SetActive(false);
        if (Animator* a = myAnimator.get()) a->SetBool("isentershow1", true);
    }
    isonland = false;
}

void Monster1_jiangluosan::entershowupdate() {
    Player* tank = Player::self;
    if (!tank || isjumpinskyover || isDead) return;
    Transform& tf = transform();
    // The parachute sets the pace of the descent; gravity takes over only for the jump-off.
    if (!isonland)
        if (Rigidbody* rb = myRigidbody.get()) rb->velocity = Vector3::zero();
    tf.SetPosition(tf.position() + Vector3(0.f, -speed * Tool::deltaTime, 0.f));
    m_curheigh = tf.position().y;
    if (Animator* a = myAnimator.get()) {
        const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        if (!isentershow1over && info.IsName("EnterShow1") && info.normalizedTime >= 1.f) {
            // stopcurAni clears isentershow2 along with the other entry flags, so it has to run
            // before that flag is set.
            stopcurAni();
            a->SetBool("isentershow2", true);
            isentershow1over = true;
        } else if (info.IsName("jump_insky") && info.normalizedTime >= 1.f) {
            if (Transform* s = shadow.get()) s->gameObject().SetActive(true);
            // From the next frame on, this makes the update return at its top, so the hand-over to
            // Move happens once.
            isjumpinskyover = true;
            stopcurAni();
            SetState(StateEnum::Move);
            doEnterShow = false;
            BeInvincible = false;
            return;
        }
    }
    if (!isonland) {
        const float radius = thisCapsuleCollider ? thisCapsuleCollider->radius : 0.f;
        // The radius is taken off as well as jumpheigh: with radius 0.5, jumpheigh 1 and the tank
        // at y 0, the descent ends once the monster's y is 1.5 or less.
        if (m_curheigh - radius - jumpheigh <= tank->transform().position().y) onland();
    }
}

void Monster1_jiangluosan::onland() {
    if (isDead) return;
    speed = 0.f;
    isonland = true;
    if (Transform* p = jiangluosan.get()) p->gameObject().SetActive(false);
    stopcurAni();
    if (Animator* a = myAnimator.get()) a->SetBool("isjumpinsky", true);
}
