#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// Keeps its object across scene loads.
class SetDontDestroyOnLoad : public eng::Behaviour {
public:
    void Awake() override;
};
