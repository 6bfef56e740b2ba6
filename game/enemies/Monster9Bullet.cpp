/*
 * Forwards an impact to the shared object pool, or does nothing without one.
 */
#include "game/enemies/Monster9Bullet.h"

#include "game/core/Data.h"
#include "game/core/Pool.h"

void Monster9Bullet::ShowImpact(const eng::Vector3& pos) {
    if (bom && Data::self && Data::self->objectPool) Data::self->objectPool->SetSpawn(bom, pos);
}
