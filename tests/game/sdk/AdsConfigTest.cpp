/*
 * Feeds the ad module configurations through a simulated device and checks what it keeps from
 * them: unit pools, placement rules, stored settings and the cached reply. A test prepares the
 * device's answers first, then starts the module and steps frames until the data or a log line
 * appears, since the reply is handled over later frames. The sources are tried in turn: the
 * server, the cached reply, then the packaged default. A refused reply differs from an empty one:
 * it is neither retried nor replaced by the cache. Failures are checked by what they leave
 * untouched as much as by their log lines.
 */
#include "tests/game/sdk/AdsTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/DataHelper.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/PushDataManager.h"

#include <algorithm>
#include <cmath>

using namespace LAdModule;
using eng::PlayerPrefs;
using nlohmann::json;

namespace {

// Unit ids in the pool's own order, so the tests can check sorting. A pool that does not exist
// gives an empty list, just like one without units.
std::vector<std::string> Units(AdType pool) {
    std::vector<std::string> out;
    if (auto* list = PushDataManager::pool(pool))
        for (auto& d : *list)
            out.push_back(d->mAdUnitID);
    return out;
}

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Adds nothing to the fixture; the separate type gives these tests a suite name of their own.
class AdsConfigTest : public AdsTest {};

TEST_F(AdsConfigTest, ServerConfigurationGivesPoolsByPriceAndIsCached) {
    // An entry is platform, unit, unit type, daily limit and price. The numbers after a pool's
    // entries are its batch size, ready cache size and retry count, followed by its position
    // string.
    const json cfg =
        Config({Pool(1, {Entry("pa", "v1", 1, 5, 12.5), Entry("pb", "v2", 1, 5, 30), Entry("pa", "v3", 1, 5, 20)}, 2, 4,
                     6, "all"),
                Pool(0, {Entry("pa", "i1", 0, 5, 3)})},
               {{{"site", "3"}, {"rate", 50}, {"limit", 4}}});
    StartWith(cfg);
    EXPECT_EQ(CallCount("getAdConfig"), 1);
    // Highest price first: 30, 20, 12.5, although the server sent v1, v2, v3.
    EXPECT_EQ(Units(AdType::Video), (std::vector<std::string>{"v2", "v3", "v1"}));
    EXPECT_EQ(Units(AdType::AD), std::vector<std::string>{"i1"});
    const AdDetail& v1 = *PushDataManager::findAdDetail(AdType::Video, "pa", "v1");
    EXPECT_EQ(v1.mAdAppID, "app-pa");
    EXPECT_EQ(v1.mAdAppKey, "key-pa");
    EXPECT_EQ(v1.mAdUnitType, AdType::Video);
    EXPECT_EQ(v1.mPoolType, AdType::Video);
    EXPECT_EQ(v1.mAdUnitLimit, 5);
    EXPECT_FLOAT_EQ(v1.mAdUnitECPM, 12.5f);
    EXPECT_EQ(PushDataManager::getPosStr(AdType::Video), "all");
    ASSERT_NE(PushDataManager::findConvertParam(3), nullptr);
    EXPECT_EQ(PushDataManager::findConvertParam(3)->mPushRate, 50);
    EXPECT_EQ(PushDataManager::findConvertParam(3)->maxPlayTimeOneDay, 4);
    // Pool settings land in the state file under the pool's number.
    EXPECT_EQ(DataHelper::GetInt("batchSize_1", 0), 2);
    EXPECT_EQ(DataHelper::GetInt("readyCacheSize_1", 0), 4);
    EXPECT_EQ(DataHelper::GetInt("retryTimes_1", 0), 6);
    // Pool 0 was built without sizes of its own, so this is the default batch size.
    EXPECT_EQ(DataHelper::GetInt("batchSize_0", 0), 3);
    EXPECT_EQ(DataHelper::GetInt("resetDelay", 0), 5);
    // The reply as it came (the server stamped its time) is the new cache.
    const json cached = json::parse(PlayerPrefs::GetString(AdHelper::kCacheKey), nullptr, false);
    ASSERT_TRUE(cached.is_object());
    EXPECT_EQ(cached["data"], cfg["data"]);
    EXPECT_TRUE(cached.contains("dt"));
    const auto events = FirebaseEvents();
    EXPECT_TRUE(Has(events, "AdConfigSuccess"));
    EXPECT_FALSE(Has(events, "AdConfigCache"));
}

TEST_F(AdsConfigTest, ServerTimeSetsTheModuleClockButACachedOneDoesNot) {
    json cfg = Config({Pool(1, {Entry("pa", "v1", 1, 5, 10)})});
    cfg["dt"] = "2000-01-01 12:00:00";
    StartWith(cfg);
    // A little time passes between the reply and this check, so the clock is compared with a
    // margin. The day key must follow the module clock, not the device's date.
    EXPECT_LT(std::abs(LAdsAPI::Now() - eng::DateTime(2000, 1, 1, 12, 0, 0)), 2.0);
    EXPECT_EQ(AdHelper::GetDayKey(), "2000-01-01");

    // The stored reply outlives the restart and still carries the date of 2000. Only a live reply
    // may move the clock, so a cached one leaves it equal to the device clock.
    Restart();
    peer->settings().config = ""; // the server is silent now: the cache serves
    Start();
    ASSERT_TRUE(StepUntil([] { return PushDataManager::HasData(); }));
    EXPECT_EQ(LAdsAPI::Now(), eng::Clock::Now());
    EXPECT_EQ(Units(AdType::Video), std::vector<std::string>{"v1"});
}

TEST_F(AdsConfigTest, SilentServerFallsBackToThePackagedDefault) {
    UseDevice("");
    peer->settings().defaultConfig = Config({Pool(1, {Entry("pb", "d1", 1, 5, 10)})}).dump();
    Start();
    ASSERT_TRUE(StepUntil([] { return PushDataManager::HasData(); }));
    EXPECT_EQ(Units(AdType::Video), std::vector<std::string>{"d1"});
    // The packaged default is reported under the same event as a cached reply.
    EXPECT_TRUE(Has(FirebaseEvents(), "AdConfigCache"));
    EXPECT_EQ(CallCount("getDefaultAdConfig"), 1);
    // Only what the server sent is cached.
    EXPECT_FALSE(PlayerPrefs::HasKey(AdHelper::kCacheKey));
}

TEST_F(AdsConfigTest, NothingAnywhereIsRetriedAtMostThreeTimes) {
    UseDevice("");
    Start();
    ASSERT_TRUE(StepUntil([&] { return Has(FirebaseEvents(), "AdConfigFail"); })) << w.log().Dump();
    EXPECT_EQ(CallCount("getAdConfig"), 3);
    EXPECT_EQ(w.log().Count("没有获取到广告控制参数， 间隔30秒重新请求"), 3);
    EXPECT_TRUE(w.log().Contains("nothing after 3 requests"));
    bool failRecord = false;
    // Searches the records because others may have been sent too; the one wanted carries the
    // result -1 and the reason "empty".
    for (auto& c : Calls("sendZQLog"))
        failRecord = failRecord || (c.args[0] == eng::JavaValue("AdConfig") && c.args[1] == eng::JavaValue(-1) &&
                                    c.args[3] == eng::JavaValue("empty"));
    EXPECT_TRUE(failRecord);
    // More frames must not bring a fourth request.
    Frames(60);
    EXPECT_EQ(CallCount("getAdConfig"), 3);
    EXPECT_FALSE(PushDataManager::HasData());
    // A false answer adds 1 and a true one 10, so a total of 1 proves a single call with false.
    int answers = 0;
    EXPECT_EQ(LAdsAPI::ShowAd(-1, [&](bool r) { answers += r ? 10 : 1; }), 3);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdsConfigTest, MalformedConfigurationIsRefusedWithItsReasonAndChangesNothing) {
    // A usable configuration waits in the cache in each case, so the missing data below shows that
    // a refused reply does not fall back to it.
    const std::string good = Config({Pool(1, {Entry("pa", "cached", 1, 5, 10)})}).dump();
    struct Case {
        std::string reply;
        const char* reason;
    };
    // A number sent as text is still quoted by its value, and a missing status reads "(none)".
    // Broken JSON and a valid array share one reason, as neither is an object.
    const Case cases[] = {
        {"{\"status\":1,\"data\":[", "not a JSON object"},
        {"[1,2,3]", "not a JSON object"},
        {json{{"status", 0}, {"data", json::array()}}.dump(), "status 0 is not 1"},
        {json{{"status", "2"}}.dump(), "status 2 is not 1"},
        {json{{"data", json::array()}}.dump(), "status (none) is not 1"},
    };
    UseDevice("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Restart();
        PlayerPrefs::SetString(AdHelper::kCacheKey, good);
        peer->settings().config = c.reply;
        // Cleared for each case, so the single warning counted below belongs to this reply.
        w.log().Clear();
        Start();
        ASSERT_TRUE(StepUntil([&] { return w.log().Contains("refused"); }));
        EXPECT_TRUE(w.log().Contains(c.reason)) << w.log().Dump();
        EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "refused"), 1);
        Frames(5);
        EXPECT_FALSE(PushDataManager::HasData());
        EXPECT_EQ(PlayerPrefs::GetString(AdHelper::kCacheKey), good);
        EXPECT_EQ(CallCount("LoadAd"), 0);
        EXPECT_EQ(CallCount("getAdConfig"), 1); // refused is not empty: no retry
        // Looks in the map itself, because GetInt() would return its default and hide that the key
        // is absent.
        EXPECT_EQ(DataHelper::getMap().count("resetDelay"), 0u);
    }
}

