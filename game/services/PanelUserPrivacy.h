#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"

// The user-agreement and privacy panel. Only its open test is here so far.
class PanelUserPrivacy : public eng::Behaviour {
public:
    static PanelUserPrivacy* self;

    void Awake() override;
    void OnDestroy() override;

    // True when the panel exists and its object is active.
    static bool bePanelActive();

    static void Register(eng::TypeBuilder<PanelUserPrivacy>&) {}
};
