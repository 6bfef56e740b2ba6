/*
 * Builds the small world that the advertising tests run in: a UI root with a toast panel, one
 * advertising control with a short fixed configuration and, on request, a simulated Android device
 * with loaded ads. Restart replaces the control and keeps the stored values, which is how tests
 * play a new start of the game. The remaining helpers read results back from the log, the toast
 * queue and the device's recorded calls.
 */
#include "tests/game/services/ADControlFixture.h"

#include "engine/core/Object.h"
#include "engine/device/Application.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "game/garage/PanelVideoGet.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/PushDataManager.h"
#include "game/shop/PanelShowVideo.h"
#include "game/ui/UiPanelEvents.h"

using namespace LAdModule;

ADControlTest::ADControlTest() {
    // These values are static and outlive a test, so leftovers from an earlier one would otherwise
    // be counted here.
    PanelVideoGet::openings.clear();
    PanelShowVideo::VideoGiftShowTime = 0;
    UiPanelEvents::Reset();
    eng::GameObject* root = w.Create("GameUI");
    ui = root->AddComponent<UiMgr>();
    tips = w.Create("PanelShowTips", &root->transform())->AddComponent<PanelShowTips>();
    ui->panelShowTips = tips;
    // The UI gets a frame to start before the control is made.
    w.Step();
    ad = MakeControl();
}

ADControlTest::~ADControlTest() {
    PanelVideoGet::openings.clear();
    UiPanelEvents::Reset();
}

std::vector<ADControl::WatchVideoConfig> ADControlTest::Configs() {
    using T = WatchVideoType;
    using I = LogmentItemEnum;
    // The limits are small on purpose: a single video exhausts the double reward, and two exhaust
    // the diamonds.
    return {
        {"diamonds", T::选择界面免费钻石, 2, {{I::Item_Diamond, 20}, {I::Item_Coins, 100}}, 0},
        {"repair coins", T::修复界面免费金币, -1, {{I::Item_Coins, 50}}, 0},
        {"double", T::结算双倍奖励, 1, {}, 0},
    };
}

ADControl* ADControlTest::MakeControl(const std::function<void(ADControl&)>& setup) {
    eng::GameObject* go = w.Create("ADControl");
    // Kept inactive while the fields are filled in. Activating it at the end lets start-up code
    // see the complete configuration and whatever setup changed.
    go->SetActive(false);
    auto* control = go->AddComponent<ADControl>();
    control->watchVideoConfigs = Configs();
    // The tank needs 2 videos and the plane 3. Both use index 3, so mixing up the types would
    // show.
    control->watchVideoGetRoles = {{"tank 3", LogmentItemEnum::Item_RoleT_4, RoleType::T_Tank, 3, 2, 0},
                                   {"plane 3", LogmentItemEnum::Item_RoleP_4, RoleType::T_Plane, 3, 3, 0}};
    control->watchVideoByLevelResults = {3, 5};
    if (setup) setup(*control);
    go->SetActive(true);
    return control;
}

ADControl* ADControlTest::Restart(const std::function<void(ADControl&)>& setup) {
    // Destroyed at once and not at the end of the frame, so the old control is gone before its
    // successor starts.
    if (ad) eng::Object::DestroyImmediate(&ad->gameObject());
    ad = MakeControl(setup);
    // The daily clearing takes place on the first frame, so callers find it done.
    w.Step();
    return ad;
}

std::vector<std::string> ADControlTest::SiteEvents(int site) {
    // The comma after the number keeps site 2 from matching site 21.
    const std::string prefix = "SendStreamEvent:AD_Log_Sit_" + std::to_string(site) + ", ";
    std::vector<std::string> values;
    for (const auto& line : w.log().lines()) {
        const auto at = line.text.find(prefix);
        if (at == std::string::npos) continue;
        const std::string rest = line.text.substr(at + prefix.size());
        // Keeps the text up to the next comma, or all of it when there is none: "..._2, show, x"
        // gives "show".
        values.push_back(rest.substr(0, rest.find(',')));
    }
    return values;
}

std::vector<std::string> ADControlTest::Toasts() {
    // Taking the toasts empties the queue, so they are gathered in a member and each call returns
    // everything seen so far.
    for (auto& t : UiPanelEvents::TakeToasts())
        toasts.push_back(t);
    return toasts;
}

void ADControlTest::UseDevice(const std::string& videoPositions) {
    // Shortens the handler's delays to a thousandth; a 5 second delay becomes 5 milliseconds. A
    // failed ASSERT below leaves only this function, so callers need ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    GHandler::SetDelayScale(0.001);
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    peer = eng::AdApiPeer::Current();
    ASSERT_TRUE(peer);
    eng::AdApiPeer::Settings s;
    s.platforms = {{"pa", {0, 1}}};
    const nlohmann::json config = {
        {"status", 1},
        {"resetDelay", 5},
        {"data",
         {{{"pool_type", 1},
           {"batchSize", 1},
           {"cacheSize", 1},
           {"retryTimes", 3},
           {"pos_control", videoPositions},
           {"ad_detail", {"pa|app-pa|key-pa|v1|1|50|30"}}},
          {{"pool_type", 0},
           {"batchSize", 1},
           {"cacheSize", 1},
           {"retryTimes", 3},
           {"pos_control", ""},
           {"ad_detail", {"pa|app-pa|key-pa|i1|0|50|10"}}}}},
        {"coverParam", {{{"site", "2"}, {"rate", 100}, {"limit", 50}}}},
    };
    // The settings must reach the peer before InitSDK, which starts loading from them.
    s.config = config.dump();
    peer->settings() = s;
    LAdsAPI::InitSDK();
    // Waits for the configuration and for one ready ad of each type, so that a test can show
    // either without waiting for a load.
    ASSERT_TRUE(StepUntil([] {
        return PushDataManager::HasData() && LoaderManager::getReadyAd(AdType::Video) &&
               LoaderManager::getReadyAd(AdType::AD);
    })) << w.log().Dump();
}

bool ADControlTest::StepUntil(const std::function<bool()>& done, double seconds) {
    // Waits in real time, unlike the stepping helpers that move the game's own clock.
    return w.RunUntilReal(done, seconds);
}

int ADControlTest::PeerCalls(const std::string& method) const {
    // Gives 0 as long as UseDevice has not set a peer.
    return peer ? static_cast<int>(peer->javaClass()->CallsTo(method).size()) : 0;
}
