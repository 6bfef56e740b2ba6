/*
 * Builds the scene that TarvicManager works with and starts that bridge on the platform a test
 * picks. The constructor creates the surrounding objects and runs a frame; a start method then
 * sets the platform before adding the bridge. Purchases take a separate path: HoldPurchases
 * registers a store that keeps charges open, and CompletePurchase answers them.
 */
#include "tests/game/services/TarvicFixture.h"

#include "engine/device/Application.h"
#include "engine/device/peers/ActivityPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelEvents.h"

namespace {
// This state is static and outlives a test, so it is cleared both before and after one.
void ForgetNeighbourState() {
    UiPanelEvents::Reset();
    ShowGiftBox::Reset();
    PanelBuyMonth::BeShowBuyMonthGift = false;
}
} // namespace

TarvicFixture::TarvicFixture() {
    ForgetNeighbourState();
    initSet = w.Create("InitSet")->AddComponent<InitSet>();
    payment = w.Create("Payment")->AddComponent<Payment>();
    logment = w.Create("Logment")->AddComponent<Logment>();
    data = w.Create("Data")->AddComponent<Data>();
    // Both lists get their full length here, so code under test can index them without loading a
    // save.
    data->PlayerPropertys.assign(Data::MaxPlayer, {});
    data->FollowCPropertys.assign(Data::MaxFollowC, {});
    UiMgr* ui = w.Create("GameUI")->AddComponent<UiMgr>();
    ui->panelShowTips = w.Create("PanelShowTips")->AddComponent<PanelShowTips>();
    w.Step();
}

TarvicFixture::~TarvicFixture() {
    ForgetNeighbourState();
}

void TarvicFixture::StartEditor() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    bridge = w.Create("TarvicManager")->AddComponent<TarvicManager>();
    w.Step();
}

void TarvicFixture::StartAndroid(const std::function<void(eng::GameCenterPeer&)>& script) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    if (script) script(*peer());
    bridge = w.Create("TarvicManager")->AddComponent<TarvicManager>();
    w.Step(2);
}

void TarvicFixture::StartAndroidWithoutDevice() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    bridge = w.Create("TarvicManager")->AddComponent<TarvicManager>();
    w.Step();
}

void TarvicFixture::HoldPurchases() {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::ActivityPeer::Register();
    eng::PaymentTarvicPeer::Settings s;
    s.payResult = eng::PaymentTarvicPeer::kHold;
    // `store` is null until this point, and WaitingPayPoints and CompletePurchase use it
    // unchecked, so HoldPurchases must run first.
    store = eng::PaymentTarvicPeer::Register(s);
}

std::vector<int> TarvicFixture::WaitingPayPoints() const {
    std::vector<int> out;
    for (const auto& p : store->pending())
        out.push_back(p.payPoint);
    return out;
}

void TarvicFixture::CompletePurchase() {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(store->Answer("success"));
    w.Step();
    EXPECT_FALSE(payment->isPaying);
}

std::vector<std::string> TarvicFixture::Toasts() {
    // Taking the toasts also empties the list, so a second call returns only newer ones.
    return UiPanelEvents::TakeToasts();
}

PanelSetNickName* TarvicFixture::OpenNickNamePanel() {
    return w.Create("PanelSetNickName")->AddComponent<PanelSetNickName>();
}

int TarvicFixture::Errors(const std::string& needle) {
    return w.log().Count(eng::LogLevel::Error, needle);
}
