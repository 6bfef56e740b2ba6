/*
 * Plays the bullet's sounds through the sound manager and spawns its explosion from the object
 * pool.
 */
#include "game/enemies/Monster8Bullet.h"

#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"

void Monster8Bullet::PlayLaunchSound() {
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(flyAC);
}

void Monster8Bullet::ShowImpact(const eng::Vector3& pos) {
    // Without a bom prefab the impact sound is skipped too.
    if (!bom) return;
    if (Data::self && Data::self->objectPool) Data::self->objectPool->SetSpawn(bom, pos);
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(bomAC);
}
