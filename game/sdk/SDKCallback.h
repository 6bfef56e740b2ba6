#pragma once
#include "game/sdk/GRewardItem.h"

#include <string>
#include <vector>

// What the game answers and receives for the maker's SDK: mail counts, server grants, page jumps, tips and the
// numbers the SDK's records ask for.
class SDKCallback {
public:
    virtual ~SDKCallback() = default;

    virtual void OnMailCountChanged(int count) = 0;
    virtual void UseUIMode(int modeId) = 0;
    // `data` is the server's raw message.
    virtual void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) = 0;
    virtual std::string GetUserData() = 0;
    virtual void JumpPage(const std::string& data) = 0;
    virtual int GetMaxScore() = 0;
    // The current level, or the highest one reached when `isMax`.
    virtual int GetGameLevel(bool isMax) = 0;
    virtual void ShowTips(const std::string& tip) = 0;
};
