/*
 * Checks what a request to show an ad returns, answers and records. SetUpShows pushes ShowConfig
 * and waits until the ads are ready; a show call then returns a code at once, and its callback is
 * answered within the call on a refusal, or later when the device reports the play result. Request
 * records are read back from the sendZQLog calls and status texts from sendFacebookLog. A pool
 * that is playing refuses further shows, so a test that needs a second play waits with GuardOver
 * first.
 */
#include "tests/game/sdk/AdsTestFixture.h"

#include "engine/device/MainThreadQueue.h"
#include "engine/store/PlayerPrefs.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/BannerController.h"
#include "game/sdk/GHandler.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/Loader_ECPM.h"
#include "game/sdk/PushDataManager.h"
#include "game/sdk/__InternalHelper.h"

using namespace LAdModule;
using nlohmann::json;

namespace {

// Videos v1 (best) and v2, interstitial i1, banner b1 and floating icon f1. Placement 3 shows every
// interstitial up to 2 a day, placement 4 none (rate 0); video placement -5 allows one play a day.
json ShowConfig() {
    // The video pool has batch and cache size 2, so v1 and v2 both become ready. AllReady compares
    // exact list sizes and has to follow a change of these numbers.
    return AdsTest::Config(
        {
            AdsTest::Pool(1, {AdsTest::Entry("pa", "v1", 1, 5, 30), AdsTest::Entry("pb", "v2", 1, 5, 20)}, 2, 2),
            AdsTest::Pool(0, {AdsTest::Entry("pa", "i1", 0, 5, 10)}, 1, 1),
            AdsTest::Pool(2, {AdsTest::Entry("pa", "b1", 2, 50, 4)}, 1, 1),
            AdsTest::Pool(8, {AdsTest::Entry("pb", "f1", 8, 50, 2)}, 1, 1),
        },
        {
            {{"site", "3"}, {"rate", 100}, {"limit", 2}},
            {{"site", "4"}, {"rate", 0}, {"limit", 5}},
            {{"site", "-5"}, {"rate", 0}, {"limit", 1}},
        });
}

class AdsShowTest : public AdsTest {
protected:
    void SetUpShows() {
        StartWith(ShowConfig());
        ASSERT_TRUE(StepUntil([] { return AllReady(); })) << w.log().Dump();
    }
    static bool AllReady() {
        auto& l = LoaderManager::loader();
        return l.readys(AdType::Video).size() == 2 && l.readys(AdType::AD).size() == 1 &&
               l.readys(AdType::Banner).size() == 1 && l.readys(AdType::FloatIcon).size() == 1;
    }
    // Waits until the pool's play status clears. Before that a new show is refused, yet with code
    // 6, the same code as a show that starts.
    bool GuardOver(AdType pool) {
        return StepUntil([pool] { return !__InternalHelper::playStatusMap[pool]; });
    }
    // The status texts of the request records of one pool ("VideoRequest", ...), in order.
    std::vector<std::string> Records(const std::string& message) const {
        // A record carries its message in argument 3 and its status in argument 4. Quickly
        // repeated refusals can be absent here, though Statuses still lists them.
        std::vector<std::string> out;
        for (auto& c : Calls("sendZQLog"))
            if (c.args[3] == eng::JavaValue(message)) out.push_back(c.args[4].As<std::string>().value_or(""));
        return out;
    }
    std::vector<std::string> Statuses(const std::string& event) const {
        std::vector<std::string> out;
        for (auto& c : Calls("sendFacebookLog"))
            if (c.args[0] == eng::JavaValue(event)) out.push_back(c.args[1].As<std::string>().value_or(""));
        return out;
    }
};

// One way for a show request to be turned down. prepare runs once the ads are ready and may be
// null; position and pool choose the call, code is its return value and status the text logged for
// it.
struct Refusal {
    const char* name;
    std::function<void()> prepare;
    int position;
    AdType pool;
    int code;
    const char* status;
};

class AdsRefusalTest : public AdsShowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AdsRefusalTest, AnswersFalseAtOnceWithItsCode) {
    const Refusal& r = GetParam();
    SetUpShows();
    if (r.prepare) r.prepare();
    int answers = 0;
    bool result = true;
    auto cb = [&](bool ok) { ++answers, result = ok; };
    // ShowAd is not told the pool, only the position: the video rows use negative placements, the
    // interstitial rows positive ones.
    const int code = r.pool == AdType::Banner      ? LAdsAPI::ShowBanner(r.position, "", false, cb)
                     : r.pool == AdType::FloatIcon ? LAdsAPI::ShowFloatIcon(r.position, "1", "2", cb)
                                                   : LAdsAPI::ShowAd(r.position, cb);
    EXPECT_EQ(code, r.code);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result);
    const std::string request = __InternalHelper::getAdName(r.pool) + "Request";
    // Guards the back() below, which needs a non-empty list. The last entry is compared because
    // the Playing row has already logged the show made by its prepare.
    ASSERT_FALSE(Statuses(request).empty());
    EXPECT_EQ(Statuses(request).back(), r.status);
    Frames(5);
    EXPECT_EQ(answers, 1);
}

