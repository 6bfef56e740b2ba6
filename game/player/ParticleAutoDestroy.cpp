/*
 * Polls a particle system in a routine and, once it has died out, hides or recycles the target
 * object. Start launches the first poll and OnEnable the later ones, so an object that is reused
 * gets a new poll each time it is shown.
 */
#include "game/player/ParticleAutoDestroy.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Pool.h"

using namespace eng;

void ParticleAutoDestroy::Awake() {
    ThisParticleSystem = GetComponent<ParticleSystem>();
}

void ParticleAutoDestroy::Start() {
    isStarted = true;
    StartRoutine(CheckIfAlive());
}

void ParticleAutoDestroy::OnEnable() {
    // On the first showing isStarted is still false and Start launches the routine, which avoids
    // two polls running at once.
    if (isStarted) StartRoutine(CheckIfAlive());
}

Routine ParticleAutoDestroy::CheckIfAlive() {
    // The wait comes before the first test, so a system that has not emitted yet is not taken for
    // finished. Particles gone at 0.6 s are noticed at about 0.75 s. A missing system ends the
    // loop after one wait.
    do {
        co_await WaitSeconds{checkCdWFS};
    } while (ThisParticleSystem && ThisParticleSystem->IsAlive(true));
    // Without a TargetObj the effect ends its own object.
    GameObject* target = TargetObj.get() ? TargetObj.get() : &gameObject();
    if (isOnlyHide)
        target->SetActive(false);
    else
        Pool::SetRecycleOrDestroy(target);
}

void ParticleAutoDestroy::Register(TypeBuilder<ParticleAutoDestroy>& t) {
    t.field("TargetObj", &ParticleAutoDestroy::TargetObj).field("isOnlyHide", &ParticleAutoDestroy::isOnlyHide);
}
