#pragma once
#include "engine/device/JavaCall.h"
#include "engine/device/peers/AdApiPeer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A world for the ad module. By default it runs on the phone against the simulated ad SDK with
// scripted settings (units of the platforms "pa", "pb" and "huaweiad" of every type, every answer
// at the next frame), and the module's long waits shortened a thousandfold (30 s become 30 ms).
class AdsTest : public ::testing::Test {
public:
    AdsTest();
    ~AdsTest() override;

    // The phone with the simulated device; `config` is what the server answers.
    void UseDevice(const std::string& config);
    void UseEditor();
    static eng::AdApiPeer::Settings BaseSettings();
    // Starts the module as the SDK facade does.
    void Start();
    // Starts it on the phone with this configuration (the device and its settings as they are, when
    // already in use) and runs until its pools are set up.
    void StartWith(const nlohmann::json& config);
    // A module restart with what is on the device kept: the state file and the preferences store.
    void Restart();

    // Steps frames until done; bounded by real time, so background timers get their chance.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0);
    void Frames(int n) { w.Step(n); }

    // The simulated SDK's record of calls to one method.
    std::vector<eng::JavaCall> Calls(const std::string& method) const;
    int CallCount(const std::string& method) const;
    // Category of every "sendFirebaseLog" in order.
    std::vector<std::string> FirebaseEvents() const;
    // LoadAd calls: the unit ids of each request, in order.
    std::vector<std::vector<std::string>> LoadRequests(int pool) const;

    // "plat|app|key|unit|type|limit|ecpm"
    static std::string Entry(const std::string& plat, const std::string& unit, int type, int limit, double ecpm);
    static nlohmann::json Pool(int poolType, std::vector<std::string> details, int batch = 3, int cache = 3,
                               int retry = 3, const std::string& pos = "");
    static nlohmann::json Config(std::vector<nlohmann::json> pools, std::vector<nlohmann::json> cover = {});

    // A load or play event for a unit, as the SDK would send it, delivered at the next frame.
    void SendEvent(const std::string& message, const std::string& plat, const std::string& unit, int unitType, int pool,
                   int code = 0);

    TestWorld w;
    std::shared_ptr<eng::AdApiPeer> peer;
};
