#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace Quenby::Pooling {

// Gives its object back to its pool (or destroys it) a fixed game time after each showing.
class DelayRecycleOrDestroy : public eng::Behaviour {
public:
    float delayTime = 1.f;
    float curDelayTime = 0.f;

    void OnEnable() override;
    void Update() override;

    static void Register(eng::TypeBuilder<DelayRecycleOrDestroy>& t);
};

} // namespace Quenby::Pooling
