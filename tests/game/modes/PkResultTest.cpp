#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/peers/AdApiPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/SettleReward.h"
#include "game/modes/PanelBattlePKGoal.h"
#include "game/modes/PanelBattleRank.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/services/WatchVideoSite.h"
#include "game/services/WatchVideoType.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/ui/GamePanel.h"
#include "tests/game/modes/PkBattleFixture.h"
#include "tests/support/AnalyticsRecorder.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr int kWinCoins = 300, kLossCoins = 80, kDiamonds = 20;

// A PK scene in play with fixed rewards; the result panel is opened as the match's end would open it.
class PkResultTest : public PkBattleFixture {
protected:
    void SetUp() override {
        Boot(0, 3);
        SetRival(1, 2);
        Tune();
        mgr()->pkSuccessReward = {{Constant::T_IitemType::Coins, kWinCoins},
                                  {Constant::T_IitemType::Diamonds, kDiamonds}};
        mgr()->pkFailReward = {{Constant::T_IitemType::Coins, kLossCoins}};
        if (TarvicManager::self) TarvicManager::self->bePopRole = false;
        EnterBattle();
        UseUpVideos();
    }
    // Today's end-of-match videos used up: no interstitial on leaving, no double-reward offer.
    static void UseUpVideos() {
        if (ADControl* ad = ADControl::instance)
            for (WatchVideoType t : {WatchVideoType::对战结算, WatchVideoType::对战结算双倍奖励})
                ad->SetWatchVideoSaveTimes(t, ad->GetWatchVideoShowTime(t, true));
    }
    PanelBattleSettle* panel() const { return PanelBattleSettle::self; }
    // Opens the result and waits for its reveal to end.
    void Result(bool won) {
        PanelBattleSettle::OpenPanel(won);
        ASSERT_NE(panel(), nullptr) << w.log().Dump();
        ASSERT_TRUE(w.RunUntil([&] { return panel()->canClick; }, 600)) << w.log().Dump();
    }
    void Hide() {
        panel()->gameObject().SetActive(false);
        EXPECT_EQ(TimeScale::pauseNum, 0) << "the result's pause goes with it";
    }
    AnalyticsRecorder records;
};

// Each result writes the fighter's HP back as durability (never below 0), pays the win or the loss, counts the
// points, and pays diamonds on every third win in a row only: after W, W, L, W, W, W just on the last.
TEST_F(PkResultTest, ResultsKeepTheDamagePayByTheStreakAndCountThePoints) {
    struct Case {
        bool won;
        int fighterHp;
        bool diamonds;
    };
    const Case cases[] = {{true, 500, false}, {true, 0, false},  {false, -30, false},
                          {true, 200, false}, {true, 10, false}, {true, 777, true}};
    int points = mgr()->playerChampionshipPoint;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("result " + std::to_string(i + 1));
        me()->curHp = c.fighterHp;
        const int coins = data->saveCoin, diamonds = data->saveDiamond;
        const size_t deaths = records.deathLogs.size();
        if (!mgr()->mRivalData) SetRival(1, 2);
        Result(c.won);
        EXPECT_TRUE(data->isGameOver);
        EXPECT_EQ(TimeScale::pauseNum, 1);
        EXPECT_EQ(data->_savePlayers[0].Hp, std::max(0, c.fighterHp));
        points += c.won ? 1 : 0;
        EXPECT_EQ(mgr()->playerChampionshipPoint, points);
        EXPECT_EQ(mgr()->mRivalData.has_value(), !c.won) << "a win clears the rival, a loss keeps it";
        EXPECT_EQ(panel()->rewardChampionshipPoint->text, c.won ? "+1分" : "+0分");
        const int paid = data->saveCoin - coins;
        EXPECT_GE(paid, c.won ? kWinCoins : kLossCoins);
        EXPECT_EQ(panel()->rewardCoins->text, std::to_string(panel()->settleReward->gameItems[0].itemNum));
        EXPECT_EQ(data->saveDiamond - diamonds, c.diamonds ? kDiamonds : 0);
        EXPECT_EQ(panel()->success_back->activeSelf(), c.won);
        EXPECT_EQ(panel()->fail_back->activeSelf(), !c.won);
        EXPECT_EQ(panel()->successParticle->activeSelf(), c.won);
        ASSERT_EQ(records.deathLogs.size(), deaths + 1);
        EXPECT_EQ(records.deathLogs.back().result, c.won ? 1 : 0);
        EXPECT_EQ(records.deathLogs.back().itemConsume, "0_0");
        Hide();
    }
    EXPECT_EQ(BattleModeManager::pkSuccessNum, 5) << "the manager's count is not reset by a loss";
}

