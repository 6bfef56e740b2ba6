#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/RoleType.h"
#include "game/ui/PanelBase.h"

#include <functional>
#include <string>
#include <vector>

// Pay points that the purchase confirmation can picture; the values are the pay points of the same names.
enum class PaymentEnum {
    None = 0,
    SDKId_MaxLevel = 10,
    SDKId_Coin_6 = 11,
    SDKId_Diamond_6 = 12,
    SDKId_Diamond_12 = 13,
    SDKId_Diamond_20 = 14,
    SDKId_Diamond_2 = 17,
    SDKId_Coin_18 = 18,
    SDKID_Pay001 = 21,
};

// The purchase confirmation: a picture of the pack and a sentence saying that a click confirms the price.
class PanelGiftNoNormal : public PanelBase {
public:
    // One request, as the callers made it.
    struct Opening {
        int sdkId = 0;
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;
        std::function<void()> successAction;
    };
    // The picture of one pack.
    struct GiftIndex {
        PaymentEnum sdkId = PaymentEnum::None;
        eng::Ref<eng::GameObject> giftItem;
    };

    static PanelGiftNoNormal* self;
    static constexpr const char* panelName = "PanelGiftNoNormal";
    // The latest requests of this run, oldest first.
    static constexpr size_t kKeptOpenings = 32;
    static std::vector<Opening> openings;

    eng::Ref<eng::GameObject> btnBuyObj;
    eng::Ref<eng::GameObject> btnBackObj;
    eng::Ref<eng::Text> buyText;
    std::vector<GiftIndex> giftItemShows;
    int sdkID = 0;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    std::function<void()> successAction;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(int sdkId, RoleType roleType, int roleI, std::function<void()> successAction);
    // The confirmation sentence of a pay point; empty for a pay point it does not word.
    static std::string BuyText(int sdkId);

    void ShowDetials();
    void BtnBuy();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelGiftNoNormal>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
