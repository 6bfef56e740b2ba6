#pragma once
#include "game/sdk/SDKCallback.h"

#include <string>
#include <vector>

// The game's answers to the maker's SDK facade, handed to it by the payment object at start-up. The game keeps
// no score, level or user data for the SDK: it answers "0" and 0, and takes no notice of mail counts, UI modes,
// server data, page jumps or tips.
class OnSDKCallback : public SDKCallback {
public:
    void OnMailCountChanged(int count) override;
    void UseUIMode(int modeId) override;
    void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) override;
    std::string GetUserData() override;
    void JumpPage(const std::string& data) override;
    int GetMaxScore() override;
    int GetGameLevel(bool isMax) override;
    void ShowTips(const std::string& tip) override;
};
