/*
 * Drives the seven-day login panel on a fake clock and checks what a claim pays, what is saved,
 * what the panel shows and what opens when it closes. A typical test writes a stored cycle with
 * Store, which also loads it into PanelSevenLogin's static fields, then shows the panel with Open
 * and claims by a tap or a direct call. A claim is open while the cycle holds fewer than seven
 * claims and the stored day is not today, so the clock must be set before the load. Panel state,
 * recorded gift pushes and pop-up openings are static and shared between tests, hence the clearing
 * before and after each one.
 */
#include "tests/game/shop/RewardFixture.h"

#include "engine/store/PlayerPrefs.h"
#include "game/core/GamePrefs.h"
#include "game/garage/PanelVideoGet.h"
#include "game/services/TarvicManager.h"
#include "game/shop/LoginInAni.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelFlowerExchange.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/shop/PanelVip.h"
#include "game/shop/ShowGiftBox.h"
#include "tests/support/UiDriver.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

// The shipped login panel on the fake clock, 2026: day 100 is 10 April.
class LoginSevenDayTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        SetDayOfYear(100);
        // Both lists are static records that outlive a test; entries left from an earlier one
        // would break the exact counts checked below.
        ShowGiftBox::pushCalls.clear();
        PanelVideoGet::openings.clear();
    }
    void TearDown() override {
        // ClosingLeadsToTheMonthCardOrTheGiftPushUnlessTheTierIsOwned sets these static flags.
        // Clearing them here works even when a failed ASSERT leaves that test early, since
        // TearDown still runs.
        PanelBuyMonth::BeShowBuyMonthGift = PanelBuyMonth::beBuyMonthGift = PanelBuyMonth::hasGetMonthGift = false;
        RewardFixture::TearDown();
    }
    // The cycle as the store would hold it, loaded as at a start.
    void Store(int claims, int lastDay, bool firstCycleDone) {
        // The load at the end may change what is written here. On day 100, Store(12, 100, true)
        // leaves a count of 7 in memory; on day 101 the same call leaves 0, because a full cycle
        // restarts on a later day.
        GamePrefs::SetInt("saveGetLoginRewardNum", claims);
        GamePrefs::SetInt("saveGetLoginRewardDay", lastDay);
        PlayerPrefs::SetString("beGetFirstSevenDay", firstCycleDone ? "1" : "0");
        PanelSevenLogin::getSevelLoginData();
    }
    // Opens the panel and waits until its buttons, the late ones too, are up.
    PanelSevenLogin* Open() {
        PanelSevenLogin::OpenPanel();
        PanelSevenLogin* p = PanelSevenLogin::self;
        // ASSERT_TRUE needs a function returning void, so a failure is recorded with EXPECT and a
        // null pointer is returned. Callers must assert the result before using it.
        EXPECT_TRUE(p && PanelSevenLogin::bePanelActive());
        if (!p) return nullptr;
        EXPECT_TRUE(w.RunUntil([p] { return p->canClick; }, 60));
        // canClick alone is not enough: the second button appears about a quarter second after the
        // claim button, and 0.4 seconds covers that gap.
        w.RunFor(0.4f);
        return p;
    }
    std::string Progress(const PanelSevenLogin* p) const { return TextOf(p, "Frame/LoginDays"); }
    // The expected line is written out here instead of being taken from the panel, so a change in
    // its wording or markup fails the tests. The first number is days logged in, the second days
    // left.
    static std::string ProgressOf(int a, int b) {
        return "本周已累计登录<size=22><color=#ffea30>" + std::to_string(a) +
               "天</color></size>，还有<size=22><color=#ffea30>" + std::to_string(b) +
               "天</color></size>可以领取大礼哦！";
    }
    // Indexes start at zero while claims start at one: the reward of claim 7 is Entry(6). The
    // panel must have been opened, as self is used without a check.
    const PanelSevenLogin::RewardDatas& Entry(int i) const { return PanelSevenLogin::self->rewardDatas.at(i); }
};

