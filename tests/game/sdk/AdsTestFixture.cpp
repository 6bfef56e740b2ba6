/*
 * Gives the ad tests their common ground: choosing phone or editor, starting and restarting the
 * SDK, reading back the calls recorded on the simulated Java class, and building configuration and
 * event JSON. UseDevice sets peer, on which the settings, the call readers and SendEvent depend;
 * without it the readers return empty lists. Restart keeps the device and its settings, so a later
 * Start finds the same configuration.
 */
#include "tests/game/sdk/AdsTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/Application.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "game/sdk/ADChargeCallback.h"
#include "game/sdk/AdsRuntime.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/Handler.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/LoadEvents.h"
#include "game/sdk/PushDataManager.h"

using namespace LAdModule;

AdsTest::AdsTest() {
    // A delay of 30 s becomes 30 ms.
    GHandler::SetDelayScale(0.001);
}

AdsTest::~AdsTest() = default;

eng::AdApiPeer::Settings AdsTest::BaseSettings() {
    eng::AdApiPeer::Settings s;
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    s.platforms = {{"pa", all}, {"pb", all}, {"huaweiad", all}};
    return s;
}

void AdsTest::UseDevice(const std::string& config) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    peer = eng::AdApiPeer::Current();
    // Replaces the settings as a whole, so a test's own changes have to follow this call.
    peer->settings() = BaseSettings();
    peer->settings().config = config;
}

void AdsTest::UseEditor() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
}

void AdsTest::Start() {
    LAdsAPI::InitSDK();
}

void AdsTest::StartWith(const nlohmann::json& config) {
    // An existing device keeps its other settings; only its configuration is replaced below.
    if (!peer) UseDevice("");
    peer->settings().config = config.dump();
    Start();
    ASSERT_TRUE(StepUntil([] { return PushDataManager::HasData(); })) << w.log().Dump();
}

void AdsTest::Restart() {
    // Several objects may bear one name. Each must be gone before the next Find, or the loop would
    // not end, hence DestroyImmediate.
    for (const char* name : {LoadEvents::kObjectName, ADChargeCallback::kObjectName, Handler::kObjectName})
        while (eng::GameObject* go = eng::GameObject::Find(name))
            eng::Object::DestroyImmediate(go);
    // Carried across the reset, so a scale that a test chose stays in force.
    const double scale = GHandler::delayScale();
    AdsRuntime::ResetAll();
    GHandler::SetDelayScale(scale);
    if (peer) peer->javaClass()->ClearCalls();
}

bool AdsTest::StepUntil(const std::function<bool()>& done, double seconds) {
    return w.RunUntilReal(done, seconds);
}

std::vector<eng::JavaCall> AdsTest::Calls(const std::string& method) const {
    return peer ? peer->javaClass()->CallsTo(method) : std::vector<eng::JavaCall>{};
}

int AdsTest::CallCount(const std::string& method) const {
    return static_cast<int>(Calls(method).size());
}

std::vector<std::string> AdsTest::FirebaseEvents() const {
    std::vector<std::string> out;
    for (auto& c : Calls("sendFirebaseLog"))
        out.push_back(c.args.at(0).As<std::string>().value_or(""));
    return out;
}

std::vector<std::vector<std::string>> AdsTest::LoadRequests(int pool) const {
    std::vector<std::vector<std::string>> out;
    for (auto& c : Calls("LoadAd")) {
        // An argument that is not a number becomes -99, which matches none of the pools the tests
        // ask for.
        if (c.args.at(0).As<int>().value_or(-99) != pool) continue;
        std::vector<std::string> units;
        for (auto& r : nlohmann::json::parse(c.args.at(1).As<std::string>().value_or("[]")))
            units.push_back(r.value("unit", ""));
        out.push_back(units);
    }
    return out;
}

std::string AdsTest::Entry(const std::string& plat, const std::string& unit, int type, int limit, double ecpm) {
    std::string e = std::to_string(ecpm);
    // to_string writes six decimals: 50 gives 50.000000, and erasing the end zeros stops at the
    // point, so the zero of 50 itself survives. The point left over is then removed.
    e.erase(e.find_last_not_of('0') + 1);
    if (e.back() == '.') e.pop_back();
    return plat + "|app-" + plat + "|key-" + plat + "|" + unit + "|" + std::to_string(type) + "|" +
           std::to_string(limit) + "|" + e;
}

nlohmann::json AdsTest::Pool(int poolType, std::vector<std::string> details, int batch, int cache, int retry,
                             const std::string& pos) {
    return {{"pool_type", poolType}, {"batchSize", batch}, {"cacheSize", cache},
            {"retryTimes", retry},   {"pos_control", pos}, {"ad_detail", details}};
}

nlohmann::json AdsTest::Config(std::vector<nlohmann::json> pools, std::vector<nlohmann::json> cover) {
    nlohmann::json j = {{"status", 1}, {"resetDelay", 5}, {"data", pools}};
    // Without placement rules the key is left out, not sent as an empty list.
    if (!cover.empty()) j["coverParam"] = cover;
    return j;
}

void AdsTest::SendEvent(const std::string& message, const std::string& plat, const std::string& unit, int unitType,
                        int pool, int code) {
    // The echo by which a result finds its unit, cut down to four keys. A code other than 0 adds
    // an error text.
    nlohmann::json revert = {{"channel", plat}, {"unit", unit}, {"unitType", unitType}, {"pool", pool}};
    peer->SendEvent(message, revert, code, code ? "failed" : "");
}
