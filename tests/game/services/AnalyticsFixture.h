#pragma once
#include "engine/device/JavaPeerClass.h"
#include "engine/device/peers/LogApiPeer.h"
#include "game/services/LogPageManager.h"
#include "game/services/LogmentMgr.h"
#include "game/shop/PaymentData.h"
#include "game/ui/GamePanel.h"
#include "tests/game/core/GameStateFixture.h"

#include <memory>
#include <utility>
#include <vector>

// The central state with the shipped analytics tables and catalogue, a hidden level HUD, and on request the
// Android side: the simulated device with a recording payment class.
class AnalyticsFixture : public GameStateFixture {
public:
    using Fields = std::vector<std::pair<std::string, eng::JavaValue>>;

    AnalyticsFixture();

    // Android with the simulated device; the sender is made again so it binds the log class.
    // The device network and, on the phone, the store channel's network test.
    void SetOnline(bool online);
    void UseAndroid();
    void ShowHud(bool shown) { hud->gameObject().SetActive(shown); }
    std::vector<eng::LogApiPeer::Record> Records() const { return eng::LogApiPeer::Current()->records(); }
    // The page ids handed to the payment class's "setMapid", in order.
    std::vector<int> MapIds() const;

    LogmentMgr* tables = nullptr;
    PaymentData* catalogue = nullptr;
    GamePanel* hud = nullptr;
    std::shared_ptr<eng::JavaPeerClass> payClass;
};
