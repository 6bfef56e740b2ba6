/*
 * Rewarded-video requests are sent through the ad controller, and the tests check what each one
 * pays, shows, stores and reports. A request passes the kind's configuration and daily limit
 * first. It then succeeds inside the call in the editor or with the test switch, while on the
 * simulated Android device a started video is answered some frames later. That is why editor tests
 * assert straight after the request and device tests step frames until a callback or a toast
 * appears. The balances, the stored counts, the toast list and the controller's static daily-limit
 * flag are shared state that each test reads back.
 */
#include "tests/game/services/ADControlFixture.h"

#include "engine/store/PlayerPrefs.h"
#include "game/garage/PanelVideoGet.h"
#include "game/sdk/LoaderManager.h"
#include "game/sdk/__InternalHelper.h"
#include "game/ui/UiPanelEvents.h"

#include <optional>

using eng::PlayerPrefs;
using LAdModule::AdType;
using LAdModule::LoaderManager;
using T = WatchVideoType;
using S = WatchVideoSite;

namespace {

// Stored count of kind 0. The key is a fixed prefix, the kind's name and "_Time", the same pattern
// SaveTimesWriteTheKeyAndTheLimitSeesThemAtOnce checks for two other kinds.
const char* kCountKey0 = "ADControlSaving_选择界面免费钻石_Time";
const char* kWatched = "视频观看成功！";
const char* kLimit = "视频播放次数已达上限，请明日继续观看！";
const char* kFailed = "视频观看失败";

// What a rewarded video of kind 0 did to the balances, and what its success action saw.
struct Outcome {
    // Calls add up over several requests, while the seen values below hold only what the latest
    // success found.
    int successCalls = 0;
    // Starting at -1 keeps "the action never ran" apart from a real balance or count of 0.
    int diamondsSeen = -1, coinsSeen = -1, countSeen = -1;
};

class ADControlVideoTest : public ADControlTest {
protected:
    // The returned action keeps a reference to `o`, so the Outcome must outlive every request it
    // is passed to. It reads the state at the moment it runs, which is how the tests prove what
    // was already granted and counted by then.
    std::function<void()> Recorder(Outcome& o) {
        return [this, &o] {
            ++o.successCalls;
            o.diamondsSeen = data->saveDiamond;
            o.coinsSeen = data->saveCoin;
            o.countSeen = ad->GetWatchVideoShowTime(T::选择界面免费钻石, false);
        };
    }
    // The video module is free for the next show: a unit is loaded and nothing is playing.
    bool VideoReady() {
        // Both conditions matter: a loaded unit does not tell that the previous show has ended.
        // Device tests wait here before asking again, because a request the module cannot serve
        // fails at once instead of being queued.
        return StepUntil([] {
            return LoaderManager::getReadyAd(AdType::Video) &&
                   !LAdModule::__InternalHelper::playStatusMap[AdType::Video];
        });
    }
};

} // namespace

TEST_F(ADControlVideoTest, EditorVideoGrantsInOrderThenToastsThenCountsThenCallsBack) {
    // Gives the controller its first frame, so the day check is over before anything is counted.
    w.Step();
    const int diamonds = data->saveDiamond, coins = data->saveCoin;
    int diamondsAtToast = -1, countAtToast = -1;
    UiPanelEvents::SetListener([&](const std::string& kind, const std::string&) {
        if (kind != "toast") return;
        diamondsAtToast = data->saveDiamond;
        // The default of -1 would expose a missing key, so the 0 expected below means the key was
        // already stored as 0 when the toast appeared.
        countAtToast = PlayerPrefs::GetInt(kCountKey0, -1);
    });
    Outcome o;
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, true, Recorder(o), true);
    // The listener refers to locals of this test, so it has to go before they do.
    UiPanelEvents::SetListener({});

    EXPECT_EQ(o.successCalls, 1);
    // Kind 0 pays 20 diamonds and 100 coins. The action sees both and a count of 1, so it runs
    // after the grant and after the counting.
    EXPECT_EQ(o.diamondsSeen, diamonds + 20);
    EXPECT_EQ(o.coinsSeen, coins + 100);
    EXPECT_EQ(o.countSeen, 1);
    EXPECT_EQ(diamondsAtToast, diamonds + 20) << "granted before the toast";
    EXPECT_EQ(countAtToast, 0) << "counted after the toast";
    EXPECT_EQ(PlayerPrefs::GetInt(kCountKey0), 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{kWatched});
    EXPECT_TRUE(PanelVideoGet::openings.empty()) << "the toast wins over the reward panel";
    // The editor plays nothing: the request is reported, the play is not.
    EXPECT_EQ(SiteEvents(-3), std::vector<std::string>{"1"});
    EXPECT_FALSE(w.log().Contains("视频开始"));
}

