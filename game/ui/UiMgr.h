#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelShowTips.h"

// The panel manager. Only its toast layer is here so far.
class UiMgr : public eng::Behaviour {
public:
    static UiMgr* self;

    eng::Ref<PanelShowTips> panelShowTips;

    void Awake() override;
    void OnDestroy() override;
};