// The reveal keeps the buttons off until the role block stands; the background plays its entrance, then loops
// its win animation or rests on a loss.
TEST_F(PkResultTest, TheRevealEnablesClicksLastAndTheBackgroundFollowsTheResult) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        PanelBattleSettle::OpenPanel(won);
        EXPECT_FALSE(panel()->canClick);
        EXPECT_FALSE(panel()->btnContinue->activeSelf());
        EXPECT_FALSE(panel()->roleShowTF->activeSelf());
        ASSERT_TRUE(w.RunUntil([&] { return panel()->canClick; }, 600));
        EXPECT_TRUE(panel()->btnContinue->activeSelf());
        EXPECT_TRUE(panel()->btnBack->activeSelf());
        EXPECT_TRUE(panel()->roleShowTF->activeSelf());
        EXPECT_FALSE(panel()->btnWatchVideo->activeSelf()) << "today's double-reward videos are used up";
        Animator* back = panel()->backGroundAni.get();
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(w.RunUntil([&] { return !back->GetCurrentAnimatorStateInfo(0).IsName("pk_back_appear"); }, 300));
        EXPECT_TRUE(back->GetCurrentAnimatorStateInfo(0).IsName(won ? "pk_back_ani" : "pk_back_idle"));
        if (won) {
            // Two loops of the win animation, a rest, and it plays again.
            ASSERT_TRUE(w.RunUntil([&] { return back->GetCurrentAnimatorStateInfo(0).IsName("pk_back_idle"); }, 600));
            ASSERT_TRUE(w.RunUntil([&] { return back->GetCurrentAnimatorStateInfo(0).IsName("pk_back_ani"); }, 400));
        }
        Hide();
    }
}

