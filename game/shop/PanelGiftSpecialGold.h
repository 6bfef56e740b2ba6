#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelBase.h"

// The gold bundle: the sixth tank and plane with coins and diamonds (pay point 24). Its bought flag lives in its
// own preferences key, read back by the central state at start-up.
class PanelGiftSpecialGold : public PanelBase {
public:
    static PanelGiftSpecialGold* self;
    static constexpr const char* panelName = "PanelGiftSpecialGold";
    static constexpr const char* kSaveKey = "saveGiftSpecialGold";
    static constexpr int sdkID = 24;
    static bool saveGiftSpecialGold;
    static int buyBackCalls;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBuy_YG;
    eng::Ref<eng::GameObject> btnBuy_KS;
    eng::Ref<eng::GameObject> costNum_YG;
    bool beStrong = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool beStrong);
    static bool CheckBuy() { return saveGiftSpecialGold; }
    // Grants the bundle; it has no owned check, so each call pays the coins and diamonds again (the roles only
    // while not owned).
    static void BuyBack();

    void BtnBuy();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelGiftSpecialGold>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