TEST_F(AdsConfigTest, EntriesThatBreakARuleAreSkippedWithTheirReason) {
    UseDevice("");
    // A unit whose plays of today are used up is left out.
    DataHelper::SetInt(AdHelper::GetDayKey() + "_pushitem_Video_app-pa_full", 5);
    // The text form is platform|app|key|unit|type|limit|price. Fewer than seven fields are
    // refused, an eighth is ignored, and spaces around a field are trimmed, so a platform of one
    // space counts as empty.
    const json cfg = Config({
        json{{"pool_type", -1}, {"ad_detail", {Entry("pa", "x", 1, 5, 1)}}},
        json{{"pool_type", 0}},
        Pool(1,
             {
                 Entry("pa", "good", 1, 5, 12.5),
                 "pa|app|key|six|1|5",
                 "pb|app|key|eight|1|5|30|extra",
                 "",
                 "nopipe",
                 " |app|key|noplat|1|5|1",
                 "pa|app|key|neg|-1|5|1",
                 "pa|app|key|big|42|5|1",
                 "pc|app|key|unsupported|1|5|1",
                 "pa|app|key|zero|1|0|50",
                 Entry("pa", "full", 1, 5, 60),
                 " pa | app-pa | key-pa | trimmed |1| 5 | 7.5 ",
                 "pa|app|key|lenient|1|5|cheap",
                 "pa|app|key|nolimit|1|many|80",
             }),
    });
    peer->settings().config = cfg.dump();
    Start();
    ASSERT_TRUE(StepUntil([] { return PushDataManager::HasData(); })) << w.log().Dump();
    // Sorted by price: 30, 12.5, 7.5, 0. The units "zero" and "nolimit" would lead with 50 and 80,
    // but their limits read as 0.
    EXPECT_EQ(Units(AdType::Video), (std::vector<std::string>{"eight", "good", "trimmed", "lenient"}));
    // A row without details creates no pool at all, so the result is null and not an empty list.
    EXPECT_EQ(PushDataManager::pool(AdType::AD), nullptr);
    ASSERT_NE(PushDataManager::findAdDetail(AdType::Video, "pa", "trimmed"), nullptr);
    const AdDetail& t = *PushDataManager::findAdDetail(AdType::Video, "pa", "trimmed");
    EXPECT_EQ(t.mAdAppID, "app-pa");
    EXPECT_EQ(t.mAdUnitLimit, 5);
    EXPECT_FLOAT_EQ(t.mAdUnitECPM, 7.5f);
    ASSERT_NE(PushDataManager::findAdDetail(AdType::Video, "pa", "lenient"), nullptr);
    const AdDetail& l = *PushDataManager::findAdDetail(AdType::Video, "pa", "lenient");
    EXPECT_FLOAT_EQ(l.mAdUnitECPM, 0.f); // a price that does not read is 0, last in the pool
    EXPECT_EQ(PushDataManager::findAdDetail(AdType::Video, "pa", "nolimit"), nullptr); // limit 0: never added
    // Each broken entry gives its own warning exactly once. The 3 in the empty-detail message is
    // the entry's index counted from 0: good, six, eight, then the empty text.
    for (const char* reason : {"广告类型下发错误[-1]", "广告详情下发为空", "分割长度小于[7]", "广告详情为空: 3",
                               "广告详情格式不正确: nopipe", "平台名称不能为空字符", "指定广告类型不正确： -1",
                               "指定广告类型不正确： 42", "没有实现的广告： [pc, Video]"}) {
        SCOPED_TRACE(reason);
        EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, reason), 1);
    }
}

