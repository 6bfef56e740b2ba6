/*
 * Hides the praise pop-up on each enable and passes praise requests on to HitAni.
 */
#include "game/ui/GameDoubleHit.h"

#include "engine/core/GameObject.h"
#include "game/ui/HitAni.h"

void GameDoubleHit::OnEnable() {
    if (HitAni* h = hitAni.get()) h->gameObject().SetActive(false);
}

void GameDoubleHit::showHitAni(HitAniType aniType) {
    if (HitAni* h = hitAni.get()) h->showHitAni(aniType);
}
