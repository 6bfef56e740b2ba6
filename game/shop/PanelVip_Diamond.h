#pragma once
#include "game/shop/PanelVipTier.h"

// The panel that sells the diamond VIP tier alone.
class PanelVip_Diamond : public PanelVipTier {
public:
    static constexpr const char* panelName = "PanelVip_Diamond";
    static PanelVip_Diamond* self;

    int Tier() const override { return 1; }
    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // With gamesuccesspop it was opened by a level win.
    static void OpenPanel(bool gamesuccesspop);

    static void Register(eng::TypeBuilder<PanelVip_Diamond>& t);
};
