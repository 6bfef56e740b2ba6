#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/garage/TanksBtnCntrl.h"

// The tank upgrade screen. Only its button strip is here so far.
class PanelTankUpdate : public eng::Behaviour {
public:
    static PanelTankUpdate* self;
    eng::Ref<TanksBtnCntrl> tanksBtnCntrl;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
};
