#include "game/ui/DoParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace eng;

void DoParticle::Awake() {
    particle = gameObject().GetComponent<ParticleSystem>();
}

void DoParticle::OnEnable() {
    lasttime = Time::realtimeSinceStartup();
}

void DoParticle::Update() {
    if (Time::timeScale() != 0.f) return;
    float now = Time::realtimeSinceStartup();
    if (ParticleSystem* ps = particle.get()) ps->Simulate(now - lasttime, true, false);
    lasttime = now;
}
