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
    if (ParticleSystem* ps = particle.get()) {
        // Simulating leaves the system paused; a playing one must go on by itself once the game resumes.
        const bool playing = ps->isPlaying();
        ps->Simulate(now - lasttime, true, false);
        if (playing) ps->Play();
    }
    lasttime = now;
}
