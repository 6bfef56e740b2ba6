#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// The tutorial overlay. Only its open test is here so far; the start-up loader sets `self`.
class PanelTeach : public eng::Behaviour {
public:
    static PanelTeach* self;

    void Awake() override;
    void OnDestroy() override;

    // True when the overlay exists and its object is active.
    static bool bePanelActive();

    static void Register(eng::TypeBuilder<PanelTeach>&);
};
