/*
 * Makes a single choice each time it is enabled and does not look again if the plane dies later.
 * OnEnable switches one object on without touching the other, so it relies on OnDisable having
 * hidden both.
 */
#include "game/enemies/BossSetSkyOrGroundAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/FollowC.h"

using namespace eng;

namespace {

void Show(const Ref<Transform>& t, bool show) {
    if (Transform* tf = t.get()) tf->gameObject().SetActive(show);
}

} // namespace

void BossSetSkyOrGroundAttack::OnEnable() {
    const FollowC* plane = FollowC::self;
    // A plane that is inactive in the hierarchy counts as missing.
    const bool planeAlive = plane && !plane->isDead && plane->gameObject().activeInHierarchy();
    const size_t pick = planeAlive ? 0 : 1;
    if (pick < SkyOrGroundAttack.size()) Show(SkyOrGroundAttack[pick], true);
}

void BossSetSkyOrGroundAttack::OnDisable() {
    for (const Ref<Transform>& t : SkyOrGroundAttack)
        Show(t, false);
}

void BossSetSkyOrGroundAttack::Register(TypeBuilder<BossSetSkyOrGroundAttack>& t) {
    t.field("SkyOrGroundAttack", &BossSetSkyOrGroundAttack::SkyOrGroundAttack);
}
