#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/RoleType.h"
#include "game/garage/RoleCost.h"
#include "game/ui/PanelBase.h"
#include "game/ui/ShowCostBtn.h"

#include <string>
#include <vector>

// The role purchase prompt of the garages: buys the selected tank or plane with fragments when its cost
// allows them and enough are held, else with its price in coins, diamonds or money.
class PanelBuyRoleTips : public PanelBase {
public:
    static constexpr const char* panelName = "PanelBuyRoleTips";
    static PanelBuyRoleTips* self;

    // Index 0 for planes, 1 for tanks.
    std::vector<eng::AssetRef<eng::Sprite>> headimg;
    eng::Ref<eng::Image> roleHeadImg;
    eng::Ref<eng::Text> roleName;
    eng::Ref<eng::Text> buyWord;
    eng::Ref<ShowCostBtn> btnBuy;
    eng::Ref<ShowCostBtn> btnBuy_KS;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBuyTF;
    eng::Ref<eng::GameObject> buyCon;
    eng::Ref<eng::GameObject> buyCon_KS;
    eng::Ref<eng::GameObject> buyTX;
    RoleCost roleCost;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    bool beBuyUseDebris = false;

    void Awake() override;
    void OnDestroy() override;

    static void OpenPanel(RoleType roleType, int roleI);
    static bool bePanelActive();
    // The question for a price: "是否花费" + amount + the kind's name + "购买？"; money as a decimal.
    static std::string BuyText(const RoleCost& cost, bool withDebris);

    void BtnBuy();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelBuyRoleTips>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void ShowDetials();
    void Finish();
};
