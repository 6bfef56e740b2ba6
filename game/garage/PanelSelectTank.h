#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/garage/TanksBtnCntrl.h"

// The tank selection screen. Only its button strip is here so far.
class PanelSelectTank : public eng::Behaviour {
public:
    static PanelSelectTank* self;
    eng::Ref<TanksBtnCntrl> tanksBtnContrl;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
};
