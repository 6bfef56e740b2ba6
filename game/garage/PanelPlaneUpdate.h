#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/garage/PlaneBtnContrl.h"

// The plane upgrade screen. Only its button strip is here so far.
class PanelPlaneUpdate : public eng::Behaviour {
public:
    static PanelPlaneUpdate* self;
    eng::Ref<PlaneBtnContrl> planeBtnContrl;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
};
