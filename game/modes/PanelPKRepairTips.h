#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/shop/CostDatas.h"
#include "game/ui/PanelBase.h"

namespace eng {
class Image;
class Text;
} // namespace eng

// The PK start's prompt for a tank below half durability: repair it to full for the price the repair table asks.
// It does not go on to the match; the player presses start again.
class PanelPKRepairTips : public PanelBase {
public:
    static constexpr const char* panelName = "PanelPKrepair";
    static constexpr int kVideoSite = -10;
    static constexpr int kVideoType = 4;
    static PanelPKRepairTips* self;

    eng::Ref<eng::Image> hpFillImg;
    eng::Ref<eng::Text> nowHpTX;
    eng::Ref<eng::Text> maxHpTX;
    eng::Ref<eng::Text> costword;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::GameObject> bgBtn;
    eng::Ref<eng::GameObject> btnWatchVideo;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    CostDatas costData;

    static void OpenPanel(RoleType roleType, int roleI);
    static bool bePanelActive();
    void openPanel(RoleType roleType, int roleI);
    void exitPanel();
    void showDetials();
    void BtnRepair();
    void OnClickToShowVideo();
    void BtnBack() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelPKRepairTips>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    bool hasPrice_ = false;
};