TEST_F(LoginSevenDayTest, ANewPlayersFirstClaimPaysDayOneAndClosesTheDay) {
    Store(0, 0, false);
    EXPECT_TRUE(PanelSevenLogin::showSevenLogin());
    PanelSevenLogin* p = Open();
    ASSERT_TRUE(p);
    // Before the claim, today already counts as a login: 0 claims show as 1 and 6. After it, 1
    // claim made today also shows as 1 and 6, so the line stays the same across the tap.
    EXPECT_EQ(Progress(p), ProgressOf(1, 6));
    EXPECT_TRUE(Shown(p, "Frame/Buttons/BtnReward"));
    EXPECT_FALSE(Shown(p, "Frame/Buttons/BtnGetAlready"));
    ASSERT_EQ(Entry(0).rewardType, Constant::T_IitemType::Coins);
    // Taken before the tap, because the payment is checked as a difference and not against a fixed
    // balance.
    const int coins = data->saveCoin;

    Tap(p, "Frame/Buttons/BtnReward");
    EXPECT_EQ(data->saveCoin, coins + Entry(0).rewardNums);
    EXPECT_EQ(GamePrefs::GetInt("Coin", -1), data->saveCoin); // flushed with the whole state
    EXPECT_EQ(GamePrefs::GetInt("saveGetLoginRewardNum", -1), 1);
    EXPECT_EQ(GamePrefs::GetInt("saveGetLoginRewardDay", -1), 100);
    EXPECT_EQ(PanelSevenLogin::curRewardDayNum, 1);
    EXPECT_EQ(Progress(p), ProgressOf(1, 6)); // claimed today, n = 1
    EXPECT_TRUE(Shown(p, "Frame/Buttons/BtnGetAlready"));
    EXPECT_FALSE(Shown(p, "Frame/Buttons/BtnReward"));
    // The claim animation runs for a second and a half, then the panel goes.
    EXPECT_TRUE(PanelSevenLogin::bePanelActive());
    w.RunFor(1.1f);
    EXPECT_FALSE(PanelSevenLogin::bePanelActive());
    // The closing ran the login-close gift push, once.
    EXPECT_EQ(ShowGiftBox::pushCalls, std::vector<GiftBoxPathEnum>{GiftBoxPathEnum::Path_LoginClose});

    // No second claim today, even by the panel's own button; the next day opens one.
    EXPECT_FALSE(PanelSevenLogin::showSevenLogin());
    // Calls the handler on the closed panel, which relies on the object outliving its closing. The
    // count must stay at 1, so the refusal has to come from the claim logic and not just from a
    // hidden button.
    p->BtnReward(false);
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 1);
    SetDayOfYear(101);
    EXPECT_TRUE(PanelSevenLogin::ClaimOpen());
}

// Claims on days 10, 12 and 40 must count as 1, 2 and 3: a missed day neither resets the cycle nor
// skips a reward.
TEST_F(LoginSevenDayTest, ClaimsOnDistinctDaysCountInOneCycleWhateverTheGaps) {
    Store(0, 0, false);
    PanelSevenLogin* p = Open();
    ASSERT_TRUE(p);
    const int days[] = {10, 12, 40};
    int coins = data->saveCoin;
    int diamonds = data->saveDiamond;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(days[i]);
        // ClaimOpen follows the clock without a new load, so moving the day is enough to open the
        // next claim.
        SetDayOfYear(days[i]);
        ASSERT_TRUE(PanelSevenLogin::ClaimOpen());
        p->BtnReward(false);
        EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, i + 1);
        EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardDay, days[i]);
        const auto& e = Entry(i);
        (e.rewardType == Constant::T_IitemType::Coins ? coins : diamonds) += e.rewardNums;
        EXPECT_EQ(data->saveCoin, coins);
        EXPECT_EQ(data->saveDiamond, diamonds);
        // Outlasts the claim animation of a second and a half, so the panel has closed before it
        // is opened again. The same pointer p is used for every round.
        w.RunFor(1.6f);
        PanelSevenLogin::OpenPanel();
        w.Step(2);
    }
}