// Placement -5 allows one play, so the play added by prepare puts it at 1 of 1 and gives code 7;
// its rate of 0 does not refuse a video as it does an interstitial at placement 4. Placement 7 has
// no entry in ShowConfig and gives code 1. The Playing row returns 6 like an accepted show, so its
// status and immediate false are what tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdsRefusalTest,
    ::testing::Values(
        Refusal{"Playing", [] { LAdsAPI::ShowAd(-1, nullptr); }, -1, AdType::Video, 6, "playing"},
        // The limit counts the plays allowed: at the limit no further play is allowed.
        Refusal{"AtThePlacementLimit", [] { AdHelper::AddAdPlayedTimesToDayAtPosition(-5); }, -5, AdType::Video, 7,
                "limit"},
        Refusal{"Vip", [] { LAdsAPI::SetVIP(true); }, 3, AdType::AD, 0, "vip"},
        Refusal{"NoPlacementRule", nullptr, 7, AdType::AD, 1, "no_advance"},
        Refusal{"RateZero", nullptr, 4, AdType::AD, 2, "no_rate"},
        Refusal{"NothingReady", [] { LoaderManager::removeReady(AdType::AD, LoaderManager::getReadyAd(AdType::AD)); },
                3, AdType::AD, 4, "no_ready"},
        Refusal{"NoFloatIconReady",
                [] { LoaderManager::removeReady(AdType::FloatIcon, LoaderManager::getReadyAd(AdType::FloatIcon)); }, 0,
                AdType::FloatIcon, 4, "no_ready"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(AdsShowTest, NothingConfiguredAnswersNoData) {
    UseDevice("");
    // Start is used because StartWith would fail waiting for data that does not come.
    Start();
    bool result = true;
    EXPECT_EQ(LAdsAPI::ShowAd(-1, [&](bool r) { result = r; }), 3);
    EXPECT_FALSE(result);
    EXPECT_TRUE(Records("VideoRequest").empty()); // "no_data" is never recorded
    EXPECT_EQ(Statuses("VideoRequest"), std::vector<std::string>{"no_data"});
}

TEST_F(AdsShowTest, ShownVideoAnswersWithItsPlayResultOnTheMainThread) {
    SetUpShows();
    int answers = 0;
    bool result = false, onMain = false;
    EXPECT_EQ(LAdsAPI::ShowAd(-2,
                              [&](bool r) {
                                  ++answers, result = r;
                                  onMain = eng::MainThreadQueue::IsMainThread();
                              }),
              6);
    EXPECT_EQ(answers, 0);
    ASSERT_EQ(CallCount("ShowAd"), 1);
    const auto show = Calls("ShowAd")[0];
    EXPECT_EQ(show.args[0], eng::JavaValue(-2));
    EXPECT_EQ(json::parse(show.args[1].As<std::string>().value())["unit"], "v1"); // the best price
    auto& l = LoaderManager::loader();
    EXPECT_FALSE(l.isInReadyList(AdType::Video, PushDataManager::findAdDetail(AdType::Video, "pa", "v1")));

    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    EXPECT_TRUE(result);
    EXPECT_TRUE(onMain);
    const AdDetail& v1 = *PushDataManager::findAdDetail(AdType::Video, "pa", "v1");
    // One finished play is counted both for the placement and for the unit.
    EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(-2), 1);
    EXPECT_EQ(AdHelper::GetPushItemAlreadyPlayTimesToday(v1), 1);
    const auto events = FirebaseEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "VideoPlaySuccess"), events.end());
    EXPECT_EQ(Records("VideoRequest"), std::vector<std::string>{"play"});

    // A play that breaks off answers false and counts nothing.
    peer->settings().unitPlay = {{"v1", false}, {"v2", false}};
    // Both units are set to break off, as v1 may or may not be ready again by now. The guard must
    // be over first: a refusal for playing also returns 6 and answers false, and would pass for a
    // broken play.
    ASSERT_TRUE(GuardOver(AdType::Video));
    bool second = true;
    int secondAnswers = 0;
    EXPECT_EQ(LAdsAPI::ShowAd(-2, [&](bool r) { ++secondAnswers, second = r; }), 6);
    ASSERT_TRUE(StepUntil([&] { return secondAnswers == 1; }));
    EXPECT_FALSE(second);
    EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(-2), 1);
    Frames(5);
    // The second result must reach its own callback and not the first one again.
    EXPECT_EQ(answers, 1);
}