TEST_F(ADControlVideoTest, RewardTipAndPanelChooseWhatASuccessShows) {
    w.Step();
    struct Case {
        bool tip, panel;
        std::vector<std::string> toasts;
        size_t panels;
    };
    // The fourth combination, tip and panel together, is covered by the test above. Kind 4 is used
    // because it has no daily limit, so three successes in a row are not refused.
    for (const Case& c : {Case{true, false, {kWatched}, 0}, Case{false, true, {}, 1}, Case{false, false, {}, 0}}) {
        SCOPED_TRACE(testing::Message() << "tip " << c.tip << " panel " << c.panel);
        // Toasts and panel openings pile up over the cases, so both lists are emptied before each
        // request.
        toasts.clear();
        PanelVideoGet::openings.clear();
        ad->SetControlWatchVideo(T::修复界面免费金币, S::修复界面, c.tip, nullptr, c.panel);
        EXPECT_EQ(Toasts(), c.toasts);
        // Fatal on purpose: the code below indexes the first opening.
        ASSERT_EQ(PanelVideoGet::openings.size(), c.panels);
        if (c.panels) {
            const PanelVideoGet::Opening& open = PanelVideoGet::openings[0];
            EXPECT_EQ(open.tip, "恭喜您观看视频成功，获得大量奖励");
            EXPECT_EQ(open.itemDataList, (std::vector<GameItemData>{{LogmentItemEnum::Item_Coins, 50}}));
            EXPECT_TRUE(open.beBtn);
            EXPECT_FALSE(open.callBack);
        }
    }
}

TEST_F(ADControlVideoTest, DailyLimitRefusesWithAToastAndPlaysNothing) {
    w.Step();
    Outcome o;
    // Tip and panel are both off for every request here, so the single toast found at the end can
    // only come from the refusal.
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, false, Recorder(o), false);
    EXPECT_FALSE(ad->CheckWatchVideoShowTimeOver(T::选择界面免费钻石));
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, false, Recorder(o), false);
    EXPECT_TRUE(ad->CheckWatchVideoShowTimeOver(T::选择界面免费钻石));
    EXPECT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, true), 2);
    EXPECT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, false), 2);
    // Taken after the two paid videos, so an unchanged balance shows that the third request
    // granted nothing.
    const int diamonds = data->saveDiamond;

    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, false, Recorder(o), false);
    EXPECT_EQ(o.successCalls, 2);
    EXPECT_EQ(data->saveDiamond, diamonds);
    EXPECT_EQ(Toasts(), std::vector<std::string>{kLimit});
    EXPECT_EQ(SiteEvents(-3), (std::vector<std::string>{"1", "1"})) << "a refused request is not even asked";
    EXPECT_EQ(PlayerPrefs::GetInt(kCountKey0), 2);

    // A kind without a limit never refuses.
    ad->SetWatchVideoSaveTimes(T::修复界面免费金币, 1000);
    // The count still goes up for an unlimited kind, from 1000 to 1001; it is just not held
    // against a limit.
    ad->SetControlWatchVideo(T::修复界面免费金币, S::修复界面, false, nullptr, false);
    EXPECT_EQ(ad->GetWatchVideoShowTime(T::修复界面免费金币, false), 1001);
    EXPECT_FALSE(ad->CheckWatchVideoShowTimeOver(T::修复界面免费金币));
}

TEST_F(ADControlVideoTest, UnconfiguredKindIsRefusedAndNeverOver) {
    w.Step();
    bool called = false;
    // An unconfigured kind is turned away before the placement gets its request event. It is also
    // not "over", so a false from CheckWatchVideoShowTimeOver does not promise that a request will
    // succeed.
    ad->SetControlWatchVideo(
        T::免费金币, S::缺少金币弹窗, true, [&] { called = true; }, true);
    EXPECT_FALSE(called);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"暂未配置视频"});
    EXPECT_TRUE(SiteEvents(-6).empty());
    EXPECT_FALSE(ad->CheckWatchVideoShowTimeOver(T::免费金币));
    // Callers must expect a null configuration here, while the reward list is simply empty.
    EXPECT_EQ(ad->GetWatchVideoConfig(T::免费金币), nullptr);
    EXPECT_TRUE(ad->GetWatchVideoReward(T::免费金币).empty());
    ASSERT_NE(ad->GetWatchVideoConfig(T::修复界面免费金币), nullptr);
    EXPECT_EQ(ad->GetWatchVideoReward(T::选择界面免费钻石).size(), 2u);
}

