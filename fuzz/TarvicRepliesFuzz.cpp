// The game-centre bridge's callbacks: the first byte picks the callback, the rest is the reply it gets, in a
// world with the game state, the build switches, the purchase entry, analytics and a toast layer; then every gift
// push moment runs on the rules the reply left.
#include "engine/device/Application.h"
#include "fuzz/FuzzInput.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelEvents.h"
#include "tests/support/TestWorld.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {
using Callback = void (TarvicManager::*)(const std::string&);
constexpr std::array<Callback, 7> kCallbacks = {
    &TarvicManager::getPacksListBack, &TarvicManager::updateNameBack, &TarvicManager::getCdkeyBack,
    &TarvicManager::addUserItem,      &TarvicManager::giveUserReward, &TarvicManager::discount,
    &TarvicManager::getRankBack,
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzInput input(data, size);
    UiPanelEvents::Reset();
    TestWorld w;
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    w.Create("InitSet")->AddComponent<InitSet>();
    w.Create("Payment")->AddComponent<Payment>();
    w.Create("Logment")->AddComponent<Logment>();
    Data* state = w.Create("Data")->AddComponent<Data>();
    state->PlayerPropertys.assign(Data::MaxPlayer, {});
    state->FollowCPropertys.assign(Data::MaxFollowC, {});
    UiMgr* ui = w.Create("GameUI")->AddComponent<UiMgr>();
    ui->panelShowTips = w.Create("PanelShowTips")->AddComponent<PanelShowTips>();
    TarvicManager* bridge = w.Create("TarvicManager")->AddComponent<TarvicManager>();
    w.Step();

    const std::string reply = input.rest();
    const uint8_t pick = input.selector();
    if (pick < kCallbacks.size() * 32)
        (bridge->*kCallbacks[pick % kCallbacks.size()])(reply);
    else
        (void)TarvicManager::addData(FuzzInput(data + 1, size - 1).Split('_'));
    // Whatever rules came, every push moment and the red-packet gate answer.
    for (int path = 1; path <= 5; ++path)
        (void)ShowGiftBox::beShowGiftBox(static_cast<GiftBoxPathEnum>(path));
    (void)ShowGiftBox::beShowGiftYSQBtn();
    w.Step(2);
    ShowGiftBox::Reset();
    UiPanelEvents::Reset();
    return 0;
}
