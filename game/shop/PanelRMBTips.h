#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/services/LogmentItemEnum.h"
#include "game/ui/PanelBase.h"

#include <functional>
#include <string>
#include <vector>

// The currency-shortage prompt: offers a coin or diamond pack for real money (or a free video) when a price in
// coins or diamonds cannot be paid. It grants nothing itself: the caller's success action runs once the pack is
// bought, its failure action when the player declines.
class PanelRMBTips : public PanelBase {
public:
    // One request, as the callers made it (the last one is the one answered).
    struct Opening {
        int sdkId = 0;
        LogmentItemEnum itemEnum = LogmentItemEnum::Item_None;
        std::function<void()> successAction;
        std::function<void()> failAction;
    };

    static PanelRMBTips* self;
    static constexpr const char* panelName = "PanelRMBTips";
    // The latest requests of this run, oldest first.
    static constexpr size_t kKeptOpenings = 32;
    static std::vector<Opening> openings;

    eng::Ref<eng::Text> promptText;
    Constant::T_IitemType buyObjType = Constant::T_IitemType::Coins;
    Constant::T_IitemType costType = Constant::T_IitemType::RMB;
    float costNums = 0.f;
    int buyNums = 0;
    int sdkId = 0;
    LogmentItemEnum itemEnum = LogmentItemEnum::Item_None;
    std::function<void()> successAction;
    std::function<void()> failAction;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBack1;
    eng::Ref<eng::GameObject> btnBuy;
    eng::Ref<eng::GameObject> btnVideoCoin;
    eng::Ref<eng::GameObject> btnVideoDiamond;
    eng::Ref<eng::GameObject> nomalBtnControl;
    eng::Ref<eng::GameObject> videoBtnControl;

    void Awake() override;
    void OnDestroy() override;

    // The pack to offer for a missing currency: 13 for diamonds; 18 for coins when the server's big-gold switch
    // is on, else 11; 1 for any other kind.
    static int GetSdkIdByShortage(Constant::T_IitemType missing);

    static void OpenPanel(int sdkId, LogmentItemEnum itemEnum, std::function<void()> successAction,
                          std::function<void()> failAction);
    static bool bePanelActive();

    // The question: "您的金币不足，\n是否花费" P "元购买" N "金币" (or 钻石).
    static std::string QuestionText(Constant::T_IitemType buyObjType, float price, int amount);

    void OnClickToShowVideoByCoin();
    void OnClickToShowVideoByDiamond();
    void BtnBuy();
    void BtnBack() override;
    void exitPanel();

    static void Register(eng::TypeBuilder<PanelRMBTips>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void showWord();
    // The success of both purchase roads: close, send the charge record, then the caller's action.
    static void BuyBack(int paidSdkId, LogmentItemEnum paidItem, std::function<void()> success);
};
