/*
 * Checks the ad module's plumbing: timers that hand their callbacks to the main thread, the module
 * clock, the first-enter date, the editor and off-switch shortcuts, and the objects that receive
 * messages from Java. Timers end on their own threads and only queue an action, which a later
 * frame then runs, so these tests wait for the queue without stepping and count frames afterwards.
 * The device tests set the simulated peer's answers before starting the module, then step until it
 * has data. The last test does the same with the shipped settings.
 */
#include "tests/game/sdk/AdsTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/MainThreadQueue.h"
#include "engine/device/peers/ShowInfoDialogPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/sdk/ADStringCallback.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/Handler.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/LoadEvents.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/Loader_ECPM.h"
#include "game/sdk/PushDataManager.h"
#include "game/sdk/__InternalHelper.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

using namespace LAdModule;
using eng::DateTime;
using eng::PlayerPrefs;

namespace {

// Waits, without stepping a frame, until the timer threads have queued `n` actions.
bool WaitQueued(size_t n) {
    // Polls up to 5000 times with 1 ms sleeps and gives up with false. Stepping here would run the
    // queued actions and spoil the count.
    for (int i = 0; i < 5000; ++i) {
        if (Handler::QueuedCount() >= n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST_F(AdsTest, TimersElapsedTogetherRunOnePerFrameOldestFirstOnTheMainThread) {
    UseEditor();
    std::vector<int> ran;
    bool allOnMain = true;
    for (int i = 0; i < 3; ++i) {
        GHandler::WaitForMillSeconds(0, [&, i] {
            ran.push_back(i);
            allOnMain = allOnMain && eng::MainThreadQueue::IsMainThread();
        });
        // Queued by the timer's own thread: no frame has run.
        ASSERT_TRUE(WaitQueued(i + 1));
    }
    EXPECT_TRUE(ran.empty());
    for (size_t frame = 1; frame <= 3; ++frame) {
        Frames(1);
        ASSERT_EQ(ran.size(), frame);
    }
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(allOnMain);
    // Further frames must not run an action again.
    Frames(2);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(AdsTest, StoppedTimersAndEmptyCallbacksQueueNothing) {
    UseEditor();
    bool ran = false;
    // A minute is long enough for Stop() to come before the timer ends.
    auto stopped = GHandler::WaitForMillSeconds(60000, [&] { ran = true; });
    EXPECT_TRUE(stopped->Stop());
    auto empty = GHandler::WaitForMillSeconds(0, nullptr);
    for (int i = 0; i < 5000 && !empty->fired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(empty->fired());
    // Joined so that the timer's thread is finished before the queue is read; otherwise a late
    // entry could be missed.
    empty->Join();
    EXPECT_EQ(Handler::QueuedCount(), 0u);
    Frames(3);
    EXPECT_FALSE(ran);
}

TEST_F(AdsTest, AnActionThatThrowsIsLoggedAndTheNextRunsOnTheNextFrame) {
    UseEditor();
    bool second = false;
    Handler::Instance();
    Handler::ExecuteOnMainThread([] { throw std::runtime_error("boom"); });
    Handler::ExecuteOnMainThread([&] { second = true; });
    Frames(1);
    EXPECT_TRUE(w.log().Contains("boom"));
    // The throwing action uses up its frame like one that succeeds, so the second has to wait for
    // the next.
    EXPECT_FALSE(second);
    Frames(1);
    EXPECT_TRUE(second);
}

TEST_F(AdsTest, ModuleClockFollowsTheServerTimeByRealElapsedTime) {
    UseEditor();
    // Until a server time is set, the module clock is the device clock.
    EXPECT_EQ(LAdsAPI::Now(), eng::Clock::Now());
    LAdsAPI::SetNow(DateTime(2000, 1, 1, 12, 0, 0));
    eng::Clock::SetFake(DateTime(2031, 5, 5, 8, 0, 0)); // the device clock jumps; the module clock does not
    w.RunFor(10.f);
    // Ten seconds of frames after 12:00:00 give 12:00:10, whatever the device clock says.
    EXPECT_LT(std::abs(LAdsAPI::Now() - DateTime(2000, 1, 1, 12, 0, 10)), 0.01);
    EXPECT_EQ(LAdsAPI::Now().Format("yyyy-MM-dd"), "2000-01-01");
}

TEST_F(AdsTest, FirstEnterDateIsKeptAndOnlyAMissingOrBadOneIsSet) {
    struct Case {
        const char* stored;
        const char* after;
    };
    // A readable date stays; a missing or unreadable one becomes the current day of the test
    // clock.
    const Case cases[] = {
        {"2026-03-10", "2026-03-10"}, // a later start keeps the first day
        {nullptr, "2026-03-14"},
        {"not a date", "2026-03-14"},
    };
    UseEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        Restart();
        if (c.stored)
            PlayerPrefs::SetString(LAdsAPI::kFirstEnterKey, c.stored);
        else
            PlayerPrefs::DeleteKey(LAdsAPI::kFirstEnterKey);
        Start();
        EXPECT_EQ(PlayerPrefs::GetString(LAdsAPI::kFirstEnterKey), c.after);
        EXPECT_EQ(LAdsAPI::FirstInitTime().Format("yyyy-MM-dd"), c.after);
    }
    PlayerPrefs::SetString(LAdsAPI::kFirstEnterKey, "garbage");
    // The stored text is read at the call, not remembered from the start, and an unreadable one
    // counts as now.
    EXPECT_EQ(LAdsAPI::FirstInitTime(), eng::Clock::Now());
}

TEST_F(AdsTest, EditorAnswersVideosAtOnceButBannersStillAskTheDecision) {
    UseEditor();
    Start();
    int answers = 0;
    bool result = false;
    // In the editor a video returns 8 and reports success before the call returns, with no ad
    // loaded.
    EXPECT_EQ(LAdsAPI::ShowAd(-1, [&](bool r) { ++answers, result = r; }), 8);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(LAdsAPI::ShowAd(3, nullptr), 8);
    EXPECT_TRUE(LAdsAPI::hasReadyAd(3, AdType::AD));
    EXPECT_TRUE(LAdsAPI::canPlayToday(3, AdType::AD));
    EXPECT_TRUE(LAdsAPI::checkCanShowEnter(AdType::Video, -4));

    answers = 0;
    // Set back to true so that the false from the banner and the icon is a real change.
    result = true;
    EXPECT_EQ(LAdsAPI::ShowBanner(0, "", true, [&](bool r) { ++answers, result = r; }), 3); // no configuration
    EXPECT_EQ(LAdsAPI::ShowFloatIcon(0, "1", "2", [&](bool r) { ++answers, result = r; }), 3);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(result);
    // The editor never asks for a configuration and has no event receiver.
    Frames(5);
    EXPECT_EQ(eng::GameObject::Find(LoadEvents::kObjectName), nullptr);
    EXPECT_NE(eng::GameObject::Find("AdChargeObj"), nullptr);
}

TEST_F(AdsTest, OffSwitchAnswersEveryOperationAtOnceWithoutCallbacks) {
    UseDevice(Config({Pool(1, {Entry("pa", "v1", 1, 5, 10)})}).dump());
    // Set before the start, so that not even the configuration is requested.
    LAdsAPI::closeAds = true;
    Start();
    Frames(3);
    EXPECT_EQ(CallCount("getAdConfig"), 0);
    int answers = 0;
    auto cb = [&](bool) { ++answers; };
    EXPECT_EQ(LAdsAPI::ShowAd(-1, cb), 5);
    EXPECT_EQ(LAdsAPI::ShowBanner(0, "", false, cb), 5);
    EXPECT_EQ(LAdsAPI::ShowFloatIcon(0, "0", "0", cb), 5);
    // The return value 5 is the whole answer here; a caller that waits for its callback would wait
    // forever.
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(LAdsAPI::hasReadyAd(-1, AdType::Video));
    EXPECT_FALSE(LAdsAPI::checkCanShowEnter(AdType::Video, -1));
    EXPECT_EQ(LAdsAPI::GetBannerHeight(), 0);
    EXPECT_EQ(LAdsAPI::getDisplayPosInfo(AdType::Video), "");
}

TEST_F(AdsTest, StringResultReceiverAnswersOnceAndGoesAway) {
    UseEditor();
    int calls = 0;
    std::string got;
    ADStringCallback* a = ADStringCallback::newInstance("tag", [&](const std::string& s) { ++calls, got = s; });
    ADStringCallback* b = ADStringCallback::newInstance("tag", nullptr);
    const std::string name = a->gameObject().name();
    EXPECT_EQ(name, "tag_Result_Callback_" + std::to_string(eng::Clock::Ticks()));
    // Messages find their receiver by object name, so two receivers sharing a name could get each
    // other's result.
    EXPECT_NE(b->gameObject().name(), name); // same tick, still one receiver per name
    eng::JavaBridge::SendMessage(name, "OnResult", "hello");
    // Sent before a frame has passed, so the receiver itself must ignore a second result.
    eng::JavaBridge::SendMessage(name, "OnResult", "again");
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, "hello");
    EXPECT_EQ(eng::GameObject::Find(name), nullptr);
    eng::JavaBridge::SendMessage(b->gameObject().name(), "OnResult", "x"); // no callback: nothing breaks
    Frames(2);
}

TEST_F(AdsTest, InformationDialogGetsTheOutcomeOfItsVideo) {
    // Batch and ready cache are both 1, so a single video is held ready.
    StartWith(Config({Pool(1, {Entry("pa", "v1", 1, 5, 10)}, 1, 1)}));
    auto dialog = eng::JavaPeerRegistry::Find(eng::ShowInfoDialogPeer::kClassName);
    ASSERT_TRUE(StepUntil([] { return LAdsAPI::hasReadyAd(-1, AdType::Video); }));
    // Turned off before the show, because the module would otherwise load a replacement and the
    // second request would succeed too.
    peer->settings().answerLoads = false; // nothing is ready after this show
    eng::ShowInfoDialogPeer::RequestVideo();
    ASSERT_TRUE(StepUntil([&] { return dialog->CallCount("showSuccess") == 1; })) << w.log().Dump();
    // The first video must be over, so that the second request fails for want of a ready ad and
    // not because one is still playing.
    ASSERT_TRUE(StepUntil([] { return !__InternalHelper::playStatusMap[AdType::Video]; }));
    eng::ShowInfoDialogPeer::RequestVideo();
    ASSERT_TRUE(StepUntil([&] { return dialog->CallCount("showError") == 1; }));
    EXPECT_EQ(dialog->CallCount("showSuccess"), 1);
}

TEST_F(AdsTest, ShippedDeviceConfigurationIsTakenWhole) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice(); // with the settings of assets/device/ads.json
    // Set by hand, since this test registers the device itself instead of calling UseDevice().
    peer = eng::AdApiPeer::Current();
    Start();
    ASSERT_TRUE(StepUntil([] { return PushDataManager::HasData(); })) << w.log().Dump();
    // Skipped entries are logged as warnings, so none at all means the shipped entries were all
    // accepted.
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 0) << w.log().Dump();
    EXPECT_EQ(PushDataManager::pool(AdType::Video)->size(), 4u);
    EXPECT_EQ(PushDataManager::pool(AdType::AD)->size(), 3u);
    EXPECT_EQ(PushDataManager::pool(AdType::Banner)->size(), 2u);
    EXPECT_EQ(PushDataManager::pool(AdType::FloatIcon)->size(), 1u);
    ASSERT_TRUE(StepUntil([] { return LAdsAPI::hasReadyAd(-1, AdType::Video); }));

    // The packaged default stands in when the server and the cache have nothing.
    Restart();
    PlayerPrefs::DeleteKey(AdHelper::kCacheKey);
    peer->settings().config = "";
    Start();
    ASSERT_TRUE(StepUntil([] { return PushDataManager::HasData(); })) << w.log().Dump();
    // Two videos instead of four show that the packaged default was used and not the earlier
    // reply.
    EXPECT_EQ(PushDataManager::pool(AdType::Video)->size(), 2u);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 0) << w.log().Dump();
}

} // namespace
