#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The online reward, offered on the title screen when the device is offline: 100 coins, once per install.
class PanelOnlineReward : public eng::Behaviour {
public:
    static PanelOnlineReward* self;
    static constexpr const char* panelName = "PanelOnlineReward";
    static constexpr const char* kSavedKey = "hasGetOnlineReward";
    static constexpr int kRewardCoins = 100;
    static constexpr const char* kGotTip = "领取成功";
    static constexpr const char* kAlreadyTip = "在线奖励已领取";
    static int loadCalls;
    static bool hasGetOnlineReward;

    eng::Ref<eng::GameObject> btnReward;
    eng::Ref<eng::GameObject> btnClose;

    static void getOnlineRewardData();
    static void saveOnlineRewardData();
    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();
    void BtnReward();
    void BtnBack();

    void Awake() override;
    void OnDestroy() override;
    // Found by name, it may go without ever waking.
    ~PanelOnlineReward() override;

    static void Register(eng::TypeBuilder<PanelOnlineReward>& t);
};