TEST_F(LoginSevenDayTest, TheFirstCyclesLastClaimRaisesTankTwoOnceDoubledOrNot) {
    struct Case {
        bool doubled;
        int levelBefore;
    };
    for (const Case c : {Case{false, 0}, Case{false, 3}, Case{true, 3}}) {
        SCOPED_TRACE(testing::Message() << "doubled " << c.doubled << " level " << c.levelBefore);
        data->_savePlayers[2].level = c.levelBefore;
        // Six claims with the last on day 99 make the seventh due today. Storing it anew each
        // round also undoes the seven claims the previous round left.
        Store(6, 99, false);
        PanelSevenLogin* p = Open();
        ASSERT_TRUE(p);
        const int coins = data->saveCoin, diamonds = data->saveDiamond;
        PanelVideoGet::openings.clear();
        p->BtnReward(c.doubled);
        // The level rises by exactly one whether or not the claim is doubled, and from level 0 as
        // well as 3. Coins and diamonds stay put, since the tank replaces the table reward in the
        // first cycle.
        EXPECT_EQ(data->_savePlayers[2].level, c.levelBefore + 1);
        EXPECT_EQ(data->saveCoin, coins);
        EXPECT_EQ(data->saveDiamond, diamonds);
        EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 7);
        w.RunFor(1.6f);
        if (c.doubled) {
            // The double tip over an empty list; the login goes with the pop-up.
            ASSERT_EQ(PanelVideoGet::openings.size(), 1u);
            EXPECT_EQ(PanelVideoGet::openings[0].tip, PanelSevenLogin::kDoubleTip);
            EXPECT_TRUE(PanelVideoGet::openings[0].itemDataList.empty());
            EXPECT_TRUE(PanelSevenLogin::bePanelActive());
            // The handler is called directly because the pop-up's own close button shows only
            // after a delay.
            PanelVideoGet::self->OnClickToBtnClose();
            w.Step(2);
        }
        EXPECT_FALSE(PanelSevenLogin::bePanelActive());
    }
}

TEST_F(LoginSevenDayTest, ACompleteCycleRestartsAtTheFirstLoadOnALaterDay) {
    // Set both in memory and in the saved value, so that the restart can be seen to clear each of
    // them.
    PanelFlowerExchange::getFlowerNumInDay = 9;
    GamePrefs::SetInt("getFlowerNumInDay", 9);
    Store(7, 100, false);
    EXPECT_FALSE(PanelSevenLogin::showSevenLogin());
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 7);
    EXPECT_EQ(GamePrefs::GetInt("getFlowerNumInDay", -1), 9);

    // Within the same run the day changes, but only a load restarts the cycle.
    SetDayOfYear(101);
    // The day has changed, yet the count is still 7, and a full cycle offers no claim until a load
    // sets it back to 0.
    EXPECT_FALSE(PanelSevenLogin::ClaimOpen());
    PanelSevenLogin::getSevelLoginData();
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 0);
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardDay, 0);
    // Restarting a full first cycle is what marks it as done; the flag was false when stored
    // above.
    EXPECT_TRUE(PanelSevenLogin::beGetFirstSevenDay);
    EXPECT_EQ(PlayerPrefs::GetString("beGetFirstSevenDay"), "1");
    EXPECT_EQ(GamePrefs::GetInt("saveGetLoginRewardNum", -1), 0);
    EXPECT_EQ(PanelFlowerExchange::getFlowerNumInDay, 0);
    EXPECT_EQ(GamePrefs::GetInt("getFlowerNumInDay", -1), 0);
    // This is the claim due or made today, not the number of claims: 0 claims with today open
    // gives 1, and so does 1 claim made today.
    EXPECT_EQ(PanelSevenLogin::curRewardDayNum, 1);

    // A later cycle's seventh claim pays its table entry, not the tank.
    Store(6, 100, true);
    PanelSevenLogin* p = Open();
    ASSERT_TRUE(p);
    const int level = data->_savePlayers[2].level;
    const int coins = data->saveCoin, diamonds = data->saveDiamond;
    p->BtnReward(false);
    const auto& e = Entry(6);
    // Adding both balances lets the check hold whether the seventh entry pays coins or diamonds.
    EXPECT_EQ(data->saveCoin + data->saveDiamond, coins + diamonds + e.rewardNums);
    EXPECT_EQ(data->_savePlayers[2].level, level);
}

