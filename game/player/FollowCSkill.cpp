/*
 * Launches one pooled missile per enabling, from skillpoint or from its own position when that is
 * unset, and counts only spawns that succeed.
 */
#include "game/player/FollowCSkill.h"

#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"

using namespace eng;

void FollowCSkill::OnEnable() {
    Data* d = Data::self;
    if (!d || !d->objectPool || !bullet) return;
    const Vector3 at = skillpoint ? skillpoint->position() : transform().position();
    if (GameObject* m = d->objectPool->SetSpawn(bullet, at)) {
        bulletobj = m;
        m->SetActive(true);
        ++launches;
    }
}