// The strengthen offer shows only for a loss with the server's switch on, while the five-tank pack, the top VIP
// tier or tank 6 is still missing.
TEST_F(PkResultTest, TheStrengthenOfferFollowsWhatThePlayerOwns) {
    ASSERT_NE(TarvicManager::self, nullptr);
    struct Case {
        const char* what;
        bool popRole, won, pack, vip3, tank6, shown;
    };
    const Case cases[] = {
        {"switch off", false, false, false, false, false, false},
        {"a win", true, true, false, false, false, false},
        {"no pack", true, false, false, true, true, true},
        {"pack, no VIP", true, false, true, false, true, true},
        {"pack, VIP, no tank 6", true, false, true, true, false, true},
        {"everything owned", true, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TarvicManager::self->bePopRole = c.popRole;
        data->saveBuyGiftCJX_30 = c.pack;
        data->saveVip3 = c.vip3;
        data->_savePlayers[6].level = c.tank6 ? 1 : 0;
        if (!mgr()->mRivalData) SetRival(1, 2);
        Result(c.won);
        EXPECT_EQ(panel()->ShowBtnStrong(), c.shown);
        EXPECT_EQ(panel()->btnStrong->activeSelf(), c.shown);
        EXPECT_EQ(panel()->settleBtnContrl->gameObject().activeSelf(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(panel()->roleI, data->curPlayerI);
        }
        Hide();
    }
}

// The strengthen button offers the first thing still missing: the five-tank pack, then the top VIP tier, then
// tank 6; with everything owned it does nothing.
TEST_F(PkResultTest, TheStrengthenButtonOffersTheFirstMissingThing) {
    struct Case {
        const char* what;
        bool pack, vip3, tank6;
        int packOpens, vipOpens;
        bool tryRole;
    };
    const Case cases[] = {
        {"no pack", false, true, true, 1, 0, false},
        {"no VIP", true, false, true, 0, 1, false},
        {"no tank 6", true, true, false, 0, 0, true},
        {"all owned", true, true, true, 0, 0, false},
    };
    Result(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->saveBuyGiftCJX_30 = c.pack;
        data->saveVip3 = c.vip3;
        data->_savePlayers[6].level = c.tank6 ? 1 : 0;
        const int packs = PanelGiftRole1CJ::openCalls, vips = PanelVip_ZhiZun::openCalls;
        if (PanelTryUseRole::self) PanelTryUseRole::self->gameObject().SetActive(false);
        panel()->BtnStrong();
        EXPECT_EQ(PanelGiftRole1CJ::openCalls - packs, c.packOpens);
        EXPECT_EQ(PanelVip_ZhiZun::openCalls - vips, c.vipOpens);
        EXPECT_EQ(PanelTryUseRole::bePanelActive(), c.tryRole);
        if (c.tryRole) {
            EXPECT_EQ(PanelTryUseRole::self->roleI, 6);
        }
    }
}

// Leaving goes through the empty scene: Continue to the hub with the PK entry screen, Back to the tank garage.
TEST_F(PkResultTest, LeavingReturnsToThePkEntryOrTheGarage) {
    if (!PanelSelectChapter::self)
        w.Create("PanelSelectChapter", &UiMgr::self->uiCanvas->transform())->AddComponent<PanelSelectChapter>();
    for (bool next : {true, false}) {
        SCOPED_TRACE(next ? "continue" : "back");
        if (!BattleMode::mInstance) EnterBattle();
        UseUpVideos();
        // The hub and its PK entry closed, so that an opening shows them anew.
        PanelSelectChapter::self->gameObject().SetActive(false);
        if (PanelBattlePKGoal::self) PanelBattlePKGoal::self->gameObject().SetActive(false);
        Result(false);
        const size_t pages = records.pageLogs.size();
        next ? panel()->BtnContinue() : panel()->BtnBack();
        EXPECT_EQ(records.pageLogs.size(), pages + 1);
        EXPECT_FALSE(panel()->canClick) << "a second tap does nothing";
        ASSERT_TRUE(w.RunUntil([&] { return !PanelBattleSettle::bePanelActive(); }, 600)) << w.log().Dump();
        EXPECT_FALSE(GamePanel::bePanelActive());
        EXPECT_EQ(BattleMode::mInstance, nullptr) << "the PK scene is gone";
        EXPECT_EQ(panel()->leftToNext, next);
        EXPECT_EQ(TimeScale::pauseNum, 0);
        if (next) {
            EXPECT_TRUE(PanelSelectChapter::bePanelActive());
            EXPECT_TRUE(PanelBattlePKGoal::bePanelActive()) << "the hub opens with the PK entry";
        } else {
            EXPECT_FALSE(PanelSelectChapter::bePanelActive());
            EXPECT_FALSE(PanelBattlePKGoal::bePanelActive());
            EXPECT_TRUE(PanelSelectTank::bePanelActive());
            PanelSelectTank::self->gameObject().SetActive(false);
        }
    }
}

// On a device with a video ready the result offers the double reward once: a win then counts two points in all,
// a loss stays at none; every reward is paid a second time.
class PkResultVideoTest : public PkResultTest {
protected:
    void SetUp() override {
        platform_ = Application::platform();
        Application::SetPlatform(RuntimePlatform::Android);
        RegisterSimulatedDevice();
        if (auto peer = AdApiPeer::Current()) {
            peer->settings().fill = 1.0;
            peer->settings().playSuccess = 1.0;
            peer->settings().playDelay = 0.2f;
        }
        PkResultTest::SetUp();
        ADControl::instance->SetWatchVideoSaveTimes(WatchVideoType::对战结算双倍奖励, 0);
    }
    void TearDown() override { Application::SetPlatform(platform_); }
    void WatchDouble(bool won);
    RuntimePlatform platform_ = RuntimePlatform::Editor;
};

// One result with the double-reward video watched to its end.
void PkResultVideoTest::WatchDouble(bool won) {
    ASSERT_TRUE(w.RunUntilReal(
        [] { return ADControl::instance && ADControl::instance->HasAd(WatchVideoSite::对战结算双倍奖励); }, 20.0))
        << w.log().Dump();
    const int points = mgr()->playerChampionshipPoint;
    const int before = data->saveCoin;
    Result(won);
    const int coins = panel()->settleReward->gameItems[0].itemNum;
    EXPECT_EQ(data->saveCoin, before + coins);
    ASSERT_TRUE(panel()->btnWatchVideo->activeSelf());
    panel()->OnClickToWatchVideo();
    ASSERT_TRUE(w.RunUntilReal([&] { return !panel()->btnWatchVideo->activeSelf(); }, 20.0)) << w.log().Dump();
    EXPECT_EQ(panel()->rewardChampionshipPoint->text, won ? "+2分" : "+0分");
    EXPECT_EQ(mgr()->playerChampionshipPoint, points + (won ? 2 : 0));
    EXPECT_EQ(panel()->rewardCoins->text, std::to_string(coins * 2));
    EXPECT_GE(data->saveCoin, before + 2 * coins);
}

TEST_F(PkResultVideoTest, AWonMatchWithTheVideoCountsTwoPoints) {
    WatchDouble(true);
}

TEST_F(PkResultVideoTest, ALostMatchWithTheVideoStaysAtNoPointsAndDoublesTheItems) {
    WatchDouble(false);
}

// Leaving with an interstitial ready plays it first: a completed one counts the view, grants its rewards and
// shows them, and the way back waits for that panel to close.
TEST_F(PkResultVideoTest, LeavingPlaysTheInterstitialAndWaitsForItsRewardPanel) {
    ASSERT_TRUE(w.RunUntilReal(
        [] { return ADControl::instance && ADControl::instance->HasAd(WatchVideoSite::结算强弹广告); }, 20.0))
        << w.log().Dump();
    ADControl* ad = ADControl::instance;
    ad->SetWatchVideoSaveTimes(WatchVideoType::对战结算, 0);
    PanelVideoGet::openings.clear();
    const int views = ad->GetWatchVideoShowTime(WatchVideoType::对战结算, false);
    Result(false);
    panel()->BtnBack();
    ASSERT_TRUE(w.RunUntilReal([] { return !PanelVideoGet::openings.empty(); }, 20.0)) << w.log().Dump();
    EXPECT_EQ(ad->GetWatchVideoSaveTimes(WatchVideoType::对战结算), views + 1);
    w.RunFor(1.f);
    EXPECT_TRUE(PanelBattleSettle::bePanelActive()) << "the way back waits for the reward panel";
    ASSERT_TRUE(PanelVideoGet::openings[0].callBack);
    PanelVideoGet::openings[0].callBack();
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectTank::bePanelActive(); }, 600)) << w.log().Dump();
    EXPECT_FALSE(PanelBattleSettle::bePanelActive());
}