// A count below 0 is read as 0 and one above 7 as 7, each with a log line naming the key; a count
// in range, such as 4, is kept silently.
TEST_F(LoginSevenDayTest, AStoredClaimCountOutsideTheCycleIsHeldToItAndLogged) {
    struct Case {
        int stored;
        int read;
        bool warned;
    };
    for (const Case c : {Case{-3, 0, true}, Case{12, 7, true}, Case{4, 4, false}}) {
        SCOPED_TRACE(c.stored);
        // Without this, the warning of an earlier round would still be found in the round that
        // expects none.
        w.log().Clear();
        // Claimed today (day 100): a full cycle waits for a later day.
        Store(c.stored, 100, true);
        EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, c.read);
        EXPECT_EQ(w.log().Contains("saveGetLoginRewardNum"), c.warned);
    }
    // The held full cycle starts over on the next day's load.
    SetDayOfYear(101);
    // The stored 12 is treated as a full cycle, and with its last claim on day 100 and today 101
    // it ends at 0, not 7.
    Store(12, 100, true);
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 0);
}

TEST_F(LoginSevenDayTest, TheFirstCycleFlagIsOnlyTheTextOne) {
    for (const auto& [text, want] :
         std::vector<std::pair<std::string, bool>>{{"1", true}, {"0", false}, {"yes", false}}) {
        PlayerPrefs::SetString("beGetFirstSevenDay", text);
        PanelSevenLogin::getSevelLoginData();
        EXPECT_EQ(PanelSevenLogin::beGetFirstSevenDay, want) << text;
    }
}

TEST_F(LoginSevenDayTest, TheDoubleByVipOpensTheVipPanelForNonVipsAndPaysTwiceForVips) {
    Store(1, 99, false);
    PanelSevenLogin* p = Open();
    ASSERT_TRUE(p);
    const int diamonds = data->saveDiamond;
    ASSERT_EQ(Entry(1).rewardType, Constant::T_IitemType::Diamonds);
    p->BtnVip();
    EXPECT_TRUE(PanelVip::bePanelActive());
    // Hides the VIP panel so that it does not stay open over the login for the second half of the
    // test.
    if (PanelVip::self) PanelVip::self->gameObject().SetActive(false);
    ASSERT_FALSE(analytics.pageLogs.empty());
    EXPECT_EQ(analytics.pageLogs.back().GoalPage, "VIP");
    // Without VIP the button only leads to the VIP panel: nothing is paid and today's claim stays
    // open for the double below.
    EXPECT_EQ(data->saveDiamond, diamonds);
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 1);

    data->saveVip2 = true;
    p->BtnVip();
    // The amount doubles but the count rises by one, from 1 to 2: a doubled claim still uses up a
    // single day.
    EXPECT_EQ(data->saveDiamond, diamonds + 2 * Entry(1).rewardNums);
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 2);
    w.RunFor(1.6f);
    ASSERT_EQ(PanelVideoGet::openings.size(), 1u);
    EXPECT_EQ(PanelVideoGet::openings[0].tip, PanelSevenLogin::kDoubleTip);
    EXPECT_EQ(PanelVideoGet::openings[0].itemDataList,
              (std::vector<GameItemData>{{Entry(1).rewardEnum, 2 * Entry(1).rewardNums}}));

    // Claimed today: a second double only says so.
    p->BtnVip();
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 2);
    w.Step(2);
    EXPECT_TRUE(Toasted(PanelSevenLogin::kAlreadyTip));
}

