/*
 * Starts the balloon bornheigh above a living tank, then each frame compares its height over the
 * tank with two thresholds before FallAndLand moves it.
 */
#include "game/enemies/Monster1_qiqiu.h"

#include "engine/core/GameObject.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"

using namespace eng;

bool Monster1_qiqiu::selfinit() {
    StartFlight();
    speed = movedownSpeed;
    Transform& tf = transform();
    if (Player* tank = Player::self; tank && !tank->isDead) {
        const Vector3 t = tank->transform().position();
        tf.SetPosition(Vector3(t.x, t.y + bornheigh, tf.position().z));
    }
    m_curheigh = tf.position().y;
    if (Transform* b = ball.get()) b->gameObject().SetActive(true);
    return true;
}

void Monster1_qiqiu::autoMove() {
    Player* tank = Player::self;
    if (!tank) return;
    keepcurheigh();
    const float ground = tank->transform().position().y;
    if (!isDead) {
        // With the defaults it starts 12 above the tank, becomes hittable at 8 and idles at 4,
        // where both tests hold.
        const float h = m_curheigh - ground;
        if (h <= nowudiheigh) setNotwudi();
        if (h <= skyidleheigh) setidleinsky();
    }
    FallAndLand();
}
