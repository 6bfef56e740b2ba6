#pragma once
#include "game/shop/PanelVipTier.h"

// The panel that sells the gold VIP tier alone.
class PanelVip_Gold : public PanelVipTier {
public:
    static constexpr const char* panelName = "PanelVip_Gold";
    static PanelVip_Gold* self;

    int Tier() const override { return 0; }
    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // With gamesuccesspop it was opened by a level win.
    static void OpenPanel(bool gamesuccesspop);

    static void Register(eng::TypeBuilder<PanelVip_Gold>& t);
};