// The rank panel shows the saved list with the player slotted in before the first row with fewer points.
class PkResultRankTest : public PkBattleFixture {
protected:
    void SetUp() override { Boot(); }
    // Saves a list of rows with these points, and reads it back as the next start would.
    void SaveList(const std::vector<int>& points) {
        mgr()->battleDataRankList.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            BattleObjData r;
            r.name = "Row" + std::to_string(i);
            r.championshipPoints = points[i];
            mgr()->battleDataRankList.push_back(r);
        }
        mgr()->SaveBattleRankData();
        mgr()->battleDataRankList.clear();
        mgr()->ReadBattleRankData();
    }
    // The texts of the shown row widgets: "place name points".
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (const PanelBattleRank::RankItem& r : PanelBattleRank::self->rankLists)
            if (r.rankItem && r.rankItem->activeSelf())
                out.push_back(r.num->text + " " + r.name->text + " " + r.championshipPoints->text);
        return out;
    }
    // Keeps the first `n` row widgets of the panel, hiding the others.
    void KeepWidgets(size_t n) {
        auto& rows = PanelBattleRank::self->rankLists;
        if (all_.empty()) all_ = rows;
        rows = all_;
        for (size_t i = n; i < rows.size(); ++i)
            rows[i].rankItem->SetActive(false);
        rows.resize(n);
    }
    std::vector<PanelBattleRank::RankItem> all_;
};

