/*
 * Starts the balloon at an offset from its spawn point and lets one tween carry it up over the
 * tank. autoMove watches the height and switches from rising to hovering, while OnPopped switches
 * to falling, the one phase in which FallAndLand runs.
 */
#include "game/enemies/Monster1_qiqiuUpType.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/player/Player.h"

using namespace eng;

bool Monster1_qiqiuUpType::selfinit() {
    if (Rigidbody* rb = myRigidbody.get()) rb->useGravity = false;
    ismoveup = true;
    isfalldown = false;
    StartFlight();
    Transform& tf = transform();
    tf.SetPosition(bornpoint + bornPos);
    m_curheigh = tf.position().y;
    if (Transform* b = ball.get()) b->gameObject().SetActive(true);
    domoveup();
    return true;
}

void Monster1_qiqiuUpType::domoveup() {
    Player* tank = Player::self;
    if (!tank || tank->isDead) return;
    const Vector3 t = tank->transform().position();
    Ref<Monster1_qiqiuUpType> me(this);
    // The target is fixed when the tween starts, so a tank that moves during uptime is not
    // followed.
    Tweens::Move(transform(), Vector3(t.x, t.y + skyidleheigh, bornpoint.z), uptime).OnComplete([me] {
        if (Monster1_qiqiuUpType* m = me.get()) m->setNotwudi();
    });
}

void Monster1_qiqiuUpType::autoMove() {
    Player* tank = Player::self;
    if (!tank) return;
    if (!ismoveup && !isfalldown) keepcurheigh();
    const float ground = tank->transform().position().y;
    if (!isDead) {
        // The tween moves the transform directly, so the height is read back before the test; with
        // the default, hovering begins 4 above the tank.
        m_curheigh = transform().position().y;
        if (m_curheigh - ground >= skyidleheigh) {
            setNotwudi();
            ismoveup = false;
            if (Rigidbody* rb = myRigidbody.get()) rb->useGravity = true;
            setidleinsky();
        }
    }
    if (isfalldown) FallAndLand();
}

void Monster1_qiqiuUpType::OnPopped() {
    isfalldown = true;
    // A balloon popped on its way up falls at once instead of being carried on up.
    Tweens::Kill(&transform());
}
