#pragma once
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "game/sdk/SDKCallback.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The game's side of the SDK callback, recording what it receives; it reports levels 7 and 9.
class RecordingSdkCallback : public SDKCallback {
public:
    std::vector<int> mailCounts;
    std::vector<int> uiModes;
    struct ServerData {
        std::string data;
        std::vector<GRewardItem> items;
    };
    std::vector<ServerData> serverData;
    std::vector<std::string> jumps;
    std::vector<std::string> tips;
    int level = 7;
    int maxLevel = 9;

    void OnMailCountChanged(int count) override { mailCounts.push_back(count); }
    void UseUIMode(int modeId) override { uiModes.push_back(modeId); }
    void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) override {
        serverData.push_back({data, items});
    }
    std::string GetUserData() override { return "0"; }
    void JumpPage(const std::string& data) override { jumps.push_back(data); }
    int GetMaxScore() override { return 0; }
    int GetGameLevel(bool isMax) override { return isMax ? maxLevel : level; }
    void ShowTips(const std::string& tip) override { tips.push_back(tip); }
};

// A fresh engine for each SDK test, on the editor or the Android path.
class SdkFixture : public ::testing::Test {
protected:
    // The editor: no Java side at all.
    void UseEditor();
    // Android against the simulated device.
    void UseAndroid();
    // Android with no Java classes registered: every binding fails.
    void UseAndroidWithoutDevice();

    // The number of live objects whose name starts with `prefix`.
    int CountObjects(const std::string& prefix) const;
    // The live objects whose name starts with `prefix`.
    std::vector<eng::GameObject*> Objects(const std::string& prefix) const;

    TestWorld w;
};
