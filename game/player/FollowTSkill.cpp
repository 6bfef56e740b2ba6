/*
 * Runs a whole launch from OnEnable, so the object must be disabled and enabled again to fire once
 * more. Sound and burst come first and do not depend on the pool, so they play even when no shell
 * can be spawned.
 */
#include "game/player/FollowTSkill.h"

#include "engine/content/Prefab.h"
#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"

using namespace eng;

void FollowTSkill::OnEnable() {
    isfinshdown = false;
    // Cleared before the early return below, so a failed launch keeps no reference to the previous
    // shell.
    bulletobj = nullptr;
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && AttackAudioClip) s->SetPlayEffectAC(AttackAudioClip);
    if (GameObject* p = baozhaparticle.get()) {
        p->SetActive(true);
        if (ParticleSystem* ps = p->GetComponent<ParticleSystem>()) ps->Play(true);
    }
    Data* d = Data::self;
    if (!d || !d->objectPool || !bullet) return;
    const Vector3 at = skillpoint ? skillpoint->transform().position() : transform().position();
    GameObject* shell = d->objectPool->SetSpawn(bullet, at);
    // Stored before activation, so code that runs as the shell is enabled already finds it here.
    bulletobj = shell;
    if (shell) shell->SetActive(true);
}

void FollowTSkill::Register(TypeBuilder<FollowTSkill>& t) {
    t.field("bullet", &FollowTSkill::bullet)
        .field("skillpoint", &FollowTSkill::skillpoint)
        .field("baozhaparticle", &FollowTSkill::baozhaparticle)
        .field("AttackAudioClip", &FollowTSkill::AttackAudioClip);
}
