#pragma once
#include "game/sdk/SDKCallback.h"

// Stands in when the game hands the SDK no callback: it logs what it receives and reports level 1.
class DefaultSDKCallback : public SDKCallback {
public:
    void OnMailCountChanged(int count) override;
    void UseUIMode(int modeId) override;
    void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) override;
    std::string GetUserData() override { return {}; }
    void JumpPage(const std::string& data) override;
    int GetMaxScore() override { return 1; }
    int GetGameLevel(bool) override { return 1; }
    void ShowTips(const std::string& tip) override;
};