TEST_F(PkResultRankTest, TheListShowsThePlayerAtItsPlace) {
    const std::string me = TarvicManager::GetNickName();
    struct Case {
        const char* what;
        std::vector<int> list;
        size_t widgets;
        int mine;
        std::vector<std::string> rows;
        bool unranked;
    };
    const std::vector<Case> cases = {
        {"between two rows",
         {300, 200, 100},
         5,
         150,
         {"1 Row0 300", "2 Row1 200", "3 " + me + " 150", "4 Row2 100"},
         false},
        {"ties with every row and no widget left",
         {100, 100, 100},
         3,
         100,
         {"1 Row0 100", "2 Row1 100", "3 Row2 100"},
         true},
        {"ties, with a widget left after the rows",
         {100, 100},
         4,
         100,
         {"1 Row0 100", "2 Row1 100", "3 " + me + " 100"},
         true},
        {"one point above everyone", {100, 100, 100}, 3, 101, {"1 " + me + " 101", "2 Row0 100", "3 Row1 100"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveList(c.list);
        mgr()->playerChampionshipPoint = c.mine;
        PanelBattleRank::OpenPanel();
        ASSERT_NE(PanelBattleRank::self, nullptr) << w.log().Dump();
        KeepWidgets(c.widgets);
        PanelBattleRank::self->ShowBattleRank();
        EXPECT_EQ(Rows(), c.rows);
        const PanelBattleRank::RankItem& own = PanelBattleRank::self->playerItem;
        EXPECT_EQ(own.name->text, me);
        EXPECT_EQ(own.championshipPoints->text, std::to_string(c.mine));
        EXPECT_EQ(own.num->gameObject().activeSelf(), c.unranked);
        EXPECT_EQ(own.numRank->gameObject().activeSelf(), !c.unranked);
        if (c.unranked) {
            EXPECT_EQ(own.num->text, "未上榜");
        } else {
            EXPECT_EQ(own.numRank->text, std::to_string(mgr()->playerBattleRankIndex));
        }
        // The rows shown carry their place for the claim and the next fill.
        for (size_t k = 0; k < c.rows.size(); ++k)
            if (c.rows[k].find(me) == std::string::npos) {
                const std::string row = c.rows[k].substr(c.rows[k].find(' ') + 1, 4);
                const BattleObjData* item = mgr()->GetBattleRankItem(row[3] - '0');
                ASSERT_NE(item, nullptr) << row;
                EXPECT_EQ(item->rankIndex, static_cast<int>(k) + 1) << row;
            }
        PanelBattleRank::self->BtnBack();
        EXPECT_FALSE(PanelBattleRank::bePanelActive());
    }
}

// The reward table shows one row per reward band, a single place where the band is one place wide; the claim
// button shows only while yesterday's reward waits and turns into the no-reward mark once claimed.
TEST_F(PkResultRankTest, TheRewardTableAndTheClaim) {
    mgr()->rankRewardData = {{1, 1, Constant::T_IitemType::Diamonds, 100},
                             {2, 3, Constant::T_IitemType::Diamonds, 50},
                             {4, 10, Constant::T_IitemType::Coins, 2000}};
    mgr()->playerBattleRankRewardIndex = 1;
    PanelBattleRank::OpenPanel();
    ASSERT_NE(PanelBattleRank::self, nullptr) << w.log().Dump();
    PanelBattleRank* p = PanelBattleRank::self;
    p->ShowBattleRankReward();
    const std::vector<std::string> ranges{"1", "2~3", "4~10"};
    const std::vector<std::string> nums{"100", "50", "2000"};
    for (size_t i = 0; i < p->rankRewards.size(); ++i) {
        SCOPED_TRACE(i);
        const PanelBattleRank::RankReward& r = p->rankRewards[i];
        EXPECT_EQ(r.rewardItem->activeSelf(), i < 3);
        if (i >= 3) continue;
        EXPECT_EQ(r.numRange->text, ranges[i]);
        EXPECT_EQ(r.reward->text, nums[i]);
        EXPECT_EQ(r.rewardImg->sprite.path(), Constant::self->GetItemIcon(mgr()->rankRewardData[i].itemType));
    }
    EXPECT_TRUE(p->btnReward->activeSelf());
    EXPECT_FALSE(p->noReward->activeSelf());
    const int diamonds = data->saveDiamond;
    p->BtnReward();
    EXPECT_EQ(mgr()->playerBattleRankRewardIndex, -1);
    EXPECT_EQ(data->saveDiamond, diamonds + 50);
    EXPECT_FALSE(p->btnReward->activeSelf());
    EXPECT_TRUE(p->noReward->activeSelf());
    p->BtnReward();
    EXPECT_EQ(data->saveDiamond, diamonds + 50) << "claimed once";
    // Opened again with nothing waiting: the no-reward mark.
    p->gameObject().SetActive(false);
    PanelBattleRank::OpenPanel();
    EXPECT_FALSE(p->btnReward->activeSelf());
    EXPECT_TRUE(p->noReward->activeSelf());
}

} // namespace
