/*
 * Drives the ad loader against a simulated phone and checks which units it asks for, in what order
 * and when. A test adjusts the peer's settings, pushes a configuration with StartWith, then steps
 * frames until the loader's lists reach the expected state; requests are read back from the
 * recorded LoadAd calls. Changes to the settings come after UseDevice, which replaces them. The
 * fixture shrinks the handler's delays a thousandfold, so time-outs can elapse within a test
 * unless it sets the scale back to 1.0.
 */
#include "tests/game/sdk/AdsTestFixture.h"

#include "engine/time/Clock.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/Handler.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/Loader_ECPM.h"
#include "game/sdk/PushDataManager.h"
#include "game/sdk/__InternalHelper.h"

#include <chrono>
#include <thread>

using namespace LAdModule;
using nlohmann::json;

namespace {

class AdsLoaderTest : public AdsTest {
protected:
    static AdDetailPtr Unit(AdType pool, const std::string& plat, const std::string& unit) {
        return PushDataManager::findAdDetail(pool, plat, unit);
    }
    static Loader_ECPM& L() { return LoaderManager::loader(); }
    // Keeps the order of the list, so a comparison checks the ranking too.
    static std::vector<std::string> Ids(const std::vector<AdDetailPtr>& list) {
        std::vector<std::string> out;
        for (auto& d : list)
            out.push_back(d->mAdUnitID);
        return out;
    }
};

TEST_F(AdsLoaderTest, BatchTakesTheBestPricedUnitsUpToItsSize) {
    struct Case {
        int batch, cache;
        std::vector<std::string> first;
    };
    // By price the units run u50, u40, u20, u10, u5. With batch 5 and cache 2, u50 and u40 make
    // two, which is not yet more than the cache size; u20 makes three and ends the batch. With
    // batch 1 the batch size itself stops it after u50.
    const Case cases[] = {
        {3, 3, {"u50", "u40", "u20"}},
        {3, 1, {"u50", "u40"}}, // more than the cache size ends the batch
        {1, 3, {"u50"}},
        {5, 2, {"u50", "u40", "u20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.batch) + "/" + std::to_string(c.cache));
        // Each round needs a fresh loader and an empty call record, or the single-request check
        // below would count earlier rounds too.
        Restart();
        UseDevice("");
        // Without answers the units stay in the loading list, where they are compared with the
        // request.
        peer->settings().answerLoads = false;
        GHandler::SetDelayScale(1.0); // no time-out within the test
        StartWith(Config({Pool(1,
                               {Entry("pa", "u5", 1, 5, 5), Entry("pa", "u50", 1, 5, 50), Entry("pb", "u20", 1, 5, 20),
                                Entry("pb", "u40", 1, 5, 40), Entry("pa", "u10", 1, 5, 10)},
                               c.batch, c.cache)}));
        ASSERT_EQ(LoadRequests(1).size(), 1u);
        EXPECT_EQ(LoadRequests(1)[0], c.first);
        EXPECT_EQ(Ids(L().loadings(AdType::Video)), c.first);
    }
    // One request object per unit, with the echo the SDK sends back.
    const json request = json::parse(Calls("LoadAd").back().args[1].As<std::string>().value());
    ASSERT_TRUE(request.is_array());
    const json& first = request[0];
    EXPECT_EQ(first["channel"], "pa");
    EXPECT_EQ(first["type"], 1);
    EXPECT_EQ(first["appId"], "app-pa");
    EXPECT_EQ(first["bottom"], false);
    EXPECT_TRUE(first["bgColor"].is_null());
    EXPECT_FALSE(first.contains("offsetX"));
    EXPECT_EQ(first["revert"], (json{{"channel", "pa"},
                                     {"ecpm", 50.0},
                                     {"limit", 5},
                                     {"unitType", 1},
                                     {"appId", "app-pa"},
                                     {"appKey", "key-pa"},
                                     {"unit", "u50"},
                                     {"pool", 1}}));
}

// With batch 1 the pool asks for one unit at a time: a, b and c fill the cache of 3 and d is not
// requested. Showing a leaves a gap, and the fourth request goes to a again, as it has the best
// price and is no longer ready.
TEST_F(AdsLoaderTest, PoolFillsItsCacheAndReloadsWhenAShownAdCloses) {
    StartWith(Config({Pool(1,
                           {Entry("pa", "a", 1, 5, 40), Entry("pa", "b", 1, 5, 30), Entry("pb", "c", 1, 5, 20),
                            Entry("pb", "d", 1, 5, 10)},
                           1, 3)}));
    ASSERT_TRUE(StepUntil([] { return L().readys(AdType::Video).size() == 3; }));
    // Extra frames give a surplus request time to appear; the count would otherwise be read the
    // moment the third ad came in.
    Frames(5);
    EXPECT_EQ(LoadRequests(1).size(), 3u);
    EXPECT_EQ(Ids(L().readys(AdType::Video)), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(L().NeedCacheNext(AdType::Video));

    bool played = false;
    LAdsAPI::ShowAd(-1, [&](bool r) { played = r; });
    // The shown ad leaves the ready list within the ShowAd call, before a frame has run.
    EXPECT_EQ(Ids(L().readys(AdType::Video)), (std::vector<std::string>{"b", "c"}));
    ASSERT_TRUE(StepUntil([&] { return played && L().readys(AdType::Video).size() == 3; }));
    EXPECT_EQ(LoadRequests(1).size(), 4u);
    EXPECT_EQ(LoadRequests(1).back(), std::vector<std::string>{"a"}); // best price first again
}

// A cache size of 3 would let a video pool go on to b2, but one ready banner is enough to make
// NeedCacheNext false.
TEST_F(AdsLoaderTest, BannerPoolReloadsOnlyWhenNothingIsReadyOrLoading) {
    StartWith(Config({Pool(2, {Entry("pa", "b1", 2, 5, 4), Entry("pb", "b2", 2, 5, 3)}, 1, 3)}));
    ASSERT_TRUE(StepUntil([] { return L().readys(AdType::Banner).size() == 1; }));
    Frames(5);
    EXPECT_EQ(LoadRequests(2).size(), 1u);
    EXPECT_FALSE(L().NeedCacheNext(AdType::Banner));
}

TEST_F(AdsLoaderTest, FailedUnitIsParkedCountedAndTheNextOneTried) {
    UseDevice("");
    peer->settings().unitFill = {{"a", false}};
    StartWith(Config({Pool(1, {Entry("pa", "a", 1, 5, 30), Entry("pb", "b", 1, 5, 20)}, 1, 1, 2)}));
    ASSERT_TRUE(StepUntil([] { return L().readys(AdType::Video).size() == 1; }));
    AdDetailPtr a = Unit(AdType::Video, "pa", "a");
    EXPECT_EQ(Ids(L().readys(AdType::Video)), std::vector<std::string>{"b"});
    EXPECT_EQ(L().getLoadFailTimes(*a), 1);
    EXPECT_EQ(L().getLastLoadFailTime(*a), eng::Clock::Now().Ticks() / eng::DateTime::TicksPerSecond);
    EXPECT_EQ(LoadRequests(1), (std::vector<std::vector<std::string>>{{"a"}, {"b"}}));
    // Parked for 30 s (30 ms here), then idle but with its failure counted.
    ASSERT_TRUE(StepUntil([&] { return !L().isInFailList(AdType::Video, a); }));
    EXPECT_TRUE(L().checkCanLoad(AdType::Video, a));

    // A second failure reaches the retry limit: barred.
    L().loadResult(false, AdType::Video, a);
    // Leaving the fail list only ends the parking; the count of 2 is what still bars the unit.
    ASSERT_TRUE(StepUntil([&] { return !L().isInFailList(AdType::Video, a); }));
    EXPECT_EQ(L().getLoadFailTimes(*a), 2);
    EXPECT_FALSE(L().checkCanLoad(AdType::Video, a));
    // A success clears the count.
    L().loadResult(true, AdType::Video, a);
    EXPECT_EQ(L().getLoadFailTimes(*a), 0);
    EXPECT_EQ(L().getLastLoadFailTime(*a), -1);
}

// checkIsFailTimeLimit returns true while the unit may still be loaded, not once the limit is
// reached. With a retry limit of 3, pa still passes after two failures, whereas huaweiad is
// refused at two.
TEST_F(AdsLoaderTest, HuaweiUnitsAreBarredAfterTwoFailuresWhateverTheRetryLimit) {
    UseDevice("");
    peer->settings().answerLoads = false;
    // Answers are off and time-outs keep their full length, so the failures counted are those
    // reported by hand below.
    GHandler::SetDelayScale(1.0);
    StartWith(Config({Pool(1, {Entry("huaweiad", "h", 1, 5, 30), Entry("pa", "p", 1, 5, 20)}, 2, 2, 3)}));
    for (const char* plat : {"huaweiad", "pa"}) {
        AdDetailPtr d = Unit(AdType::Video, plat, plat == std::string("pa") ? "p" : "h");
        L().loadResult(false, AdType::Video, d);
        EXPECT_TRUE(L().checkIsFailTimeLimit(AdType::Video, d)) << plat;
        L().loadResult(false, AdType::Video, d);
        EXPECT_EQ(L().checkIsFailTimeLimit(AdType::Video, d), plat == std::string("pa")) << plat;
    }
}

TEST_F(AdsLoaderTest, UnansweredLoadTimesOutAndTheNextUnitIsTried) {
    UseDevice("");
    peer->settings().answerLoads = false;
    StartWith(Config({Pool(1, {Entry("pa", "a", 1, 5, 30), Entry("pb", "b", 1, 5, 20)}, 1, 1)}));
    // At least two, because b is not answered either and its own time-out may bring further
    // requests.
    ASSERT_TRUE(StepUntil([&] { return LoadRequests(1).size() >= 2; })) << w.log().Dump();
    EXPECT_EQ(LoadRequests(1)[1], std::vector<std::string>{"b"});
    AdDetailPtr a = Unit(AdType::Video, "pa", "a");
    // A time-out counts as a failed load and takes the unit out of the loading list.
    EXPECT_EQ(L().getLoadFailTimes(*a), 1);
    EXPECT_FALSE(L().isInLoadings(AdType::Video, a));
}

TEST_F(AdsLoaderTest, TimeOutQueuedBehindItsLoadResultChangesNothing) {
    StartWith(Config({Pool(1, {Entry("pa", "a", 1, 5, 30)}, 1, 1)}));
    ASSERT_EQ(LoadRequests(1).size(), 1u);
    // The answer waits for the next frame; meanwhile the 60 s (60 ms) time-out elapses and queues.
    auto timer = LoaderManager::timeouts().at("a").timer;
    // Sleeps without stepping frames, so the load answer stays unprocessed while the timer runs
    // out. The bound of 5000 short waits keeps a timer that does not fire from hanging the test.
    for (int i = 0; i < 5000 && !timer->fired(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(timer->fired());
    timer->Join();
    ASSERT_TRUE(StepUntil([] { return Handler::QueuedCount() == 0; }));
    Frames(3);
    AdDetailPtr a = Unit(AdType::Video, "pa", "a");
    // The load result settles the unit first, so the late time-out must neither count a failure
    // nor bring a second request.
    EXPECT_TRUE(L().isInReadyList(AdType::Video, a));
    EXPECT_FALSE(L().isInFailList(AdType::Video, a));
    EXPECT_EQ(L().getLoadFailTimes(*a), 0);
    EXPECT_EQ(LoadRequests(1).size(), 1u);
    EXPECT_TRUE(w.log().Contains("came after its result; ignored"));
}

TEST_F(AdsLoaderTest, ResetCycleFreesABarredUnitOnceTheDelayHasPassed) {
    UseDevice("");
    peer->settings().unitFill = {{"a", false}};
    // The retry limit of 1 bars the unit on its first failure, and Config sets the reset delay to
    // 5 minutes.
    StartWith(Config({Pool(1, {Entry("pa", "a", 1, 5, 30)}, 1, 1, 1)}));
    AdDetailPtr a = Unit(AdType::Video, "pa", "a");
    ASSERT_TRUE(StepUntil([&] { return L().getLoadFailTimes(*a) == 1 && !L().isInFailList(AdType::Video, a); }));
    EXPECT_FALSE(L().checkCanLoad(AdType::Video, a));

    eng::Clock::Advance(4 * 60);
    const int cycles = w.log().Count("重置广告失败状态");
    // Two further log entries ensure that one whole cycle has run on the advanced clock before the
    // count is checked.
    ASSERT_TRUE(StepUntil([&] { return w.log().Count("重置广告失败状态") >= cycles + 2; }));
    EXPECT_EQ(L().getLoadFailTimes(*a), 1); // 4 of the 5 minutes

    eng::Clock::Advance(60);
    ASSERT_TRUE(StepUntil([&] { return w.log().Contains("可重新加载: pa_a"); }));
    EXPECT_EQ(L().getLastLoadFailTime(*a), -1);
    // The reset itself loads nothing; the pool's own retry asks for it again.
    ASSERT_TRUE(StepUntil([&] { return LoadRequests(1).size() >= 2; }));
}

TEST_F(AdsLoaderTest, ResultForAnUnconfiguredUnitIsReportedAsAFailure) {
    StartWith(Config({Pool(1, {Entry("pa", "a", 1, 5, 30)}, 1, 1)}));
    ASSERT_TRUE(StepUntil([] { return L().readys(AdType::Video).size() == 1; }));
    peer->javaClass()->ClearCalls();
    // ghost is absent from the configuration, so even a success event must not make it ready.
    SendEvent("onLoadSuccess", "pa", "ghost", 1, 1);
    Frames(2);
    bool reported = false;
    for (auto& c : Calls("sendZQLog"))
        reported = reported || (c.args[0] == eng::JavaValue("pa") && c.args[3] == eng::JavaValue("0_") &&
                                c.args[4] == eng::JavaValue("ghost"));
    EXPECT_TRUE(reported);
    EXPECT_EQ(Ids(L().readys(AdType::Video)), std::vector<std::string>{"a"});
}

// The device's own chance for rewarded videos: a phone that never fills a video still fills the other pools.
TEST_F(AdsLoaderTest, TheDevicesVideoFillDecidesWhetherAVideoComesReady) {
    UseDevice("");
    peer->settings().fill = 1.0;
    peer->settings().videoFill = 0.0;
    StartWith(Config({Pool(1, {Entry("pa", "v", 1, 5, 30)}, 1, 1, 2), Pool(0, {Entry("pa", "i", 0, 5, 10)}, 1, 1, 2)}));
    // The ready interstitial shows that loads are being answered; an empty video list would prove
    // little before that.
    ASSERT_TRUE(StepUntil([] { return L().readys(AdType::AD).size() == 1; }));
    Frames(5);
    EXPECT_TRUE(L().readys(AdType::Video).empty());
}

} // namespace
