/*
 * Sets up the world the analytics tests share: payment data, log tables and a hidden game panel,
 * stepped once so their start-up has run. UseAndroid adds a payment class whose setMapid calls are
 * kept, and MapIds reads them back in order.
 */
#include "tests/game/AnalyticsFixture.h"

#include "engine/device/Application.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/SimulatedDevice.h"

AnalyticsFixture::AnalyticsFixture() {
    catalogue = w.Create("PaymentData")->AddComponent<PaymentData>();
    tables = w.Create("LogmentMgr")->AddComponent<LogmentMgr>();
    hud = w.Create("GamePanel")->AddComponent<GamePanel>();
    ShowHud(false);
    // LogmentMgr starts: tables, then the catalogue.
    w.Step();
}

void AnalyticsFixture::UseAndroid() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    // Only the page report of the payment class matters here.
    payClass = eng::JavaPeerRegistry::Define(LogPageManager::kPayClass);
    payClass->StaticMethod("setMapid", [](int) {});
    logment = w.Create("Logment")->AddComponent<Logment>();
}

std::vector<int> AnalyticsFixture::MapIds() const {
    std::vector<int> out;
    // While payClass is unset the list stays empty; -99 marks a call whose argument is not an int.
    if (payClass)
        for (const eng::JavaCall& c : payClass->CallsTo("setMapid"))
            out.push_back(c.args.at(0).As<int>().value_or(-99));
    return out;
}
