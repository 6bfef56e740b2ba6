#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelBase.h"

// The 0.01-yuan pack: a few diamonds and coins, bought once (pay point 21).
class PanelGiftRole2ZY_001 : public PanelBase {
public:
    static PanelGiftRole2ZY_001* self;
    static constexpr const char* panelName = "PanelGiftTMBZY_0.01";
    static constexpr int sdkID = 21;
    static int buyBackCalls;

    eng::Ref<eng::GameObject> btnBuy_YG;
    eng::Ref<eng::GameObject> btnBuy_KS;
    eng::Ref<eng::GameObject> btnBuy_YL;
    eng::Ref<eng::GameObject> btnBack_YG;
    eng::Ref<eng::GameObject> btnBack_KS;
    eng::Ref<eng::GameObject> btnBack_YL;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel();
    // Grants the pack unless it is owned. It grants only: a purchase writes its one charge record itself, and a
    // free redeem is no charge.
    static void BuyBack();

    void BtnBuy();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelGiftRole2ZY_001>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
