/*
 * Checks the static facade VelkorSDK, from Init through ads, server parameters and permission
 * listeners, along with the first-time events and promotion entries around it. A test picks the
 * platform first, because Init and the ad calls take a different path in the editor, on the
 * simulated phone and on a phone without Java classes. Results are then read from callbacks, from
 * the log, from the stored preferences and from the calls the simulated peer recorded. The modules
 * are static pointers, which some tests reset to see how the facade answers without them.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/sdk/DefaultSDKCallback.h"
#include "game/sdk/GameEvents.h"
#include "game/sdk/GameShowData.h"
#include "game/sdk/Push.h"
#include "game/sdk/SDKCallbackInf.h"
#include "game/sdk/User.h"
#include "game/sdk/VelkorSDK.h"
#include "game/sdk/__LogSender.h"

#include <optional>
#include <tuple>

using eng::LogLevel;
using eng::PlayerPrefs;

namespace {

// Equality covers all four fields, so a whole list of answers can be compared at once and an extra
// or missing answer fails too.
struct AdAnswer {
    bool ok;
    PushType type;
    AdPlayResultCode code;
    int cd;
    bool operator==(const AdAnswer&) const = default;
};

class SdkFacadeTest : public SdkFixture {
protected:
    // Position of the first log line holding `needle`, or -1.
    int LineOf(std::string_view needle) {
        // Lines are kept in the order they were logged, so comparing two positions compares the
        // order of two events.
        const auto& lines = w.log().lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(needle) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // Shows at `position` and collects every answer over a few frames.
    std::vector<AdAnswer> Show(int position) {
        std::vector<AdAnswer> answers;
        VelkorSDK::ShowAdAndVideo(position, [&](bool ok, PushType type, AdPlayResultCode code, int cd) {
            answers.push_back({ok, type, code, cd});
        });
        w.Step(3);
        return answers;
    }

    // Shared ownership lets a test check that the facade holds this very object.
    std::shared_ptr<RecordingSdkCallback> game = std::make_shared<RecordingSdkCallback>();
};

} // namespace

TEST_F(SdkFacadeTest, InitStartsTheUserModuleThenLogThenAdsOnAndroid) {
    UseAndroid();
    VelkorSDK::Init(game);

    EXPECT_EQ(VelkorSDK::mInf, game);
    const int init = LineOf("Init VelkorSDK");
    const int cid = LineOf("cid=10001");
    const int ads = LineOf("Init Ads Module");
    // A missing line gives -1, which would pass as the earliest. Once the first position is known
    // to be valid, the two comparisons below also prove that the other lines exist.
    ASSERT_GE(init, 0);
    EXPECT_LT(init, cid);
    EXPECT_LT(cid, ads);

    auto center = eng::GameCenterPeer::Current();
    ASSERT_TRUE(center);
    EXPECT_TRUE(center->started());
    // Exactly two calls are expected: initAPIT with the current activity as its first argument,
    // then doInit.
    const std::vector<eng::JavaCall> calls = center->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "initAPIT");
    EXPECT_EQ(calls[0].args.at(0), eng::JavaValue(eng::JavaBridge::CurrentActivity()));
    EXPECT_EQ(calls[0].args.at(1), eng::JavaValue(100100));
    EXPECT_EQ(calls[0].args.at(2), eng::JavaValue(""));
    EXPECT_EQ(calls[1].method, "doInit");
    EXPECT_EQ(calls[1].args, (std::vector<eng::JavaValue>{1, ""}));

    eng::GameObject* receiver = eng::GameObject::Find(User::kReceiverObject);
    ASSERT_TRUE(receiver);
    // Java addresses the receiver by its object name, so the component found under that name has
    // to be the one the user module holds.
    EXPECT_EQ(receiver->GetComponent<SDKCallbackInf>(), VelkorSDK::user->getInf());
    // Month and day are written without leading zeros. The test relies on the world's clock
    // starting on this day.
    EXPECT_EQ(PlayerPrefs::GetString("first_open_day_"), "2026_3_14");
}

TEST_F(SdkFacadeTest, SecondInitKeepsTheFirstCallbackAndFirstDay) {
    UseAndroid();
    VelkorSDK::Init(game);
    // Three days of 86400 seconds each: if the second Init rewrote the day, it would read
    // 2026_3_17.
    eng::Clock::Advance(3 * 86400.0);
    VelkorSDK::Init(std::make_shared<RecordingSdkCallback>());

    EXPECT_EQ(VelkorSDK::mInf, game);
    EXPECT_EQ(PlayerPrefs::GetString("first_open_day_"), "2026_3_14");
    // The start line appears for both calls while initAPIT ran once and one receiver exists, so a
    // repeated Init logs but does not start the user module again.
    EXPECT_EQ(w.log().Count(LogLevel::Error, "Init VelkorSDK"), 2);
    EXPECT_EQ(eng::GameCenterPeer::Current()->CallCount("initAPIT"), 1);
    EXPECT_EQ(CountObjects(User::kReceiverObject), 1);
}

TEST_F(SdkFacadeTest, InitWithoutCallbackInstallsTheDefaultOne) {
    UseEditor();
    VelkorSDK::Init(nullptr);

    ASSERT_TRUE(std::dynamic_pointer_cast<DefaultSDKCallback>(VelkorSDK::mInf));
    // The argument chooses between the highest and the current level; the default callback reports
    // 1 for both.
    EXPECT_EQ(VelkorSDK::mInf->GetGameLevel(false), 1);
    EXPECT_EQ(VelkorSDK::mInf->GetGameLevel(true), 1);
    EXPECT_EQ(VelkorSDK::mInf->GetUserData(), "");
    VelkorSDK::mInf->OnMailCountChanged(3);
    VelkorSDK::mInf->ShowTips("hello");
    EXPECT_EQ(w.log().Count(LogLevel::Debug, "OnMailCountChanged:3"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "ShowTips:hello"), 1);
}

TEST_F(SdkFacadeTest, FirstOpenDayIsTheDayOfTheFirstInit) {
    UseEditor();
    eng::Clock::SetFake(eng::DateTime(2024, 3, 5, 8, 0, 0));
    // Nothing is stored before Init, so the answer is false even on what will become the first
    // day.
    EXPECT_FALSE(VelkorSDK::isFirstOpenDay());
    VelkorSDK::Init(game);
    EXPECT_EQ(PlayerPrefs::GetString("first_open_day_"), "2024_3_5");
    EXPECT_TRUE(VelkorSDK::isFirstOpenDay());
    // The calendar day counts, not a span of 24 hours. After a first Init at 8:00 the last second
    // of the 5th still matches, while midnight, only 16 hours after that Init, does not.
    eng::Clock::SetFake(eng::DateTime(2024, 3, 5, 23, 59, 59));
    EXPECT_TRUE(VelkorSDK::isFirstOpenDay());
    eng::Clock::SetFake(eng::DateTime(2024, 3, 6, 0, 0, 0));
    EXPECT_FALSE(VelkorSDK::isFirstOpenDay());
}

TEST_F(SdkFacadeTest, InitWithoutJavaClassesStillMakesTheReceiverAndStartsAds) {
    UseAndroidWithoutDevice();
    VelkorSDK::Init(game);
    // The cid line belongs to the Java start and is missing here, yet the receiver, the callback
    // and the ads module are still set up. A failed binding must not cut Init short.
    EXPECT_FALSE(w.log().Contains("cid="));
    EXPECT_TRUE(w.log().Contains("Init Ads Module"));
    EXPECT_TRUE(VelkorSDK::user->getInf());
    EXPECT_EQ(VelkorSDK::mInf, game);
}

TEST_F(SdkFacadeTest, InitInTheEditorCallsNoJavaClass) {
    UseAndroid(); // the peers exist, but the editor implementation must not reach them
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    VelkorSDK::Init(game);
    EXPECT_FALSE(w.log().Contains("cid="));
    EXPECT_TRUE(eng::GameCenterPeer::Current()->calls().empty());
    EXPECT_TRUE(VelkorSDK::user->getInf());
}

TEST_F(SdkFacadeTest, AdResultsMapToSuccessOrUnknownWithTheirType) {
    UseEditor();
    // The sign of the position decides the reported type: the negative ones here come back as
    // Video, while 0 and 4 come back as AD. In the editor both succeed at once with a wait of 0.
    EXPECT_EQ(Show(-3), (std::vector<AdAnswer>{{true, PushType::Video, AdPlayResultCode::成功, 0}}));
    EXPECT_EQ(Show(0), (std::vector<AdAnswer>{{true, PushType::AD, AdPlayResultCode::成功, 0}}));
    EXPECT_EQ(w.log().Count(LogLevel::Error, "ShowAdAndVideo >>> -3"), 1);

    // Without Java classes the ad cannot be shown, but the caller still gets one answer: false
    // with the unknown code.
    UseAndroidWithoutDevice();
    EXPECT_EQ(Show(-1), (std::vector<AdAnswer>{{false, PushType::Video, AdPlayResultCode::未知, 0}}));

    VelkorSDK::test = true;
    // The calls above already logged this text, so the log is cleared before checking that the
    // test flag skips it. With the flag on, the answer is true even though no Java class exists,
    // and the code stays unknown.
    w.log().Clear();
    EXPECT_EQ(Show(4), (std::vector<AdAnswer>{{true, PushType::AD, AdPlayResultCode::未知, 0}}));
    EXPECT_FALSE(w.log().Contains("ShowAdAndVideo >>>"));

    // The flag made the last call succeed without a device, so it is turned off again to see the
    // answer given when the push module is gone.
    VelkorSDK::test = false;
    VelkorSDK::push.reset();
    EXPECT_EQ(Show(-2), (std::vector<AdAnswer>{{false, PushType::Video, AdPlayResultCode::未知, 0}}));
}

TEST_F(SdkFacadeTest, ModulesGoneAnswerWithTheirFallbackOnce) {
    UseEditor();
    // Without the modules each request has to be answered by the facade itself.
    VelkorSDK::push.reset();
    VelkorSDK::user.reset();
    VelkorSDK::log.reset();
    VelkorSDK::analys.reset();

    std::vector<std::string> texts;
    std::vector<bool> flags;
    VelkorSDK::uploadRankScore(5, [&](const std::string& s) { texts.push_back(s); });
    VelkorSDK::getRankData([&](const std::string& s) { texts.push_back(s); });
    VelkorSDK::checkIsVideoReady([&](bool b) { flags.push_back(b); });
    VelkorSDK::checkIsScreenAdReady(2, [&](bool b) { flags.push_back(b); });
    VelkorSDK::ShowBanner(1, [&](bool b) { flags.push_back(b); });
    // No frame has been stepped, so these answers came from inside the calls. The list lengths
    // also show that each callback ran exactly once.
    EXPECT_EQ(texts, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(flags, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(VelkorSDK::GetBannerHeight(), 0);
    EXPECT_FALSE(VelkorSDK::checkCanDisplayVideoEnter(1));
    EXPECT_FALSE(VelkorSDK::hasRemoteConfig("a"));
    // The caller's own default comes back, where the other queries give zero, false or empty.
    EXPECT_EQ(VelkorSDK::getRemoteLongParam("a", 12), 12);
    EXPECT_EQ(VelkorSDK::getCountryCode(), "");
    EXPECT_TRUE(VelkorSDK::getVideoDisplayPosInfo().empty());
    VelkorSDK::SendStartGameLog();
    VelkorSDK::SendStreamEvent("e", "p", true);
    // The event is logged even though there is no module left to send it.
    EXPECT_EQ(w.log().Count(LogLevel::Error, "SendStreamEvent:e, p, True"), 1);
}

TEST_F(SdkFacadeTest, NativeAdsAndPromotionAreNotPartOfThisBuild) {
    UseEditor();
    std::vector<bool> native;
    VelkorSDK::ShowNative(
        1, 0, 0, 100, [&](bool b) { native.push_back(b); }, 0);
    VelkorSDK::ShowNativeHorizontalCenter(
        1, 0, 100, [&](bool b) { native.push_back(b); }, 0);
    VelkorSDK::ShowNative2(
        1, 0, 0, 10, 10, [&](bool b) { native.push_back(b); }, 0);
    // Three requests give two answers: one of the calls never runs its callback, so a caller must
    // not wait for an answer from all three.
    EXPECT_EQ(native, (std::vector<bool>{false, false}));

    int promotions = 0;
    VelkorSDK::GetGamePromotionData(true, 3, [&](const std::vector<GameShowData>* list) {
        ++promotions;
        // The callback runs once with a null pointer, not with an empty list, so handlers must
        // check the pointer before reading it.
        EXPECT_EQ(list, nullptr);
    });
    EXPECT_EQ(promotions, 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "GetGamePromotionData"), 1);
    EXPECT_FALSE(VelkorSDK::canShowMoreGame());
    EXPECT_TRUE(VelkorSDK::hasAdType(PushType::VelkorWall));
}

TEST_F(SdkFacadeTest, ServerParametersReadTheStoredText) {
    UseEditor();
    VelkorSDK::serverDynamicData = {{"zero", "0"}, {"minus", "-1"}, {"two", "2"},  {"yes", "yes"},
                                    {"empty", ""}, {"half", "1.5"}, {"n", " 42 "}, {"f", "30.5"}};
    struct Case {
        std::string key;
        bool def;
        bool want;
    };
    // A number gives true when it is above zero, and text that is no number gives the default.
    // Most rows pass the opposite default to the wanted result, as "zero" does with true, so the
    // stored text must have decided; "yes" is tried with both defaults and follows each.
    for (const Case& c : std::vector<Case>{{"zero", true, false},
                                           {"minus", true, false},
                                           {"two", false, true},
                                           {"yes", true, true},
                                           {"yes", false, false},
                                           {"empty", true, true},
                                           {"missing", true, true},
                                           {"missing", false, false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(VelkorSDK::GetServerParamB(c.key, c.def), c.want);
    }
    // "1.5" is not cut down to 1; it does not read as a whole number, so the default 7 is used.
    // Blanks around " 42 " are accepted.
    EXPECT_EQ(VelkorSDK::GetServerParamI("half", 7), 7);
    EXPECT_EQ(VelkorSDK::GetServerParamI("n", 7), 42);
    EXPECT_FLOAT_EQ(VelkorSDK::GetServerParamF("f", 1.f), 30.5f);
    EXPECT_FLOAT_EQ(VelkorSDK::GetServerParamF("yes", 1.f), 1.f);
    // A stored empty text counts as a value here and is returned; the missing key gives the
    // default.
    EXPECT_EQ(VelkorSDK::GetServerParamS("empty", "d"), "");
    EXPECT_EQ(VelkorSDK::GetServerParamS("missing", "d"), "d");
}

TEST_F(SdkFacadeTest, VideoPositionsKeepTheElementsThatRead) {
    // Elements are read one by one, so a bad one is dropped without losing the rest: "2" reads as
    // 2, while "x" and 3.5 are left out and the order is kept.
    EXPECT_EQ(VelkorSDK::ReadPositions(R"([1, "2", "x", 3.5, -4])"), (std::vector<int>{1, 2, -4}));
    EXPECT_TRUE(VelkorSDK::ReadPositions(R"({"a": 1})").empty());
    EXPECT_TRUE(VelkorSDK::ReadPositions("").empty());
    UseEditor();
    VelkorSDK::getVideoDisplayPosInfo();
    EXPECT_EQ(w.log().Count(LogLevel::Error, "请改用checkCanDisplayVideoEnter方法调用"), 1);
}

TEST_F(SdkFacadeTest, StorageRefusalBeforeAnyListenerRunsEachLaterOneAtOnce) {
    UseEditor();
    int first = 0, second = 0;
    // With no listener yet, the refusal is only remembered in the flag.
    VelkorSDK::ReportRefuseStoragePermission();
    EXPECT_TRUE(VelkorSDK::isAlreadyRefuseStoragePermission);
    VelkorSDK::AddOnRefuseStoragePermissionEvent([&] { ++first; });
    EXPECT_EQ(first, 1);
    // Adding a listener after a refusal runs the whole list, not just the new entry: `first` goes
    // from 1 to 2 while `second` reaches 1. Listeners must therefore cope with being run more than
    // once.
    VelkorSDK::AddOnRefuseStoragePermissionEvent([&] { ++second; });
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    // With listeners, a refusal runs them.
    VelkorSDK::ReportRefuseStoragePermission();
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2);
}

TEST_F(SdkFacadeTest, ObbCheckShowsTipsOnRefusalWhenTheResourceIsMissing) {
    UseEditor();
    // The missing resource is logged right away, but the reaction to a refusal waits until the
    // refusal is reported.
    VelkorSDK::checkObbStoragePermission("Sdk/NoSuchResource", "请允许存储权限");
    EXPECT_EQ(w.log().Count(LogLevel::Error, "资源加载失败"), 1);
    VelkorSDK::ReportRefuseStoragePermission();
    EXPECT_EQ(w.log().Count(LogLevel::Error, "OnRefuseStoragePermissionEvent..."), 1);

    w.log().Clear();
    // A resource that does load must not leave the failure line; the log was cleared because the
    // first check wrote it.
    VelkorSDK::checkObbStoragePermission("Sdk/SdkSettings", "tips");
    EXPECT_FALSE(w.log().Contains("资源加载失败"));
}

TEST_F(SdkFacadeTest, PackageListListenersCanBeRemoved) {
    std::vector<std::string> got;
    // The id is the handle for removal, since two std::function objects cannot be compared with
    // each other.
    const int id = VelkorSDK::AddOnGotPackageListDataEvent([&](const std::string& s) { got.push_back(s); });
    VelkorSDK::RaiseOnGotPackageListDataEvent("a");
    VelkorSDK::RemoveOnGotPackageListDataEvent(id);
    VelkorSDK::RaiseOnGotPackageListDataEvent("b");
    EXPECT_EQ(got, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(VelkorSDK::HasOnGotPackageListDataListeners());
}

TEST_F(SdkFacadeTest, FirstTimeEventsAreSentOncePerInstallation) {
    UseAndroid();
    GameEvents::sendEnterMainPage();
    GameEvents::sendEnterMainPage();
    EXPECT_TRUE(GameEvents::isTagSend("FirstLoginScreen"));
    // The sent mark is kept in the preferences, so it outlives the session. The second call finds
    // it and logs no further event.
    EXPECT_EQ(PlayerPrefs::GetInt("tag_FirstLoginScreen"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "SendStreamEvent:FirstLoginScreen, , False"), 1);

    struct Case {
        int level;
        int fbEvents;
    };
    // The stream event goes out at each of these levels, while the other event is still attempted
    // at 99 and no longer at 100. The log is cleared per case so that the counts belong to one
    // level.
    for (const Case& c : {Case{5, 1}, Case{99, 1}, Case{100, 0}}) {
        SCOPED_TRACE(c.level);
        w.log().Clear();
        GameEvents::sendGameStart(c.level);
        EXPECT_EQ(w.log().Count("SendStreamEvent:zLevelStart, lv_" + std::to_string(c.level)), 1);
        EXPECT_EQ(w.log().Count("sendFBEvent方法在平台(CN)没有实现"), c.fbEvents);
    }
    w.log().Clear();
    GameEvents::sendLevelUp("tank", 3);
    // The text is compared exactly, so the key order and the lack of spaces in the JSON matter.
    EXPECT_TRUE(w.log().Contains(R"(SendStreamEventJson:level_up, {"character":"tank","level":3}, False, Analystics)"));
}

TEST_F(SdkFacadeTest, PromotionEntriesParseOrGiveNothing) {
    // Values may come as text or number: "12" becomes the id 12, and the number 5 becomes the text
    // "5". The missing icon reads as empty, and screen "1" means horizontal.
    const std::optional<GameShowData> entry = GameShowData::Parse(
        R"({"id": "12", "title": "T", "download_link": "d", "url_scheme": "pkg", "screen": "1", "img": 5})");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id, 12);
    EXPECT_EQ(entry->title, "T");
    EXPECT_EQ(entry->downloadUrl, "d");
    EXPECT_EQ(entry->packageName, "pkg");
    EXPECT_EQ(entry->img, "5");
    EXPECT_EQ(entry->icon, "");
    EXPECT_TRUE(entry->isHorizontal);
    ASSERT_TRUE(entry->clickEvt);
    // Parse fills in the click handler itself; calling it here only checks that it returns
    // normally.
    entry->clickEvt(2);

    // The id is required and must be a number, and an unreadable screen value rejects the whole
    // entry. Anything that is not a JSON object gives nothing instead of throwing.
    for (const char* bad :
         {R"({"title": "no id"})", R"({"id": "x"})", R"({"id": 1, "screen": "wide"})", "[1]", "", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(GameShowData::Parse(std::string_view(bad)));
    }
    // The cast selects the overload that takes parsed JSON, as the string_view above selects the
    // one that takes text.
    EXPECT_FALSE(GameShowData::Parse(static_cast<const nlohmann::ordered_json*>(nullptr)));
}
