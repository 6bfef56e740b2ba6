#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// A guard object that takes itself away for good once a purchase starts.
class EventContrl : public eng::Behaviour {
public:
    static EventContrl* self;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
