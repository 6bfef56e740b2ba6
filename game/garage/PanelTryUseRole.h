#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/RoleType.h"
#include "game/ui/PanelBase.h"

#include <functional>
#include <string>
#include <vector>

class SpriteNumber;

// The offer of a role the player does not own, in two modes: the try offer during a level switches to the role
// for the rest of the level (at once or after a video); the buy offer sells it.
class PanelTryUseRole : public PanelBase {
public:
    static constexpr const char* panelName = "PanelTryUseRole";
    static PanelTryUseRole* self;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnTry_YG;
    eng::Ref<eng::GameObject> btnTry_KS;
    eng::Ref<eng::GameObject> btnBuy_KS;
    eng::Ref<eng::GameObject> btnBuy_YG;
    eng::Ref<eng::GameObject> btnWatchVideo;
    eng::Ref<eng::GameObject> watchVideoTip;
    eng::Ref<SpriteNumber> roleCostNum_YG;
    eng::Ref<eng::Text> uiPriceTX_KS;
    eng::Ref<eng::Text> uiPriceTX_KS_HJTMB;
    eng::Ref<eng::Text> uiPriceTX_KS_BXBRN;
    eng::Ref<eng::Text> uiBuyTX;
    eng::Ref<eng::Text> uiBuyTX_HJTMB;
    eng::Ref<eng::Text> uiBuyTX_BXBRN;
    std::vector<eng::Ref<eng::GameObject>> tanksTF;
    std::vector<eng::Ref<eng::GameObject>> planesTF;

    bool buyRole = false;
    bool beBuyRoleSuccess = false;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    bool teachTryRole = false;
    bool successPop = false;
    std::function<void()> successAction;
    bool beStrong = false;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(RoleType roleType, int roleI, bool buy, bool successPop, std::function<void()> successAction,
                          bool beStrong);
    void BtnBack() override;
    void BtnTry();
    void BtnBuy();
    void BtnWatchVideo();
    void showDetials();

    // The pay point whose price the try offer's digits show for a role.
    static int DisplayPayPoint(RoleType roleType, int roleI);
    // What buying the role costs as the texts name it: a money price in yuan as a decimal ("6元", "0.1元"), any
    // other price as its amount and kind ("3000金币"); empty when the role has no price.
    static std::string BuyPriceText(RoleType roleType, int roleI);

    static void Register(eng::TypeBuilder<PanelTryUseRole>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void openPanel(RoleType roleType, int roleI);
    void PopPanel(RoleType roleType, int roleI, std::function<void()> successAction, bool successPop, bool beStrong);
    void Bought();
    void VideoWatched(bool ok);
    bool pauseHeld_ = false;
};
