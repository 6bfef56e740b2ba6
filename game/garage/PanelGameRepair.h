#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/garage/Role.h"
#include "game/shop/CostDatas.h"
#include "game/ui/PanelBase.h"

#include <vector>

namespace eng {
class Text;
}

// The prompt a level start opens for a vehicle with no durability left: repairs it to full at the price of a
// fully broken vehicle and goes on with the chapter start; backing out goes on with the start unrepaired.
class PanelGameRepair : public PanelBase {
public:
    static constexpr const char* panelName = "PanelGameRepair";
    static constexpr int kVideoSite = -10;
    static constexpr int kVideoType = 4;

    static PanelGameRepair* self;

    eng::Ref<eng::Text> repairWord;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnRepair;
    eng::Ref<eng::GameObject> btnWatchVideo;
    CostDatas repairdata;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;

    static void OpenPanel(RoleType roleType, int roleI);
    static bool bePanelActive();

    void openPanel(RoleType roleType, int roleI);
    void showDetials();
    void exitPanel();
    void BtnRepair();
    void OnClickToShowVideo();
    void BtnBack() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelGameRepair>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    bool hasPrice_ = false;
};
