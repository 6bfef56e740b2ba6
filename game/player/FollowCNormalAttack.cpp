/*
 * Fires one volley per enabling, restarting the muzzle flashes before it spawns bullets at the
 * shoot points of FollowC::self. To fire again, the object has to be disabled and enabled.
 */
#include "game/player/FollowCNormalAttack.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/player/FollowC.h"

using namespace eng;

void FollowCNormalAttack::Awake() {
    biont = GetComponentInParent<Biont>();
}

void FollowCNormalAttack::OnEnable() {
    for (const Ref<GameObject>& f : gunflower) {
        GameObject* g = f.get();
        if (!g) continue;
        // Switching off first makes a flash still active from the last volley start over.
        g->SetActive(false);
        g->SetActive(true);
        if (ParticleSystem* ps = g->GetComponent<ParticleSystem>()) ps->Play();
    }
    FollowC* plane = FollowC::self;
    if (!plane) return;
    Data* d = Data::self;
    for (const Ref<GameObject>& sp : plane->shootpoint) {
        GameObject* muzzle = sp.get();
        if (!muzzle) continue;
        if (d && d->objectPool && bullet) d->objectPool->SetSpawn(bullet, muzzle->transform().position());
        // This sits inside the loop, so a plane with two muzzles plays the clip twice per volley.
        if (SoundEffectMgr::self && AttackAudioClip) SoundEffectMgr::self->SetPlayEffectAC(AttackAudioClip);
    }
}
