#pragma once
#include "engine/device/peers/AdApiPeer.h"
#include "game/services/ADControl.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"
#include "tests/game/core/GameStateFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The central state with a toast layer and an ad controller made from a small configuration:
//   kind 0 选择界面免费钻石: 2 a day, pays 20 diamonds then 100 coins;
//   kind 4 修复界面免费金币: no limit, pays 50 coins;
//   kind 3 结算双倍奖励: 1 a day, pays nothing;
//   roles: tank 3 for 2 videos, plane 3 for 3 videos; forced result videos after levels 3 and 5.
// The controller has woken but not yet had its first frame (the day check) when the test starts.
class ADControlTest : public GameStateFixture {
public:
    ADControlTest();
    ~ADControlTest() override;

    static std::vector<ADControl::WatchVideoConfig> Configs();
    // A fresh controller: `setup` runs on it before it wakes.
    ADControl* MakeControl(const std::function<void(ADControl&)>& setup = {});
    // The controller of a later start of the game: the old one is gone, the store stays.
    ADControl* Restart(const std::function<void(ADControl&)>& setup = {});

    // The values of every stream event of a placement so far, in order.
    std::vector<std::string> SiteEvents(int site);
    std::vector<std::string> Toasts();

    // Android against the simulated ad SDK, serving one video unit "v1" for the placements in `videoPositions`
    // ("" = all) and interstitials at placement 2; returns when a video is ready.
    void UseDevice(const std::string& videoPositions = "");
    // Steps frames until done, bounded by real time so the ad module's timers get their chance.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0);
    int PeerCalls(const std::string& method) const;

    UiMgr* ui = nullptr;
    PanelShowTips* tips = nullptr;
    ADControl* ad = nullptr;
    std::shared_ptr<eng::AdApiPeer> peer;
    std::vector<std::string> toasts;
};
