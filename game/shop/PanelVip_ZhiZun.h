#pragma once
#include "game/shop/PanelVipTier.h"

// The panel that sells the supreme VIP tier alone; also the strengthen offer of the PK result.
class PanelVip_ZhiZun : public PanelVipTier {
public:
    static constexpr const char* panelName = "PanelVip_ZhiZun";
    static PanelVip_ZhiZun* self;
    // Openings so far.
    static int openCalls;

    // Opened from the PK result's strengthen offer.
    bool beStrong = false;

    int Tier() const override { return 2; }
    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // With gamesuccesspop it was opened by a level win.
    static void OpenPanel(bool gamesuccesspop, bool beStrong);
    void exitPanel() override;

    static void Register(eng::TypeBuilder<PanelVip_ZhiZun>& t);
};
