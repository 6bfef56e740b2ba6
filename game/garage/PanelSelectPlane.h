#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/garage/PlaneBtnContrl.h"

// The plane selection screen. Only its button strip is here so far.
class PanelSelectPlane : public eng::Behaviour {
public:
    static PanelSelectPlane* self;
    eng::Ref<PlaneBtnContrl> planeBtnContrl;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool showGoal, bool showEndlessGoal, bool showPkGoal);
};
