#pragma once
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/modes/PanelSetNickName.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The server bridge with what it talks to: the game state, the build switches, the purchase entry, the
// analytics sender and a toast layer (no pool: toasts are only reported). The bridge itself is made by
// StartEditor or StartAndroid, so that each test picks its platform before the bridge wakes.
class TarvicFixture : public ::testing::Test {
protected:
    TarvicFixture();
    ~TarvicFixture() override;

    // The bridge on the editor, started.
    void StartEditor();
    // The bridge on Android against the simulated device; `script` sets the peer up before the bridge wakes.
    // Runs the start and the delivery of the first answers.
    void StartAndroid(const std::function<void(eng::GameCenterPeer&)>& script = {});
    // Android with no Java class at all.
    void StartAndroidWithoutDevice();

    // Toasts shown since the last call.
    std::vector<std::string> Toasts();
    // A shown nickname panel.
    PanelSetNickName* OpenNickNamePanel();
    // Error lines of the log that contain `needle`.
    int Errors(const std::string& needle = {});
    std::shared_ptr<eng::GameCenterPeer> peer() const { return eng::GameCenterPeer::Current(); }
    // The phone's store, whose charges wait until CompletePurchase answers them.
    void HoldPurchases();
    // The pay points waiting for the store's answer, oldest first.
    std::vector<int> WaitingPayPoints() const;
    // The store completes the oldest charge; its answer arrives in the next frame.
    void CompletePurchase();

    TestWorld w;
    AnalyticsRecorder analytics;
    Data* data = nullptr;
    InitSet* initSet = nullptr;
    Payment* payment = nullptr;
    Logment* logment = nullptr;
    TarvicManager* bridge = nullptr;
    std::shared_ptr<eng::PaymentTarvicPeer> store;
};
