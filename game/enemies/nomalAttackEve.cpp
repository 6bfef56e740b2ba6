/*
 * docom passes on what Owner returns, which is null, so callers must check the result.
 */
#include "game/enemies/nomalAttackEve.h"

#include "game/enemies/Enemy.h"

Enemy* nomalAttackEve::docom() {
    return Owner();
}
void nomalAttackEve::attack() {}
void nomalAttackEve::throwattack() {}
void nomalAttackEve::Enterscene() {}
void nomalAttackEve::walkaudio() {}
Enemy* nomalAttackEve::Owner() {
    return nullptr;
}