// An available video wins whatever the VIP switch says; without one the switch selects the VIP
// button, and with neither the plain back button takes the place.
TEST_F(LoginSevenDayTest, TheSecondButtonFollowsTheVideoAndTheServersVipSwitch) {
    struct Case {
        bool video;
        bool vipSwitch;
        const char* shown;
    };
    const Case cases[] = {{true, true, "BtnWatchVideo"},
                          {true, false, "BtnWatchVideo"},
                          {false, true, "BtnVip"},
                          {false, false, "BtnBack1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Store(2, 99, false);
        Videos(c.video ? std::vector<WatchVideoSite>{WatchVideoSite::每日登陆双倍领取} : std::vector<WatchVideoSite>{});
        TarvicManager::self->ShowLoginVIP = c.vipSwitch;
        // Open is not used here, since it waits until the late buttons are up and would miss the
        // moment when the claim button stands alone.
        PanelSevenLogin::OpenPanel();
        PanelSevenLogin* p = PanelSevenLogin::self;
        ASSERT_TRUE(p);
        w.Step(3);
        // The claim button comes first, the others a quarter second later.
        EXPECT_TRUE(Shown(p, "Frame/Buttons/BtnReward"));
        EXPECT_FALSE(Shown(p, std::string("Frame/Buttons/") + c.shown));
        w.RunFor(0.3f);
        // Checks all three candidates, so a second one showing beside the expected button fails
        // too.
        for (const char* b : {"BtnWatchVideo", "BtnVip", "BtnBack1"})
            EXPECT_EQ(Shown(p, std::string("Frame/Buttons/") + b), std::string(b) == c.shown) << b;
        p->exitPanel();
        w.Step();
    }
}

TEST_F(LoginSevenDayTest, TheVideoDoublesTheClaimAndTheLoginClosesWithItsPopup) {
    Store(2, 99, false);
    Videos({WatchVideoSite::每日登陆双倍领取});
    PanelSevenLogin* p = Open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(Shown(p, "Frame/Buttons/BtnWatchVideo"));
    const int coins = data->saveCoin;
    Tap(p, "Frame/Buttons/BtnWatchVideo");
    EXPECT_EQ(data->saveCoin, coins + 2 * Entry(2).rewardNums);
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 3);
    // A doubled claim leaves the claim button as it was; the pop-up comes after the animation.
    EXPECT_TRUE(Shown(p, "Frame/Buttons/BtnReward"));
    w.RunFor(1.1f);
    // By now the login's animation is over, but the login has to stay active under the pop-up
    // until that is closed.
    ASSERT_TRUE(PanelVideoGet::bePanelActive());
    EXPECT_TRUE(PanelSevenLogin::bePanelActive());
    // The pop-up stands over the login: its close button takes the finger once it shows.
    ASSERT_TRUE(w.RunUntil([this] { return Shown(PanelVideoGet::self, "Frame/BtnClose"); }, 300));
    Tap(PanelVideoGet::self, "Frame/BtnClose");
    EXPECT_FALSE(PanelVideoGet::bePanelActive());
    EXPECT_FALSE(PanelSevenLogin::bePanelActive());
}

