/*
 * Plays the entry as a jump built from separate tweens per axis. The X tween doubles as the clock:
 * its completion ends the show and the invincibility.
 */
#include "game/enemies/Monster1_jump.h"

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

using namespace eng;

void Monster1_jump::ToDoEnterShow() {
    BeInvincible = true;
    Transform& tf = transform();
    const Vector3 born = bornpoint;
    tf.SetPosition(tf.position() + toBornPos);
    if (Animator* a = myAnimator.get()) a->SetBool("isentershow", true);
    const float half = jumpstime * 0.5f;
    Ref<Transform> self(&tf);
    // With jumpstime 0.8 and jumpsheigh 2, it rises 2 units in 0.4 s and falls to born.y in
    // another 0.4 s, touching down as the X and Z tweens end.
    Tweens::MoveY(tf, tf.position().y + jumpsheigh, half).SetEase(Ease::OutQuad).OnComplete([self, born, half] {
        if (Transform* t = self.get()) Tweens::MoveY(*t, born.y, half).SetEase(Ease::InQuad);
    });
    Tweens::MoveZ(tf, born.z, jumpstime);
    Ref<Monster1_jump> me(this);
    Tweens::MoveX(tf, born.x, jumpstime).OnComplete([me] {
        Monster1_jump* m = me.get();
        if (!m) return;
        if (Animator* a = m->myAnimator.get()) a->SetBool("isentershow", false);
        m->doEnterShow = false;
        m->BeInvincible = false;
    });
}

void Monster1_jump::entershowupdate() {
    if (Rigidbody* rb = myRigidbody.get()) rb->velocity = Vector3::zero();
}
