/*
 * Builds the scene for the analytics tests in the editor state, and switches to the simulated
 * Android device or changes the network only when a test asks for it.
 */
#include "tests/game/services/AnalyticsFixture.h"

#include "engine/device/Application.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "engine/device/peers/SimulatedDevice.h"

AnalyticsFixture::AnalyticsFixture() {
    catalogue = w.Create("PaymentData")->AddComponent<PaymentData>();
    tables = w.Create("LogmentMgr")->AddComponent<LogmentMgr>();
    hud = w.Create("GamePanel")->AddComponent<GamePanel>();
    // Hidden before the first frame, so tests start outside a level until they show the HUD.
    ShowHud(false);
    // LogmentMgr starts: tables, then the catalogue.
    w.Step();
}

void AnalyticsFixture::UseAndroid() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    // The simulated store's payment class records the page reports.
    payClass = eng::JavaPeerRegistry::Find(LogPageManager::kPayClass);
    // Created after the device is registered, so that the sender finds the log class to bind.
    logment = w.Create("Logment")->AddComponent<Logment>();
}

void AnalyticsFixture::SetOnline(bool online) {
    eng::Application::SetInternetReachability(online ? eng::NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : eng::NetworkReachability::NotReachable);
    // On the phone the store channel answers the network test.
    if (auto store = eng::PaymentTarvicPeer::Current()) {
        // The settings are copied, changed and written back, which keeps the store's other
        // settings.
        auto s = store->settings();
        s.internet = online;
        store->SetSettings(s);
    }
}

std::vector<int> AnalyticsFixture::MapIds() const {
    std::vector<int> out;
    if (payClass)
        for (const eng::JavaCall& c : payClass->CallsTo("setMapid"))
            out.push_back(c.args.at(0).As<int>().value_or(-99));
    return out;
}
