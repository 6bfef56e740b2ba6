/*
 * Simulates emitters whose particles are nothing but ages. Play and Simulate open a cycle through
 * StartCycle; Advance then cuts each time step at cycle ends, ages the living particles, emits
 * what fell due and prunes the dead. The flags playing_, emitting_ and paused_ steer this, and
 * CheckFinished closes a run and fires the stop action once. Most public calls walk Family, so
 * they reach active child systems as well.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleModule.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Keeps a zero or negative duration from spinning a looping system forever.
constexpr float kMinDuration = 1e-3f;
} // namespace

ParticleSystem::ParticleSystem() {
    if (Engine* e = Engine::Current()) e->Module<ParticleModule>().Add(this);
}

ParticleSystem::~ParticleSystem() {
    // FindModule may give null, hence the test before removal.
    if (Engine* e = Engine::Current())
        if (auto* m = e->FindModule<ParticleModule>()) m->Remove(this);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    // The cast lets the const IsAlive share this walk with the calls that change the systems.
    auto* self = const_cast<ParticleSystem*>(this);
    std::vector<ParticleSystem*> out{self};
    if (!withChildren) return out;
    // This system is always in the list, even when inactive; other systems on the same object are
    // left out.
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (&p->gameObject() != &gameObject() && p->gameObject().activeInHierarchy()) out.push_back(p);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->paused_ = false;
        // A paused system that is still playing keeps its time, particles and emission debt; only
        // one that is not playing gets a new cycle.
        if (!p->playing_) {
            p->emitDebt_ = 0.0;
            p->StartCycle();
        }
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->playing_ = false;
        p->emitting_ = false;
        p->paused_ = false;
        p->time_ = 0.f;
        if (clear) p->ages_.clear();
        // Runs after the flags are reset, because it does nothing while playing_ is set. A parent
        // comes before its children, so it may still see them alive; its action then waits for a
        // later Advance.
        p->CheckFinished();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    // An idle, empty system is not paused, so it still counts as stopped.
    for (ParticleSystem* p : Family(withChildren))
        if (p->playing_ || !p->ages_.empty()) p->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->ages_.clear();
        p->CheckFinished();
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* p : Family(withChildren)) {
        if (restart) p->ages_.clear();
        if (restart || !p->playing_) {
            p->emitDebt_ = 0.0;
            p->StartCycle();
        }
        // Advance returns at once when paused, so the flag is lifted for the step and set again
        // only if something is left to hold.
        p->paused_ = false;
        p->Advance(std::max(t, 0.f));
        p->paused_ = p->playing_ || !p->ages_.empty();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn(0.f);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* p : Family(withChildren))
        if ((p->playing_ && p->emitting_) || !p->ages_.empty()) return true;
    return false;
}

void ParticleSystem::SetTime(float t) {
    // Only moves the clock. Bursts skipped by a jump forward are not emitted, and a jump back lets
    // them fire again.
    time_ = std::clamp(t, 0.f, std::max(duration, kMinDuration));
}

void ParticleSystem::StartCycle() {
    playing_ = true;
    emitting_ = true;
    armed_ = true;
    time_ = 0.f;
    if (!emissionEnabled) return;
    // Bursts at time 0 belong here, since EmitRange leaves out the start of its range and would
    // miss them.
    for (const ParticleBurst& b : bursts)
        if (b.time <= 0.f)
            for (int i = 0; i < b.count; ++i)
                Spawn(0.f);
}

void ParticleSystem::Spawn(float age) {
    // Particles over the cap are dropped, not postponed. Only stored ones raise born_, which
    // firstParticleSerial depends on.
    if (static_cast<int>(ages_.size()) >= maxParticles || age >= startLifetime) return;
    ages_.push_back(age);
    ++born_;
}

// Emits what falls due within (from, to] of the cycle; `segment` = to - from seconds, at
// whose end the new particles' ages are measured.
void ParticleSystem::EmitRange(float from, float to, float segment) {
    if (!emissionEnabled) return;
    if (emissionRate > 0.f && segment > 0.f) {
        // With rate 10, a segment of 0.25 and no debt, 2.5 are owed: two are born after 0.1 and
        // 0.2, with ages 0.15 and 0.05, and 0.5 carries over. The next segment's first birth then
        // comes after 0.05.
        const double before = emitDebt_;
        emitDebt_ += static_cast<double>(segment) * emissionRate;
        const auto due = static_cast<long long>(std::floor(emitDebt_));
        for (long long j = 1; j <= due; ++j) {
            const double bornAfter = (static_cast<double>(j) - before) / emissionRate;
            Spawn(static_cast<float>(segment - bornAfter));
        }
        emitDebt_ -= static_cast<double>(due);
    }
    // The range is open at the start and closed at the end, so a burst on the border of two
    // segments fires once.
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to)
            for (int i = 0; i < b.count; ++i)
                Spawn(to - b.time);
}

void ParticleSystem::Prune() {
    std::erase_if(ages_, [this](float a) { return a >= startLifetime; });
}

void ParticleSystem::Advance(float dt) {
    // Written as a negation so that NaN is rejected as well.
    if (paused_ || !(dt > 0.f)) return;
    const float cycle = std::max(duration, kMinDuration);
    float left = dt;
    while (left > 0.f) {
        if (!(playing_ && emitting_)) {
            for (float& a : ages_)
                a += left;
            Prune();
            break;
        }
        const float remaining = cycle - time_;
        const bool ends = left >= remaining;
        // If duration was lowered during the cycle, time_ may lie beyond its end; the segment is
        // then zero and the cycle closes at once.
        const float seg = ends ? std::max(remaining, 0.f) : left;
        // Ages the old particles before emitting, because new ones arrive with their age at the
        // segment's end and would otherwise be aged twice.
        for (float& a : ages_)
            a += seg;
        const float from = time_;
        time_ = ends ? cycle : time_ + seg;
        EmitRange(from, time_, seg);
        Prune();
        left -= seg;
        if (ends) {
            if (loop) {
                // The rest of the step goes to the new cycle: at 4.9 of 5 seconds, a step of 0.3
                // splits into 0.1 and 0.2. emitDebt_ is kept, so the rate runs evenly across the
                // seam.
                StartCycle();
            } else {
                emitting_ = false;
            }
        }
    }
    CheckFinished();
}

void ParticleSystem::CheckFinished() {
    if (playing_ && !emitting_ && ages_.empty()) playing_ = false;
    // The action waits for the child systems too, so an effect is not cut short.
    if (!armed_ || playing_ || !ages_.empty() || IsAlive(true)) return;
    // Disarmed before acting, so a handler that calls Stop cannot trigger the action again, and
    // one that calls Play keeps the arming of its new run.
    armed_ = false;
    switch (stopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        gameObject().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        Object::Destroy(&gameObject());
        break;
    case ParticleStopAction::Callback:
        gameObject().SendMessage("OnParticleSystemStopped");
        break;
    }
}

void ParticleSystem::OnEnable() {
    // Leaves children out; each child system follows its own playOnAwake when enabled.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // Deactivation clears the system quietly: no stop action for it.
    armed_ = false;
    Stop(false, true);
}

void ParticleSystem::Register(TypeBuilder<ParticleSystem>& t) {
    t.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("bursts", &ParticleSystem::bursts)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .field("stopAction", &ParticleSystem::stopAction)
        .field("shapeBox", &ParticleSystem::shapeBox);
}

} // namespace eng
