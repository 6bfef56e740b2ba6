/*
 * Revives the tank through a watched video instead of coins. SetUp configures the simulated ad
 * peer before the level is entered, the test waits for an ad to be ready, and ADControl's watch
 * count then tells when a video has been credited. The single test runs two deaths in a row: the
 * first video is watched to its end, the second is still playing when the player declines.
 */
#include "engine/device/Application.h"
#include "engine/device/peers/AdApiPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "game/core/TimeScale.h"
#include "game/sdk/GHandler.h"
#include "game/services/ADControl.h"
#include "game/ui/UiPanelEvents.h"
#include "tests/game/level/ReviveFixture.h"

#include <algorithm>

using namespace eng;

// The shipped game on the phone against the simulated ad network, which fills and plays every video.
class ReviveVideoTest : public ReviveFixture {
protected:
    void SetUp() override {
        UiPanelEvents::Reset();
        LAdModule::GHandler::SetDelayScale(0.001);
        Application::SetPlatform(RuntimePlatform::Android);
        RegisterSimulatedDevice();
        if (auto peer = AdApiPeer::Current()) {
            peer->settings().fill = 1.0;
            peer->settings().playSuccess = 1.0;
            peer->settings().playDelay = 0.5f;
        }
        ReviveFixture::SetUp();
    }
    void TearDown() override { UiPanelEvents::Reset(); }
    // Polled while ads are still loading, so a missing ADControl simply counts as not ready.
    static bool VideoReady() { return ADControl::instance && ADControl::instance->HasAd(WatchVideoSite::普通模式修复); }
};

TEST_F(ReviveVideoTest, AWatchedVideoRevivesWithoutChargingOrReportingSpending) {
    ASSERT_TRUE(w.RunUntilReal(VideoReady, 20.0)) << w.log().Dump();
    // With an empty wallet the priced revive could not account for the tank coming back.
    data->saveCoin = 0;
    KillTank();
    ASSERT_FALSE(Application::isEditor());
    ASSERT_TRUE(Shown("Frame/BtnFreeVideo"));
    EXPECT_FALSE(Shown("Frame/BtnUpLv"));
    EXPECT_EQ(panel()->freeVideoTime->text, "今日还可免费5次");

    Tap("Frame/BtnFreeVideo");
    ASSERT_TRUE(w.RunUntilReal([&] { return !tank()->isDead; }, 20.0)) << w.log().Dump();
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
    EXPECT_EQ(data->saveCoin, 0);
    EXPECT_TRUE(analytics.consumeLogs.empty()) << "a video revive is no spending";
    EXPECT_EQ(ADControl::instance->GetWatchVideoShowTime(WatchVideoType::普通模式修复, false), 1);
    const auto toasts = UiPanelEvents::TakeToasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), PanelGameRelive::kVideoReviveTip), toasts.end());
    EXPECT_EQ(TimeScale::pauseNum, pausesBefore);

    // A video that ends after the offer was declined revives nothing. The first video's close comes after its
    // end and starts the next load; until then the pool still reads ready from before.
    w.RunUntilReal([] { return false; }, 1.0);
    ASSERT_TRUE(w.RunUntilReal(VideoReady, 20.0));
    data->curGameMode = GameMode::无尽模式;
    // Tap steps 30 frames after each press, so the video has to outlast the first tap; at 3
    // instead of 0.5 it is still playing when BtnBack is pressed.
    AdApiPeer::Current()->settings().playDelay = 3.f;
    KillTank();
    Tap("Frame/BtnFreeVideo");
    Tap("Frame/BtnBack");
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
    // The count going from 1 to 2 shows that the second video did finish, so the tank staying dead
    // is not just a video still under way.
    EXPECT_TRUE(w.RunUntilReal(
        [] { return ADControl::instance->GetWatchVideoShowTime(WatchVideoType::普通模式修复, false) == 2; }, 20.0))
        << w.log().Dump();
    w.Step(5);
    EXPECT_TRUE(tank()->isDead);
    EXPECT_FALSE(PanelGameRelive::bePanelActive());
}
