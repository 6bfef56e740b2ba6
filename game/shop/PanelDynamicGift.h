#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelBase.h"

#include <string>

// The timed supreme-VIP offer: the top tier with extra coins and diamonds (pay point 27), under a countdown and
// a falling stock counter that both survive restarts through their preferences keys.
class PanelDynamicGift : public PanelBase {
public:
    static PanelDynamicGift* self;
    static constexpr const char* panelName = "PanelGiftSpecial11";
    static constexpr int sdkID = 27;
    static constexpr const char* kStockKey = "lastBuyNums";
    static constexpr const char* kStartKey = "startLimitSaveTM";
    static constexpr int kFullStock = 30;
    // A countdown longer than a few months is an editor slip; it is held there.
    static constexpr int kMaxLimitMinute = 100000;
    // Openings so far.
    static int openCalls;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnVIP_YG;
    eng::Ref<eng::GameObject> btnVIP_KS;
    eng::Ref<eng::GameObject> lastBuyNumTX;
    eng::Ref<eng::GameObject> lastBuyNumTF;
    eng::Ref<eng::GameObject> limitTimeTX;
    float minDelayTM = 3.f;
    float maxDelayTM = 8.f;
    int minReduceNum = 1;
    int maxReduceNum = 3;
    int LimitMinute = 30;

    bool beGameSuccessPop = false;
    int lastBuyNums = kFullStock;
    float updateLastTM = 0.f;
    float delayLastTM = 0.f;
    int limitTM = -1;
    std::string startLimitSaveTM = "0";

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(bool gamesuccesspop);

    // The countdown's text for R seconds left and the centisecond digits C.
    static std::string LimitText(int remainSeconds, int centis);

    void BtnBuy();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelDynamicGift>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void ShowStock();
    void ShowBuyButtons();
    void DrawCountdown();
    float NextDelay() const;
    long long LimitSeconds() const;
    bool pausedHere_ = false;
};
