#pragma once
#include "engine/core/EngineModule.h"

#include <vector>

namespace eng {

class Engine;
class ParticleSystem;

// Advances every active particle system once a frame, after the delayed calls.
class ParticleModule : public EngineModule {
public:
    explicit ParticleModule(Engine& engine);
    ~ParticleModule() override;

    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    const std::vector<ParticleSystem*>& systems() const { return systems_; }

private:
    void Tick();

    Engine& engine_;
    int hook_ = 0;
    std::vector<ParticleSystem*> systems_;
};

} // namespace eng
