#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/shop/CostDatas.h"
#include "game/ui/PanelBase.h"

#include <vector>

namespace eng {
class Image;
class Text;
} // namespace eng

// The repair prompt for a damaged vehicle: repairs to full with repair cards (one per started 200 Hp missing)
// when enough are held, else for the coins or diamonds the durability left prices; offers a video for free coins.
class PanelRepairTips : public PanelBase {
public:
    static constexpr const char* panelName = "PanelrepairTips";
    static constexpr int kHpPerCard = 200;
    static constexpr int kVideoSite = -10;
    static constexpr int kVideoType = 4;

    static PanelRepairTips* self;

    eng::Ref<eng::Image> hpFillImg;
    eng::Ref<eng::Text> nowHpTX;
    eng::Ref<eng::Text> maxHpTX;
    eng::Ref<eng::Text> costword;
    eng::Ref<eng::Text> propCardNum;
    // The tank repair card's picture, then the plane's.
    std::vector<eng::Ref<eng::GameObject>> propCardImg;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::GameObject> bgBtn;
    eng::Ref<eng::GameObject> btnWatchVideo;

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    CostDatas costData;
    // Cards a repair will use; 0 when it is paid in currency.
    int useCardRepir = 0;
    int costPropCardItemId = 100;

    static void OpenPanel(RoleType roleType, int roleI);
    static bool bePanelActive();
    // Cards needed to repair from hp to maxHp: one per started kHpPerCard missing.
    static int CardsNeeded(int hp, int maxHp);

    void openPanel(RoleType roleType, int roleI);
    void showDetials();
    void exitPanel();
    void BtnRepair();
    void OnClickToShowVideo();
    void BtnBack() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelRepairTips>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    // The price row for the durability left was found.
    bool hasPrice_ = false;
};