TEST_F(AdsShowTest, InterstitialPlacementAllowsExactlyItsDailyLimit) {
    SetUpShows();
    // Each play uses up the pool's one interstitial, so the next round waits for i1 to load again;
    // no delay keeps that short.
    peer->settings().loadDelay = 0.f;
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        ASSERT_TRUE(StepUntil([] { return LAdsAPI::hasReadyAd(3, AdType::AD); }));
        EXPECT_TRUE(LAdsAPI::canPlayToday(3, AdType::AD));
        ASSERT_TRUE(GuardOver(AdType::AD));
        bool ok = false;
        EXPECT_EQ(LAdsAPI::ShowAd(3, [&](bool r) { ok = r; }), 6);
        ASSERT_TRUE(StepUntil([&] { return ok; }));
        EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(3), play);
    }
    // With an ad ready and the guard over, the daily limit of 2 is what remains to cause the
    // refusal. getReadyAd ignores that limit, while hasReadyAd takes it into account.
    ASSERT_TRUE(StepUntil([] { return LoaderManager::getReadyAd(AdType::AD) != nullptr; }));
    ASSERT_TRUE(GuardOver(AdType::AD));
    EXPECT_FALSE(LAdsAPI::canPlayToday(3, AdType::AD));
    EXPECT_FALSE(LAdsAPI::hasReadyAd(3, AdType::AD));
    EXPECT_EQ(LAdsAPI::ShowAd(3, nullptr), 7);
}

TEST_F(AdsShowTest, VipNeverSeesInterstitialsButStillGetsVideos) {
    SetUpShows();
    LAdsAPI::SetVIP(true);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(__InternalHelper::kVipKey), 1);
    EXPECT_EQ(LAdsAPI::ShowAd(3, nullptr), 0);
    EXPECT_EQ(LAdsAPI::ShowAd(-1, nullptr), 6);
    LAdsAPI::SetVIP(false);
    EXPECT_EQ(LAdsAPI::ShowAd(3, nullptr), 6);
}

TEST_F(AdsShowTest, RepeatedNoReadyIsRecordedOnlyAfterMoreThanASecond) {
    UseDevice("");
    peer->settings().unitFill = {{"v1", false}};
    StartWith(Config({Pool(1, {Entry("pa", "v1", 1, 5, 30)}, 1, 1)}));
    ASSERT_TRUE(StepUntil([] {
        return LoaderManager::loader().getLoadFailTimes(*PushDataManager::findAdDetail(AdType::Video, "pa", "v1")) == 1;
    }));
    EXPECT_EQ(LAdsAPI::ShowAd(-1, nullptr), 4);
    EXPECT_EQ(Records("VideoRequest").size(), 1u);
    // One second is not more than one second, so this repeat goes unrecorded, but it does restart
    // the measuring.
    w.RunFor(1.f);
    LAdsAPI::ShowAd(-1, nullptr);
    EXPECT_EQ(Records("VideoRequest").size(), 1u);
    w.RunFor(2.f); // measured from the latest request, recorded or not
    LAdsAPI::ShowAd(-1, nullptr);
    EXPECT_EQ(Records("VideoRequest").size(), 2u);
    EXPECT_EQ(Statuses("VideoRequest").size(), 3u); // the other channels hear of every request
}

TEST_F(AdsShowTest, PlacementFilters) {
    struct Case {
        const char* filter;
        const char* posInfo;
        std::vector<std::pair<int, bool>> enter;
    };
    // Listed video positions are displayed negative whichever sign they were written with: 3 gives
    // -3 and -2 stays -2. The entry check compares the number as written, so 3 passes and -3 does
    // not. Blanks around a number are ignored, and x is displayed as 0 without letting position 0
    // in. The words all and none both display [0], though the first admits and the second refuses.
    const Case cases[] = {
        {"3,5", "[-3,-5]", {{3, true}, {5, true}, {-3, false}, {4, false}}},
        {"", "[0]", {{3, true}, {-7, true}}},
        {"all", "[0]", {{1, true}}},
        {"none", "[0]", {{0, false}, {3, false}}},
        {" -2, x ", "[-2,0]", {{-2, true}, {0, false}}},
    };
    UseEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        PushDataManager::Reset();
        // Puts the filter straight into the data with an empty unit list, so no device or push is
        // involved.
        PushDataManager::addAdPoolDatas(AdType::Video, {}, c.filter);
        EXPECT_EQ(LAdsAPI::getDisplayPosInfo(AdType::Video), c.posInfo);
        for (auto [pos, ok] : c.enter)
            EXPECT_EQ(__InternalHelper::checkCanShowAdEnter(AdType::Video, pos), ok) << pos;
    }
}

