#pragma once
#include "engine/core/EngineModule.h"

#include <vector>

namespace eng {

class AudioSource;
class Engine;

// Advances every active audio source once a frame, after LateUpdate, by real (unscaled) time.
class AudioModule : public EngineModule {
public:
    explicit AudioModule(Engine& engine);
    ~AudioModule() override;

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    // Every source of the engine, in creation order (inactive ones included).
    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    void Tick();

    Engine& engine_;
    int hook_ = 0;
    std::vector<AudioSource*> sources_;
};

} // namespace eng