TEST_F(ADControlVideoTest, TheSdkDailyLimitHidesThePerKindLimitsButDoesNotLiftThem) {
    w.Step();
    ad->SetWatchVideoSaveTimes(T::选择界面免费钻石, 2);
    ASSERT_TRUE(ad->CheckWatchVideoShowTimeOver(T::选择界面免费钻石));
    // With the flag down the check answers false although the stored count is still 2. The request
    // below is refused all the same, because it holds the count against the kind's limit itself.
    ADControl::SetBeServerHasWatchTime(false);
    EXPECT_FALSE(ad->CheckWatchVideoShowTimeOver(T::选择界面免费钻石));
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, false, nullptr, false);
    EXPECT_EQ(Toasts(), std::vector<std::string>{kLimit});
    EXPECT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, false), 2);
}

TEST_F(ADControlVideoTest, SaveTimesWriteTheKeyAndTheLimitSeesThemAtOnce) {
    w.Step();
    // Kind 3 allows one video a day, so a stored count of 1 already reaches the limit, without a
    // frame in between.
    ad->SetWatchVideoSaveTimes(T::结算双倍奖励, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ADControlSaving_结算双倍奖励_Time"), 1);
    EXPECT_EQ(ad->GetWatchVideoSaveTimes(T::结算双倍奖励), 1);
    EXPECT_TRUE(ad->CheckWatchVideoShowTimeOver(T::结算双倍奖励));
    // A kind without configuration still has its key.
    ad->SetWatchVideoSaveTimes(T::无尽结算, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ADControlSaving_无尽结算_Time"), 3);
    EXPECT_EQ(ad->GetWatchVideoSaveTimes(T::无尽结算), 3);
}

TEST_F(ADControlVideoTest, SdkResultsMapToAnswerEventToastAndLimitFlag) {
    w.Step();
    // One SDK report and all that must follow from it. A watched video shows no toast at this
    // level, since the success toast belongs to SetControlWatchVideo. A VIP skip and a cool-down
    // answer false without any event or toast.
    struct Case {
        const char* name;
        PushType type;
        AdPlayResultCode code;
        std::optional<bool> answer; // none: the caller is not told
        std::vector<std::string> events;
        std::vector<std::string> toasts;
        std::optional<bool> serverHasTime; // none: left as it was
    };
    using C = AdPlayResultCode;
    // Not the same text as kLimit, which is shown when the kind's own count is used up.
    const char* kSdkLimit = "今日视频已经看完了，明天再看吧";
    const Case cases[] = {
        {"watched", PushType::Video, C::成功, true, {"2"}, {}, true},
        {"vip skip", PushType::Video, C::VIP跳过, false, {}, {}, true},
        {"cool-down", PushType::Video, C::CD, false, {}, {}, true},
        {"sdk daily limit", PushType::Video, C::上限, false, {"4"}, {kSdkLimit}, false},
        {"another playing", PushType::Video, C::其他广告播放中, false, {"5"}, {kFailed}, true},
        {"no ad", PushType::Video, C::无数据, false, {"5"}, {kFailed}, true},
        {"skipped", PushType::Video, C::跳过, false, {"3"}, {kFailed}, true},
        {"unknown", PushType::Video, C::未知, false, {"5"}, {kFailed}, true},
        // A report about a plain ad is not a video's: nothing at all happens.
        {"plain ad", PushType::AD, C::成功, std::nullopt, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reports at placement -9, so events and toasts of the case before would
        // otherwise be counted again.
        w.log().Clear();
        toasts.clear();
        // The flag starts opposite to what the report must leave, so every change shows.
        ADControl::SetBeServerHasWatchTime(c.serverHasTime ? !*c.serverHasTime : false);
        std::optional<bool> answer;
        ADControl::OnWatchVideoResult(
            -9, [&](bool r) { answer = r; }, true, c.type, c.code, 0);
        // Comparing optionals keeps "answered false" apart from "not answered", which is what the
        // plain ad row needs.
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(SiteEvents(-9), c.events);
        EXPECT_EQ(Toasts(), c.toasts);
        EXPECT_EQ(ADControl::BeServerHasWatchTime(), c.serverHasTime.value_or(false));
    }
    // Without a callback the report is still handled.
    ADControl::OnWatchVideoResult(-9, nullptr, true, PushType::Video, C::成功, 0);
    // The plain ad row left the flag false, so the true must come from this last report.
    EXPECT_TRUE(ADControl::BeServerHasWatchTime());
}

TEST_F(ADControlVideoTest, AndroidVideoGrantsOnlyWhenThePeerReportsItWatched) {
    // A fatal failure inside UseDevice only leaves that function; the wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(UseDevice("-3,-19"));
    EXPECT_TRUE(ad->HasAd(S::选择BrannocTumbry免费钻石));
    EXPECT_FALSE(ad->HasAd(S::观看视频获得机甲飞机)) << "the server allows videos at -3 and -19 only";
    const int diamonds = data->saveDiamond;
    Outcome o;

    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, true, Recorder(o), false);
    // The call returns while the video is still playing, so neither the action nor the grant may
    // have happened yet, though ShowAd has already been called.
    EXPECT_EQ(o.successCalls, 0);
    EXPECT_EQ(data->saveDiamond, diamonds);
    ASSERT_EQ(PeerCalls("ShowAd"), 1);
    EXPECT_EQ(peer->javaClass()->CallsTo("ShowAd")[0].args.at(0), eng::JavaValue(-3));
    EXPECT_TRUE(w.log().Contains("视频开始"));
    ASSERT_TRUE(StepUntil([&] { return o.successCalls == 1; })) << w.log().Dump();
    EXPECT_EQ(o.diamondsSeen, diamonds + 20);
    EXPECT_EQ(o.countSeen, 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{kWatched});
    // Event "1" is the request and "2" the watched video; the editor test sees only the "1".
    EXPECT_EQ(SiteEvents(-3), (std::vector<std::string>{"1", "2"}));

    ASSERT_TRUE(VideoReady());
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, true, Recorder(o), false);
    ASSERT_TRUE(StepUntil([&] { return o.successCalls == 2; }));
    EXPECT_EQ(data->saveDiamond, diamonds + 40);

    // The kind's limit of 2 is reached: the third request never reaches the SDK.
    ASSERT_TRUE(VideoReady());
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, true, Recorder(o), false);
    // A refusal gives nothing to wait for, so a few frames are stepped to let a wrong ShowAd call
    // show up.
    w.Step(5);
    EXPECT_EQ(PeerCalls("ShowAd"), 2);
    EXPECT_EQ(o.successCalls, 2);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{kWatched, kWatched, kLimit}));
    EXPECT_EQ(PlayerPrefs::GetInt(kCountKey0), 2);
}

