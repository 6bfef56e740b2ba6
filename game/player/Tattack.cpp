/*
 * Applies the companion tank's hurtval to the target FollowT currently holds, doing nothing
 * without a tank or target, and registers the method by name.
 */
#include "game/player/Tattack.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/FollowT.h"

using namespace eng;

void Tattack::ShootEnemy() {
    FollowT* tank = FollowT::self;
    if (!tank) return;
    if (Biont* tar = tank->enemytar.get())
        tar->SetReceiveAttack(tank->hurtval, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
}

void Tattack::Register(TypeBuilder<Tattack>& t) {
    t.method("ShootEnemy", &Tattack::ShootEnemy);
}
