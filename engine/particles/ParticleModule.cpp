/*
 * Keeps a list of particle systems and advances them from an engine hook. Systems add themselves
 * on construction and remove themselves on destruction; the list holds plain pointers and owns
 * nothing.
 */
#include "engine/particles/ParticleModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace eng {

ParticleModule::ParticleModule(Engine& engine) : engine_(engine) {
    // The callback captures this, so the destructor has to remove the hook.
    hook_ = engine_.AddHook(FramePhase::Animate, [this] { Tick(); });
}

ParticleModule::~ParticleModule() {
    engine_.RemoveHook(hook_);
}

void ParticleModule::Add(ParticleSystem* system) {
    systems_.push_back(system);
}

void ParticleModule::Remove(ParticleSystem* system) {
    std::erase(systems_, system);
}

void ParticleModule::Tick() {
    // Stop actions may deactivate or destroy systems while we walk them.
    std::vector<Ref<ParticleSystem>> snapshot(systems_.begin(), systems_.end());
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (auto& ref : snapshot) {
        ParticleSystem* p = ref.get();
        // Checked at each step, since an earlier system's stop action may have destroyed or
        // disabled this one.
        if (!p || !p->isActiveAndEnabled()) continue;
        p->Advance((p->useUnscaledTime ? unscaled : scaled) * p->simulationSpeed);
    }
}

} // namespace eng
