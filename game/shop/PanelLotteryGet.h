#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"

// The short reward pop-up: one icon and count, gone after two seconds (paused or not).
class PanelLotteryGet : public eng::Behaviour {
public:
    static PanelLotteryGet* self;
    static constexpr const char* panelName = "PanelLotteryGet";
    static constexpr float kShowSeconds = 2.f;

    eng::Ref<eng::Image> rewardItemIMG;
    eng::Ref<eng::Text> rewardNumTX;
    eng::Ref<eng::GameObject> rewardGetAni;
    float rewardGetAniDelay = 0.2f;

    static void OpenPanel();
    static bool bePanelActive();
    void SetRewardItem(Constant::T_IitemType rewardI, int rewardN);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Found by name, it may go without ever waking.
    ~PanelLotteryGet() override;

    static void Register(eng::TypeBuilder<PanelLotteryGet>& t);

private:
    eng::Routine ShowThenHide();
};
