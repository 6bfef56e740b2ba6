/*
 * Watches a particle effect frame by frame and, once it has died out, hides its target or hands it
 * to the pool. A new watch begins with each showing: the first from Start, later ones from
 * OnEnable.
 */
#include "game/core/ParticleAutoRecycleOrDestroy.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Pool.h"

using namespace eng;

namespace Quenby::Pooling {

void ParticleAutoRecycleOrDestroy::Awake() {
    ThisParticleSystem = GetComponent<ParticleSystem>();
}

void ParticleAutoRecycleOrDestroy::Start() {
    isStarted = true;
    StartRoutine(CheckIfAlive());
}

void ParticleAutoRecycleOrDestroy::OnEnable() {
    // The first showing is covered by Start.
    if (isStarted) StartRoutine(CheckIfAlive());
}

Routine ParticleAutoRecycleOrDestroy::CheckIfAlive() {
    co_await NextFrame{};
    // The reference is read again on each pass, so a particle system destroyed meanwhile ends the
    // wait and the target is still released.
    while (ParticleSystem* ps = ThisParticleSystem.get()) {
        if (!ps->IsAlive(true)) break;
        co_await NextFrame{};
    }
    GameObject* target = TargetObj.get() ? TargetObj.get() : &gameObject();
    if (isOnlyHide)
        target->SetActive(false);
    else
        Pool::SetRecycleOrDestroy(target);
}

void ParticleAutoRecycleOrDestroy::Register(TypeBuilder<ParticleAutoRecycleOrDestroy>& t) {
    t.field("TargetObj", &ParticleAutoRecycleOrDestroy::TargetObj)
        .field("isOnlyHide", &ParticleAutoRecycleOrDestroy::isOnlyHide);
}

} // namespace Quenby::Pooling