TEST_F(ADControlVideoTest, AndroidVideoThatBreaksOffGrantsAndCountsNothing) {
    ASSERT_NO_FATAL_FAILURE(UseDevice());
    // Makes the fixture's only video unit end without being watched.
    peer->settings().unitPlay = {{"v1", false}};
    const int diamonds = data->saveDiamond;
    Outcome o;
    ad->SetControlWatchVideo(T::选择界面免费钻石, S::选择BrannocTumbry免费钻石, true, Recorder(o), true);
    ASSERT_EQ(PeerCalls("ShowAd"), 1);
    // The action is not called on a failure, so the toast is the sign that the video has ended.
    // The extra frames after it would reveal a late grant.
    ASSERT_TRUE(StepUntil([&] { return !Toasts().empty(); })) << w.log().Dump();
    w.Step(5);
    EXPECT_EQ(o.successCalls, 0);
    EXPECT_EQ(data->saveDiamond, diamonds);
    EXPECT_EQ(ad->GetWatchVideoShowTime(T::选择界面免费钻石, false), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{kFailed});
    EXPECT_TRUE(PanelVideoGet::openings.empty());
    EXPECT_EQ(SiteEvents(-3), (std::vector<std::string>{"1", "5"}));
}

TEST_F(ADControlVideoTest, AndroidRequestTheAdModuleRefusesFailsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(UseDevice());
    // Nothing loaded: the module answers false in the same call.
    LoaderManager::removeReady(AdType::Video, LoaderManager::getReadyAd(AdType::Video));
    // Loads stay unanswered from here on, so no new unit becomes ready in place of the removed
    // one.
    peer->settings().answerLoads = false;
    std::optional<bool> answer;
    ad->SetWatchVideo(-12, [&](bool r) { answer = r; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(PeerCalls("ShowAd"), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{kFailed});
    EXPECT_EQ(SiteEvents(-12), (std::vector<std::string>{"1", "5"}));
    // A refusal by the module is not the SDK's daily limit, so the flag stays up.
    EXPECT_TRUE(ADControl::BeServerHasWatchTime());
}

TEST_F(ADControlVideoTest, TestSwitchOnADeviceSucceedsWithoutTheSdk) {
    ASSERT_NO_FATAL_FAILURE(UseDevice());
    // The request now behaves as in the editor: it answers true inside the call, and the placement
    // gets the "1" but no "2".
    ad->beTestADSite = true;
    std::optional<bool> answer;
    ad->SetWatchVideo(-2, [&](bool r) { answer = r; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(PeerCalls("ShowAd"), 0);
    EXPECT_EQ(SiteEvents(-2), std::vector<std::string>{"1"});
}
