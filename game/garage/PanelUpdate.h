#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The upgrade offer. Redraw requests are counted until the offer itself is in.
class PanelUpdate : public eng::Behaviour {
public:
    static PanelUpdate* self;
    int showDetialsCalls = 0;
    void showDetials() { ++showDetialsCalls; }

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
};
