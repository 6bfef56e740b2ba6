#pragma once
#include "game/core/Constant.h"
#include "game/ui/PanelBase.h"

// The short reward pop-up of one reward icon and count. Only what the PK rank reward calls is here so far.
class PanelLotteryGet : public PanelBase {
public:
    static constexpr const char* panelName = "PanelLotteryGet";
    static PanelLotteryGet* self;

    Constant::T_IitemType rewardType = Constant::T_IitemType::Coins;
    int rewardNum = 0;

    static void OpenPanel();
    static bool bePanelActive() { return IsShown(self); }
    void SetRewardItem(Constant::T_IitemType type, int num) {
        rewardType = type;
        rewardNum = num;
    }

    void Awake() override { self = this; }
    void OnDestroy() override {
        if (self == this) self = nullptr;
    }
};
