#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

// Destroys its object a fixed time after it first starts; never gives anything to a pool.
class AutoDestroy : public eng::Behaviour {
public:
    float duration = 5.f;

    void Start() override;
    static void Register(eng::TypeBuilder<AutoDestroy>& t);

private:
    eng::Routine DestroyLater();
};
