#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"

// The short reward pop-up of one reward icon and count. Only what the PK rank reward calls is here so far.
class PanelLotteryGet : public eng::Behaviour {
public:
    static constexpr const char* panelName = "PanelLotteryGet";
    static PanelLotteryGet* self;

    eng::Ref<eng::Text> rewardNumTX;

    static void OpenPanel();
    static bool bePanelActive() { return self && self->gameObject().activeInHierarchy(); }
    void SetRewardItem(Constant::T_IitemType rewardI, int rewardN) {
        (void)rewardI;
        if (eng::Text* text = rewardNumTX.get()) text->text = "X" + std::to_string(rewardN);
    }

    void Awake() override { self = this; }
    void OnDestroy() override {
        if (self == this) self = nullptr;
    }
};