TEST_F(AdsShowTest, RequestedBannerIsShownAgainAsNewBannersLoadUntilHidden) {
    SetUpShows();
    int answers = 0;
    EXPECT_EQ(LAdsAPI::ShowBanner(0, "#ff000000", true, [&](bool) { ++answers; }), 6);
    ASSERT_EQ(CallCount("ShowAd"), 1);
    const json request = json::parse(Calls("ShowAd")[0].args[1].As<std::string>().value());
    EXPECT_EQ(request["bottom"], true);
    EXPECT_EQ(request["bgColor"], "#ff000000");
    EXPECT_FALSE(request.contains("offsetX"));
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    EXPECT_TRUE(LAdsAPI::HasBannerShow());
    EXPECT_EQ(LAdsAPI::GetBannerHeight(), 150);
    EXPECT_NE(LoaderManager::getReadyAd(AdType::Banner), nullptr); // banners stay ready

    // A pool still playing refuses shows, so the load event is sent after the guard has cleared.
    // The second ShowAd then comes from that event alone.
    ASSERT_TRUE(GuardOver(AdType::Banner));
    SendEvent("onLoadSuccess", "pa", "b1", 2, 2);
    ASSERT_TRUE(StepUntil([&] { return CallCount("ShowAd") == 2; }));

    LAdsAPI::HideBanner();
    EXPECT_FALSE(BannerController::isBannerShowRequest);
    EXPECT_EQ(CallCount("hideBanner"), 1);
    EXPECT_FALSE(LAdsAPI::HasBannerShow());
    // The same event is sent with the guard over again, so the count staying at 2 is due to the
    // cleared request flag.
    ASSERT_TRUE(GuardOver(AdType::Banner));
    SendEvent("onLoadSuccess", "pa", "b1", 2, 2);
    Frames(5);
    EXPECT_EQ(CallCount("ShowAd"), 2);
}

TEST_F(AdsShowTest, FloatIconRequestCarriesItsOffsets) {
    SetUpShows();
    bool shown = false;
    EXPECT_EQ(LAdsAPI::ShowFloatIcon(9, "12", "34", [&](bool r) { shown = r; }), 6);
    const json request = json::parse(Calls("ShowAd").back().args[1].As<std::string>().value());
    EXPECT_EQ(request["offsetX"], "12");
    EXPECT_EQ(request["offsetY"], "34");
    EXPECT_EQ(request["revert"]["pool"], 8);
    ASSERT_TRUE(StepUntil([&] { return shown; }));
    LAdsAPI::CloseFloatIcon();
    EXPECT_FALSE(peer->floatIconShown());
    // Its request record is placed at 0.
    bool record = false;
    // The icon was asked for at position 9 but is recorded at 0. The text unkownRequest is what is
    // sent, spelling included, so the comparison has to match it.
    for (auto& c : Calls("sendZQLog"))
        record = record || (c.args[1] == eng::JavaValue(8) && c.args[2] == eng::JavaValue(0) &&
                            c.args[3] == eng::JavaValue("unkownRequest") && c.args[4] == eng::JavaValue("play"));
    EXPECT_TRUE(record);
}

TEST_F(AdsShowTest, PlayResultWithoutItsUnitAnswersNobody) {
    SetUpShows();
    peer->settings().playDelay = 1000.f; // the real result never comes in this test
    int answers = 0;
    LAdsAPI::ShowAd(-1, [&](bool) { ++answers; });
    peer->SendEvent("onPlaySuccess", json()); // no "revert": pool 0, no unit
    // The pool is right but the unit is not the one shown, so the waiting callback must not be
    // matched by pool alone.
    SendEvent("onPlaySuccess", "pa", "elsewhere", 1, 1);
    Frames(5);
    EXPECT_EQ(answers, 0);
    // The callback is still stored, neither answered nor dropped, for its own result.
    EXPECT_EQ(__InternalHelper::callMap.size(), 1u);
}

} // namespace
