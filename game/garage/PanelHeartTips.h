#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

namespace eng {
class Text;
}
class SpriteNumber;

// The energy purchase: offers every missing point for diamonds, the number fixed when it opens. Short of
// diamonds it hands over to the money prompt for the diamond pack and stays open for another try.
class PanelHeartTips : public PanelBase {
public:
    static constexpr const char* panelName = "PanelheartTips";

    static PanelHeartTips* self;
    // Calls of OpenPanel, whether or not a panel could be found.
    static int openCalls;

    int HEART_COST_NUM = 5;
    eng::Ref<eng::Text> tipWord;
    eng::Ref<SpriteNumber> buyHeartNums;
    eng::Ref<SpriteNumber> costDiamondNums;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBuy;
    int heartnum = 0;

    static void OpenPanel();
    static bool bePanelActive();

    void openPanel();
    void showDetials();
    void exitPanel();
    void BtnBuy();
    void BtnBack() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelHeartTips>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