// The rows fix an order of precedence. An owned VIP tier stops both follow-ups even with a month
// card claim open, an open month card claim comes before the gift push, and a panel opened
// directly by OpenPanel leads to neither.
TEST_F(LoginSevenDayTest, ClosingLeadsToTheMonthCardOrTheGiftPushUnlessTheTierIsOwned) {
    struct Case {
        const char* name;
        bool vip;
        bool monthCardClaimOpen;
        bool fromChain;
        bool wantMonthPage;
        bool wantGiftPush;
    };
    const Case cases[] = {
        {"vip", true, true, true, false, false},
        {"month card", false, true, true, true, false},
        {"gift push", false, false, true, false, true},
        {"opened by the button", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowGiftBox::pushCalls.clear();
        // The month page is recognised by a page change in this log, so entries from the previous
        // round must go first.
        analytics.pageLogs.clear();
        data->saveVip1 = c.vip;
        PanelBuyMonth::BeShowBuyMonthGift = PanelBuyMonth::beBuyMonthGift = c.monthCardClaimOpen;
        PanelBuyMonth::hasGetMonthGift = false;
        Store(2, 99, false);
        if (c.fromChain)
            ASSERT_TRUE(PanelSevenLogin::showSevenLogin());
        else
            PanelSevenLogin::OpenPanel();
        w.Step(3);
        PanelSevenLogin::self->exitPanel();
        bool monthPage = false;
        for (const PageLog& log : analytics.pageLogs)
            monthPage = monthPage || log.type == static_cast<int>(PageEnum::Page_Change);
        EXPECT_EQ(monthPage, c.wantMonthPage);
        EXPECT_EQ(!ShowGiftBox::pushCalls.empty(), c.wantGiftPush);
        // The flag is static; a value left from a round opened through showSevenLogin could
        // otherwise reach the last row, which expects no follow-up.
        PanelSevenLogin::beCloseShowGift = false;
    }
}

TEST_F(LoginSevenDayTest, TheTilesShowTheRewardsTheClaimsAndToday) {
    struct Case {
        int claims;
        bool claimedToday;
        bool firstCycleDone;
    };
    for (const Case c : {Case{3, false, false}, Case{3, true, true}, Case{0, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.claims << " today " << c.claimedToday << " done " << c.firstCycleDone);
        Store(c.claims, c.claimedToday ? 100 : 99, c.firstCycleDone);
        PanelSevenLogin* p = Open();
        ASSERT_TRUE(p);
        for (int i = 0; i < PanelSevenLogin::kClaimsPerCycle; ++i) {
            const std::string tile = "Frame/Tiles/Day" + std::to_string(i + 1);
            // The mark stands on claimed tiles only. With 3 claims it is on Day1 to Day3; today's
            // tile is Day4 while the claim is open and Day3 once it is made.
            EXPECT_EQ(Shown(p, tile + "/Gou"), i < c.claims) << i;
            // Today's look: the claim due (or made) today.
            const int today = c.claimedToday ? c.claims : c.claims + 1;
            EXPECT_EQ(Shown(p, tile + "/Look/Today"), i + 1 == today) << i;
            EXPECT_EQ(Shown(p, tile + "/Look/Normal"), i + 1 != today) << i;
        }
        const auto& e = Entry(1);
        EXPECT_EQ(TextOf(p, "Frame/Tiles/Day2/Reward"),
                  std::to_string(e.rewardNums) + (e.rewardType == Constant::T_IitemType::Diamonds ? "钻石" : "金币"));
        // The first cycle ends with tank 2, named on the last tile; later cycles show its coins.
        EXPECT_EQ(TextOf(p, "Frame/Tiles/Day7/Reward"),
                  c.firstCycleDone ? std::to_string(Entry(6).rewardNums) + "金币" : std::string("推土机Brannoc"));
        EXPECT_EQ(Shown(p, "Frame/Tiles/Day7/SevenFirst"), !c.firstCycleDone);
        EXPECT_EQ(Shown(p, "Frame/Tiles/Day7/SevenLater"), c.firstCycleDone);
        // The frame stands on today's tile only while its claim is open.
        EXPECT_EQ(Shown(p, "Frame/Tiles/SelectDay"), !c.claimedToday);
        p->exitPanel();
        w.Step();
    }
}

TEST_F(LoginSevenDayTest, TheBackKeyAndBothCloseButtonsCloseWithoutClaiming) {
    for (const char* how : {"back key", "Frame/BtnBack", "Frame/Buttons/BtnBack1"}) {
        SCOPED_TRACE(how);
        Store(2, 99, false);
        // With the VIP switch off and no video offered, BtnBack1 is the second button, which the
        // last round needs in order to tap it.
        TarvicManager::self->ShowLoginVIP = false;
        PanelSevenLogin* p = Open();
        ASSERT_TRUE(p);
        const int coins = data->saveCoin, diamonds = data->saveDiamond;
        // Compared as a std::string, because comparing two char pointers would compare addresses
        // and not text.
        if (std::string(how) == "back key")
            UiDriver::PressBack(w);
        else
            Tap(p, how);
        EXPECT_FALSE(PanelSevenLogin::bePanelActive());
        EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 2);
        EXPECT_EQ(data->saveCoin + data->saveDiamond, coins + diamonds);
    }
}

TEST_F(LoginSevenDayTest, TheProgressLineCountsTheDaysClaimedAndLeft) {
    struct Case {
        int n;
        bool today;
        int a, b;
    };
    // An open claim counts as made: 3 open gives 4 and 3, while 3 claimed today gives 3 and 4. The
    // ends differ: 0 claimed today still shows 1, with 7 left, and 6 open shows 7 with 1 left, not
    // 0.
    const Case cases[] = {{0, false, 1, 6}, {0, true, 1, 7},  {3, false, 4, 3},
                          {3, true, 3, 4},  {6, false, 7, 1}, {7, true, 7, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PanelSevenLogin::ProgressText(c.n, c.today), ProgressOf(c.a, c.b)) << c.n << " " << c.today;
}

} // namespace
