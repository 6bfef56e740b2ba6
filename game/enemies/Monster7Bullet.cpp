/*
 * Plays flyAC through the shared sound manager, if one exists.
 */
#include "game/enemies/Monster7Bullet.h"

#include "game/core/SoundEffectMgr.h"

void Monster7Bullet::PlayLaunchSound() {
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(flyAC);
}