TEST_F(AdsConfigTest, UnitTypeThatIsNotANumberAbortsTheWholeConfiguration) {
    // A type that is a number but unknown, such as 42, costs only its own entry; "word" cannot be
    // read as a number and stops the parse. The valid pools stand on both sides of the bad one to
    // show that neither survives.
    const json cfg = Config(
        {
            Pool(1, {Entry("pa", "v1", 1, 5, 10)}),
            Pool(0, {"pa|app|key|i1|word|5|1"}),
            Pool(2, {Entry("pa", "b1", 2, 5, 1)}),
        },
        {{{"site", "3"}, {"rate", 100}, {"limit", 3}}});
    UseDevice(cfg.dump());
    Start();
    ASSERT_TRUE(StepUntil([&] { return w.log().Contains("解析广告配置报错"); })) << w.log().Dump();
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error, "解析广告配置报错"), 1);
    Frames(5);
    EXPECT_FALSE(PushDataManager::HasData());
    EXPECT_EQ(PushDataManager::findConvertParam(3), nullptr);
    // Pool 1 came before the bad row, yet its settings were not stored either: nothing may be
    // written from a configuration that fails halfway.
    EXPECT_EQ(DataHelper::getMap().count("batchSize_1"), 0u);
    EXPECT_EQ(DataHelper::getMap().count("resetDelay"), 0u);
    EXPECT_EQ(CallCount("LoadAd"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(AdHelper::kCacheKey));
    bool record = false;
    // rfind() from position 0 tests for a prefix; value_or() lets a record whose fourth argument
    // is not a string pass as no match.
    for (auto& c : Calls("sendZQLog"))
        record = record || c.args[3].As<std::string>().value_or("").rfind("e2:", 0) == 0;
    EXPECT_TRUE(record);
}

TEST_F(AdsConfigTest, RowsOfOnePoolAppendAndTheLastRowsSettingsWin) {
    // Both rows are number 1, so their units merge and are sorted together, 20 before 10, while
    // sizes and position come from the second row.
    StartWith(Config({
        Pool(1, {Entry("pa", "a", 1, 5, 10)}, 2, 2, 2, "3"),
        Pool(1, {Entry("pb", "b", 1, 5, 20)}, 4, 5, 6, "5"),
    }));
    EXPECT_EQ(Units(AdType::Video), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(PushDataManager::getPosStr(AdType::Video), "5");
    EXPECT_EQ(DataHelper::GetInt("batchSize_1", 0), 4);
    EXPECT_EQ(DataHelper::GetInt("readyCacheSize_1", 0), 5);
    EXPECT_EQ(DataHelper::GetInt("retryTimes_1", 0), 6);
}

TEST_F(AdsConfigTest, PlacementRulesReadTheirSiteAsAWholeNumber) {
    // A site may be text or a number, but "abc" drops its rule. Missing rates and limits read as
    // 0, "70" reads as 70, the fractional limit 2.5 gives 0, and the second rule for site 6
    // replaces the first.
    StartWith(Config({Pool(1, {Entry("pa", "v1", 1, 5, 10)})}, {
                                                                   {{"site", "abc"}, {"rate", 50}, {"limit", 5}},
                                                                   {{"site", "3"}},
                                                                   {{"site", 4}, {"rate", "70"}, {"limit", 2.5}},
                                                                   {{"site", "6"}, {"rate", 10}},
                                                                   {{"site", "6"}, {"rate", 90}, {"limit", 9}},
                                                               }));
    EXPECT_TRUE(w.log().Contains("site dropped"));
    ASSERT_NE(PushDataManager::findConvertParam(3), nullptr);
    EXPECT_EQ(PushDataManager::findConvertParam(3)->mPushRate, 0);
    EXPECT_EQ(PushDataManager::findConvertParam(3)->maxPlayTimeOneDay, 0);
    EXPECT_EQ(PushDataManager::findConvertParam(4)->mPushRate, 70);
    EXPECT_EQ(PushDataManager::findConvertParam(4)->maxPlayTimeOneDay, 0);
    EXPECT_EQ(PushDataManager::findConvertParam(6)->mPushRate, 90);
}

TEST_F(AdsConfigTest, EmptyDataStoresTheResetDelayAndLoadsNothing) {
    UseDevice(R"({"status":1,"data":[]})");
    Start();
    // loaded() is asked first, so the map is read only once the state file is in memory.
    ASSERT_TRUE(StepUntil([] { return DataHelper::loaded() && DataHelper::getMap().count("resetDelay") == 1; }));
    EXPECT_EQ(DataHelper::GetInt("resetDelay", 0), 5);
    Frames(5);
    // An empty list is a valid reply, unlike a refused one: the delay is stored, but there is no
    // pool to serve from.
    EXPECT_FALSE(PushDataManager::HasData());
    EXPECT_EQ(CallCount("LoadAd"), 0);
    EXPECT_EQ(LAdsAPI::ShowAd(-1, nullptr), 3);
}

TEST_F(AdsConfigTest, MissingAdClassOnTheDeviceLeavesTheModuleQuiet) {
    UseDevice(Config({Pool(1, {Entry("pa", "v1", 1, 5, 10)})}).dump());
    // Taken away after the device is set up and before the start, so the module meets the missing
    // class on its first call.
    eng::JavaPeerRegistry::Unregister(eng::AdApiPeer::kClassName);
    Start();
    Frames(10);
    EXPECT_TRUE(w.log().Contains(eng::AdApiPeer::kClassName));
    EXPECT_EQ(CallCount("getAdConfig"), 0);
    EXPECT_FALSE(PushDataManager::HasData());
    // Both start at the opposite of what is expected, so a callback that never comes fails the
    // test.
    bool answered = false, result = true;
    EXPECT_EQ(LAdsAPI::ShowAd(-1, [&](bool r) { answered = true, result = r; }), 3);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(result);
    EXPECT_FALSE(LAdsAPI::hasReadyAd(-1, AdType::Video));
    // Without the class, the queries give neutral values and hiding the banner simply returns.
    EXPECT_EQ(LAdsAPI::GetBannerHeight(), 0);
    EXPECT_FALSE(LAdsAPI::HasBannerShow());
    LAdsAPI::HideBanner();
}

} // namespace
