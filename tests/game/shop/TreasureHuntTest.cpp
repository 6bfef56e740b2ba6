/*
 * Plays the treasure hunt from its buttons to the paid rewards, with its tickets, videos, daily
 * cap and odds. A hunt button offers a video while today's quota lasts, then uses a pending free
 * draw, then takes the price, and otherwise opens a prompt. The result panel pays the whole draw
 * first and reveals it afterwards, and canClick tells when the reveals are over. Draw counts,
 * free-draw flags and the cap live in statics and singletons that outlast a panel, so the fixture
 * resets what would leak between tests. A hunt kind is 0 for normal and 1 for special throughout.
 */
#include "tests/game/shop/RewardFixture.h"

#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectTank.h"
#include "game/services/ADControl.h"
#include "game/shop/LuckyData.h"
#include "game/shop/PanelLucky.h"
#include "game/shop/PanelLuckyGet.h"
#include "game/shop/PanelLuckyPercent.h"
#include "game/shop/PanelLuckyVideo.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PanelTicketTips.h"
#include "game/shop/TreasureReward.h"

#include <string>
#include <vector>

using namespace eng;
using Kind = Constant::T_IitemType;

namespace {

// The shipped treasure hunt with its tables: the normal hunt costs one normal ticket for one reward, the special
// hunt special tickets for five.
class TreasureHuntTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        // Zero means no cap: with it the first-draw test plays five normal draws in a row.
        InitSet::self->LimitLuckNum = 0;
        // A free draw left over from another test would be used in place of a ticket and upset the
        // ticket counts.
        ADControl::SetBeHasFreeNomalLucky(false);
        ADControl::SetBeHasFreeSpecialLucky(false);
        ADControl::SetBeServerHasWatchTime(true);
        PanelLucky::OpenPanel();
        lucky = PanelLucky::self;
        // A failed assertion here also keeps the test body from running, so the tests can use
        // lucky and tables without checking them.
        ASSERT_TRUE(lucky && PanelLucky::bePanelActive());
        tables = LuckyData::self;
        ASSERT_TRUE(tables);
    }
    void TearDown() override {
        // The cap sits in a singleton, so a test that sets it to 1, 2 or 3 must not leave it for
        // the next one.
        InitSet::self->LimitLuckNum = 0;
        RewardFixture::TearDown();
    }
    int Tickets(int kind) const { return Item(kind == 0 ? 142 : 143); }
    // Sets the count and does not add to it; tickets won in an earlier draw are overwritten.
    void GiveTickets(int kind, int n) { SetItem(kind == 0 ? 142 : 143, n); }
    // Today's video quota of a kind used up, so the paid buttons draw at once.
    void UseUpVideos(int kind) {
        ADControl* ad = ADControl::instance;
        const WatchVideoType t = kind == 0 ? WatchVideoType::普通寻宝 : WatchVideoType::神秘夺宝;
        // With true the call returns the day's maximum, not the views so far. Saving that maximum
        // as the number watched leaves none for today.
        ad->SetWatchVideoSaveTimes(t, ad->GetWatchVideoShowTime(t, true));
    }
    int ShownSlots() const {
        int n = 0;
        // Empty entries in the list are passed over, and a slot counts as shown when its object is
        // active.
        for (const auto& slot : PanelLuckyGet::self->rewardItems)
            n += slot && slot->activeSelf() ? 1 : 0;
        return n;
    }
    bool Done() {
        // Waits for the last reveal. The limit of 600 turns a panel that never finishes into a
        // failed assertion and not an endless loop.
        return w.RunUntil([] { return PanelLuckyGet::self && PanelLuckyGet::self->canClick; }, 600);
    }

    PanelLucky* lucky = nullptr;
    LuckyData* tables = nullptr;
};

TEST_F(TreasureHuntTest, TheRunningSumOfTheWeightsPicksTheEntry) {
    // The weights are 10, 20 and 70, which makes running sums of 10, 30 and 100.
    const std::vector<LuckyData::RewardDatas> list = {{Kind::Coins, 1, 10}, {Kind::Coins, 2, 20}, {Kind::Coins, 3, 70}};
    struct Case {
        int roll;
        int count;
    };
    // The first entry whose running sum is greater than the roll wins: 9 is below 10 and takes the
    // first, 10 is not and takes the second, 30 takes the third. A roll of 100 lies past the end
    // and falls back to the first entry.
    for (const Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{29, 2}, Case{30, 3}, Case{99, 3}, Case{100, 1}}) {
        const LuckyData::RewardDatas* pick = LuckyData::Pick(list, c.roll);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->rewardNums, c.count) << "roll " << c.roll;
    }
    // An empty list has no first entry to fall back to, so callers get null.
    EXPECT_EQ(LuckyData::Pick({}, 5), nullptr);
}

TEST_F(TreasureHuntTest, TheFirstNormalDrawPaysTheFirstEntryAndTakesTheTicket) {
    UseUpVideos(0);
    GiveTickets(0, 2);
    // The very first normal draw is not left to chance, so the expected reward can be read from
    // the table beforehand.
    const LuckyData::RewardDatas first = tables->nomalRewardDatas.at(0);
    ASSERT_EQ(first.rewardType, Kind::Coins);
    const int coins = data->saveCoin;
    Tap(lucky, "Frame/Nomal/BtnFind");
    ASSERT_TRUE(PanelLuckyGet::bePanelActive());
    EXPECT_EQ(Tickets(0), 1);
    EXPECT_EQ(data->saveCoin, coins + first.rewardNums);
    // This saved mark records that the guaranteed first reward is gone; the draws below then go by
    // weight.
    EXPECT_EQ(PlayerPrefs::GetString("beGetNomalRewardData"), "1");
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 1);
    // The count is held in the static and in the saved preferences, and both must agree. The
    // default of -1 would show a value that was never written.
    EXPECT_EQ(GamePrefs::GetInt("curNomalLuckLimitNum", -1), 1);
    EXPECT_EQ(ShownSlots(), 1);
    EXPECT_EQ(TextOf(PanelLuckyGet::self, "Frame/Slots/Slot0/Num"), "X" + std::to_string(first.rewardNums));
    ASSERT_FALSE(analytics.consumeLogs.empty());
    EXPECT_EQ(analytics.consumeLogs.back().itemID, static_cast<int>(LogmentItemEnum::Item_Lucky1));
    ASSERT_FALSE(analytics.pageLogs.empty());
    EXPECT_EQ(analytics.pageLogs.back().GoalPage, "普通寻宝");
    ASSERT_TRUE(Done());

    // Later single draws follow the weights; the counts still add up to what the slots show.
    for (int i = 0; i < 4; ++i) {
        GiveTickets(0, 1);
        PanelLuckyGet::self->BtnAgain();
        ASSERT_TRUE(Done());
        ASSERT_EQ(PanelLuckyGet::self->lastRewards.size(), 1u);
        const auto& got = PanelLuckyGet::self->lastRewards[0];
        // One ticket is set and one is spent, so whatever remains was won: a reward of 2 normal
        // tickets leaves 2, and another reward leaves 0.
        EXPECT_EQ(Tickets(0), got.kind == Kind::抽奖券_普通 ? got.count : 0);
    }
    // One draw from the hunt panel and four through the again button make 5, so both ways count.
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 5);
}

TEST_F(TreasureHuntTest, ASpecialDrawPaysFiveRewardsAtOnceAndRevealsThemInTurn) {
    UseUpVideos(1);
    const int cost = tables->Cost(1).costNums;
    ASSERT_EQ(tables->Cost(1).findNums, 5);
    GiveTickets(1, cost);
    const int coins = data->saveCoin, diamonds = data->saveDiamond;
    // A draw may hold debris of either role, so the two counts are compared as one sum.
    const int tankDebris = data->tankDebris[2] + data->tankDebris[3];
    const int planeDebris = data->planeDebris[2] + data->planeDebris[3];
    const int energy = EnargyMgr::self->curEnargy;
    lucky->BtnFind(1);
    PanelLuckyGet* result = PanelLuckyGet::self;
    ASSERT_TRUE(result && PanelLuckyGet::bePanelActive());
    EXPECT_EQ(Tickets(1), 0);
    ASSERT_EQ(result->lastRewards.size(), 5u);
    // Everything is paid before the first reveal.
    int wantCoins = coins, wantDiamonds = diamonds, wantTank = tankDebris, wantPlane = planeDebris, wantEnergy = energy;
    // The same kind may come up several times in one draw, so the expected totals are added up
    // reward by reward.
    for (const auto& r : result->lastRewards) {
        if (r.kind == Kind::Coins) wantCoins += r.count;
        if (r.kind == Kind::Diamonds) wantDiamonds += r.count;
        if (r.kind == Kind::Debris_Role1_3_TTC || r.kind == Kind::Debris_Role1_4_ZDC) wantTank += r.count;
        if (r.kind == Kind::Debris_Role2_3_ZCJ || r.kind == Kind::Debris_Role2_4_WLJ) wantPlane += r.count;
        if (r.kind == Kind::Enargy) wantEnergy += r.count;
    }
    EXPECT_EQ(data->saveCoin, wantCoins);
    EXPECT_EQ(data->saveDiamond, wantDiamonds);
    EXPECT_EQ(data->tankDebris[2] + data->tankDebris[3], wantTank);
    EXPECT_EQ(data->planeDebris[2] + data->planeDebris[3], wantPlane);
    EXPECT_EQ(EnargyMgr::self->curEnargy, wantEnergy);
    // The fixed slot is one of the first nine; when it is drawn it holds a fixed reward.
    EXPECT_LT(result->lastFixedSlot, 5);
    // The index is -1 when the slot rolled lies beyond the five rewards of this draw, for example
    // slot 7, and then there is nothing to compare.
    if (result->lastFixedSlot >= 0) {
        const auto& r = result->lastRewards[result->lastFixedSlot];
        const bool fixed =
            (r.kind == tables->fixRewardDatas[0].rewardType && r.count == tables->fixRewardDatas[0].rewardNums) ||
            (r.kind == tables->fixRewardDatas[1].rewardType && r.count == tables->fixRewardDatas[1].rewardNums);
        EXPECT_TRUE(fixed);
    }
    // Reveals at 0, 0.3, ... 1.2 s; no clicks until the last one, then back, then again 0.2 s later.
    EXPECT_EQ(ShownSlots(), 5);
    EXPECT_FALSE(result->canClick);
    // At 1.1 s the reveals at 0, 0.3, 0.6 and 0.9 s are through and the fifth, at 1.2 s, is still
    // to come.
    w.RunFor(1.1f);
    EXPECT_FALSE(result->canClick);
    EXPECT_FALSE(Shown(result, "Frame/BackGroup"));
    // Now 1.6 s in all: the last reveal is over and the back button is up, but the again button is
    // not yet due.
    w.RunFor(0.5f);
    EXPECT_TRUE(result->canClick);
    EXPECT_TRUE(Shown(result, "Frame/BackGroup"));
    EXPECT_FALSE(Shown(result, "Frame/AgainGroup"));
    // 1.85 s in all, past the extra 0.2 s that the again button waits.
    w.RunFor(0.25f);
    EXPECT_TRUE(Shown(result, "Frame/AgainGroup"));
    EXPECT_EQ(TextOf(result, "Frame/AgainGroup/CostWord"),
              std::to_string(cost) + Constant::getObjStr(tables->Cost(1).costType));
    Tap(result, "Frame/BackGroup/BtnBack");
    EXPECT_FALSE(PanelLuckyGet::bePanelActive());
}

// Replays the draw by making the same random calls in the same order, so the order is part of what
// is tested: the slot first, then one roll per reward. An added or moved call in the draw would
// shift the later rolls and break the comparison.
TEST_F(TreasureHuntTest, ASpecialDrawTakesItsFixedSlotAndEachRewardFromTheSeededSource) {
    UseUpVideos(1);
    // Checked below against the panel's real slot count, since the range of the first roll depends
    // on it.
    const int slots = 10; // the shipped result panel's
    const std::vector<LuckyData::RewardDatas>& special = tables->specialRewardDatas;
    const int sum = LuckyData::WeightSum(special);
    for (uint32_t seed : {3u, 41u, 977u, 12345u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        // The upper bound is excluded, so the slot is one of 0 to 8.
        const int fixedSlot = Random::Range(0, slots - 1);
        std::vector<std::pair<Kind, int>> want;
        for (int i = 0; i < 5; ++i) {
            const LuckyData::RewardDatas* pick = nullptr;
            // The fixed slot rolls between the two fixed rewards: up to 50 takes the second entry,
            // above that the first. The other slots roll below the weight sum, so Pick does not
            // need its fallback.
            if (i == fixedSlot)
                pick = &tables->fixRewardDatas[Random::Range(1, 100) <= 50 ? 1 : 0];
            else
                pick = LuckyData::Pick(special, Random::Range(0, sum));
            want.emplace_back(pick->rewardType, pick->rewardNums);
        }
        GiveTickets(1, tables->Cost(1).costNums);
        // Seeded again directly before the button, so that nothing else can use up a random number
        // between the seed and the draw.
        Random::InitState(seed);
        lucky->BtnFind(1);
        PanelLuckyGet* result = PanelLuckyGet::self;
        ASSERT_TRUE(result);
        ASSERT_EQ(static_cast<int>(result->rewardItems.size()), slots);
        std::vector<std::pair<Kind, int>> got;
        for (const auto& r : result->lastRewards)
            got.emplace_back(r.kind, r.count);
        EXPECT_EQ(got, want);
        // Slots 5 to 8 fall outside a draw of five and are reported as -1.
        EXPECT_EQ(result->lastFixedSlot, fixedSlot < 5 ? fixedSlot : -1);
        // The draw has to finish and its panel has to close before the next seed starts a new one.
        ASSERT_TRUE(Done());
        result->BtnBack();
    }
}

TEST_F(TreasureHuntTest, VideosComeFirstWhileTodaysRemainEvenWithAFreeDrawPending) {
    Videos({WatchVideoSite::寻宝夺宝界面});
    ADControl::SetBeHasFreeNomalLucky(true);
    GiveTickets(0, 5);
    // The free draw and all five tickets would each allow a draw, yet the video offer opens and
    // uses up neither.
    lucky->BtnFind(0);
    EXPECT_TRUE(PanelLuckyVideo::bePanelActive());
    EXPECT_FALSE(PanelLuckyGet::bePanelActive());
    EXPECT_EQ(Tickets(0), 5);
    EXPECT_TRUE(ADControl::BeHasFreeNomalLucky());
}

TEST_F(TreasureHuntTest, OneVideoEarnsAFreeNormalDrawWhichCostsNothing) {
    Videos({WatchVideoSite::寻宝夺宝界面});
    lucky->BtnFind(0);
    PanelLuckyVideo* offer = PanelLuckyVideo::self;
    ASSERT_TRUE(offer && PanelLuckyVideo::bePanelActive());
    EXPECT_FALSE(Shown(offer, "Frame/Buttons"));
    // The offer's buttons appear after about one second; the extra 0.05 s steps safely past that
    // moment.
    w.RunFor(1.05f);
    ASSERT_TRUE(Shown(offer, "Frame/Buttons"));
    EXPECT_EQ(TextOf(offer, "Frame/Bar/Time"), "0/1");
    Tap(offer, "Frame/Buttons/BtnFreeVideo");
    EXPECT_TRUE(Toasted(PanelLuckyVideo::kNomalFreeTip));
    EXPECT_FALSE(PanelLuckyVideo::bePanelActive());
    EXPECT_TRUE(ADControl::BeHasFreeNomalLucky());
    // The entry shows the free mark; with the day's videos used, the button draws for free.
    EXPECT_TRUE(Shown(lucky, "Frame/Nomal/BtnFind/Free"));
    // Needed even with a free draw waiting, because the hunt button would otherwise open the video
    // offer again.
    UseUpVideos(0);
    // With no ticket at hand, a draw that still runs can only have been the free one.
    GiveTickets(0, 0);
    lucky->BtnFind(0);
    EXPECT_TRUE(PanelLuckyGet::bePanelActive());
    EXPECT_FALSE(ADControl::BeHasFreeNomalLucky());
    // A free draw counts toward the day's draws like a paid one, but leaves no consume record.
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 1);
    EXPECT_TRUE(analytics.consumeLogs.empty());
}

TEST_F(TreasureHuntTest, AFreeSpecialDrawTakesTheWholeDaysQuotaOfVideos) {
    Videos({WatchVideoSite::寻宝夺宝界面});
    ADControl* ad = ADControl::instance;
    const int quota = ad->GetWatchVideoShowTime(WatchVideoType::神秘夺宝, true);
    // With a quota of 1 the loop below would not run and the message about remaining videos would
    // go unchecked.
    ASSERT_GT(quota, 1);
    lucky->BtnFind(1);
    PanelLuckyVideo* offer = PanelLuckyVideo::self;
    ASSERT_TRUE(offer);
    // Stops one video short of the quota. With a quota of 3, the first view announces 2 more and
    // the second 1 more, and neither grants the draw.
    for (int watched = 1; watched < quota; ++watched) {
        SCOPED_TRACE(watched);
        offer->OnClickFreeVideo();
        w.Step(2);
        EXPECT_TRUE(Toasted(PanelLuckyVideo::MoreVideosTip(quota - watched)));
        EXPECT_FALSE(ADControl::BeHasFreeSpecialLucky());
        EXPECT_TRUE(PanelLuckyVideo::bePanelActive());
        EXPECT_EQ(TextOf(offer, "Frame/Bar/Time"), std::to_string(watched) + "/" + std::to_string(quota));
    }
    offer->OnClickFreeVideo();
    w.Step(2);
    EXPECT_TRUE(Toasted(PanelLuckyVideo::kSpecialFreeTip));
    EXPECT_TRUE(ADControl::BeHasFreeSpecialLucky());
    EXPECT_FALSE(PanelLuckyVideo::bePanelActive());
    // Used up now: the button draws, for free.
    GiveTickets(1, 0);
    // No call to UseUpVideos is needed: the views above have used the quota, so the button goes
    // straight to the free draw.
    lucky->BtnFind(1);
    EXPECT_TRUE(PanelLuckyGet::bePanelActive());
    EXPECT_FALSE(ADControl::BeHasFreeSpecialLucky());
}

TEST_F(TreasureHuntTest, TheDailyCapCountsEachKindAndBothStartOverOnANewDay) {
    InitSet::self->LimitLuckNum = 3;
    UseUpVideos(0);
    UseUpVideos(1);
    // The panel was opened in SetUp before the cap was set, so its text must be refreshed by hand.
    lucky->updateLimitNum();
    EXPECT_EQ(TextOf(lucky, "Frame/Nomal/LimitNum"), "今日还可普通寻宝3次");
    for (int i = 0; i < 3; ++i) {
        // One ticket per round, so a missing ticket cannot stop a draw before the cap does.
        GiveTickets(0, 1);
        lucky->BtnFind(0);
        ASSERT_TRUE(Done());
        PanelLuckyGet::self->BtnBack();
    }
    EXPECT_EQ(TextOf(lucky, "Frame/Nomal/LimitNum"), "今日普通寻宝次数已达上限");
    GiveTickets(0, 1);
    lucky->BtnFind(0);
    EXPECT_FALSE(PanelLuckyGet::bePanelActive());
    // The cap is checked before the price is taken, so a refused draw keeps its ticket.
    EXPECT_EQ(Tickets(0), 1);
    w.Step(2);
    EXPECT_TRUE(Toasted("今日普通寻宝次数已达上限"));
    // The result panel's again button keeps the cap too.
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 3);
    // The special hunt has its own count.
    EXPECT_EQ(TextOf(lucky, "Frame/Special/LimitNum"), "今日还可神秘夺宝3次");
    GiveTickets(1, tables->Cost(1).costNums);
    lucky->BtnFind(1);
    EXPECT_TRUE(PanelLuckyGet::bePanelActive());
    EXPECT_EQ(PanelLucky::curSpeicalLuckLimitNum, 1);
    ASSERT_TRUE(Done());
    PanelLuckyGet::self->BtnBack();

    SetDayOfYear(74);
    // The change of day is noticed when the panel opens, which is why it is opened again after the
    // day moves.
    PanelLucky::OpenPanel();
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 0);
    EXPECT_EQ(PanelLucky::curSpeicalLuckLimitNum, 0);
    EXPECT_TRUE(PanelLucky::beNewDay);
    EXPECT_EQ(PlayerPrefs::GetFloat("lastSpeicalLuckDayTm"), 74.f);
}

TEST_F(TreasureHuntTest, TheVideoOffersPaidDrawKeepsTheDailyCap) {
    InitSet::self->LimitLuckNum = 1;
    Videos({WatchVideoSite::寻宝夺宝界面});
    // Puts the count at the cap of 1 directly, without playing a draw first.
    PanelLucky::curNomalLuckLimitNum = 1;
    PanelLuckyVideo::OpenPanel(0);
    GiveTickets(0, 3);
    // This is the offer's own paid button. It draws for a ticket although today's videos are not
    // used up, so it needs its own check of the cap.
    PanelLuckyVideo::self->BtnFind(0);
    EXPECT_FALSE(PanelLuckyGet::bePanelActive());
    EXPECT_EQ(Tickets(0), 3);
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 1);
    w.Step(2);
    EXPECT_TRUE(Toasted("今日普通寻宝次数已达上限"));
    // Under the cap the offer's paid draw runs, and closes the offer.
    InitSet::self->LimitLuckNum = 2;
    // The count of 1 is now below the cap of 2: one of the three tickets goes and the count
    // becomes 2.
    PanelLuckyVideo::self->BtnFind(0);
    EXPECT_TRUE(PanelLuckyGet::bePanelActive());
    EXPECT_FALSE(PanelLuckyVideo::bePanelActive());
    EXPECT_EQ(Tickets(0), 2);
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 2);
}

TEST_F(TreasureHuntTest, ADrawThatCannotBePaidAsksForItsTicketAndAClosedPromptStartsNothing) {
    UseUpVideos(0);
    GiveTickets(0, 0);
    data->saveCoin = 5000;
    lucky->BtnFind(0);
    ASSERT_TRUE(PanelTicketTips::bePanelActive());
    EXPECT_EQ(PanelTicketTips::self->needTicketType, LogmentItemEnum::Item_Ticket_Normal);
    // Closing the prompt must leave coins and count alone, since the draw has not started yet.
    PanelTicketTips::self->BtnBack();
    EXPECT_FALSE(PanelLuckyGet::bePanelActive());
    EXPECT_EQ(data->saveCoin, 5000);
    EXPECT_EQ(PanelLucky::curNomalLuckLimitNum, 0);

    // Bought: the ticket is spent on the draw at once.
    lucky->BtnFind(0);
    Tap(PanelTicketTips::self, "Frame/BtnBuy");
    EXPECT_TRUE(PanelLuckyGet::bePanelActive());
    // The count goes from 0 to 1 with the purchase and back to 0 with the draw, all from one tap.
    EXPECT_EQ(Tickets(0), 0);
    // The ticket costs 1000 coins, and the draw itself may pay coins back: a reward of 500 would
    // leave 4500.
    EXPECT_EQ(data->saveCoin, 5000 - 1000 +
                                  (PanelLuckyGet::self->lastRewards.at(0).kind == Kind::Coins
                                       ? PanelLuckyGet::self->lastRewards.at(0).count
                                       : 0));
}

TEST_F(TreasureHuntTest, ACoinPricedHuntThatCannotBePaidSellsTheCoinPack) {
    UseUpVideos(0);
    // The price is read when the button is pressed, so a change to the table reaches the panel
    // that is already open. The kind of the price decides which prompt opens: a missing ticket
    // leads to PanelTicketTips, missing coins to PanelRMBTips.
    tables->costLuckyDatas[0].costType = Kind::Coins;
    tables->costLuckyDatas[0].costNums = 800;
    data->saveCoin = 100;
    lucky->BtnFind(0);
    EXPECT_FALSE(PanelTicketTips::bePanelActive());
    ASSERT_TRUE(PanelRMBTips::bePanelActive());
    EXPECT_EQ(PanelRMBTips::self->sdkId, 11);
    EXPECT_FALSE(PanelLuckyGet::bePanelActive());
    EXPECT_EQ(data->saveCoin, 100);
}

TEST_F(TreasureHuntTest, TheOddsPageShowsTheKindAsked) {
    for (int kind : {0, 1}) {
        // Both kinds share one panel, so the second round also shows that the group from the first
        // has been hidden again.
        lucky->OnClickToShowPercent(kind);
        ASSERT_TRUE(PanelLuckyPercent::bePanelActive());
        EXPECT_EQ(Shown(PanelLuckyPercent::self, "Frame/Nomal"), kind == 0);
        EXPECT_EQ(Shown(PanelLuckyPercent::self, "Frame/Special"), kind == 1);
        PanelLuckyPercent::self->BtnBack();
        EXPECT_FALSE(PanelLuckyPercent::bePanelActive());
    }
}

TEST(TreasureRewardView, TheRunningSumStartsAtOneAndSkipsTakenOrEmptyRows) {
    using Row = TreasureReward::RewardDatasItem;
    // The third value is the weight and the last one marks a row as taken.
    std::vector<Row> rows = {{Kind::Coins, 100, 50, false}, {Kind::Diamonds, 5, 50, false}};
    EXPECT_EQ(TreasureReward::RowForRoll(rows, 30), 0); // 1 + 50 = 51 >= 30
    // A row wins once the sum reaches the roll. The first row brings it to 51 and so takes rolls
    // up to 51; the second brings it to 101 and takes 52 onwards.
    EXPECT_EQ(TreasureReward::RowForRoll(rows, 51), 0);
    EXPECT_EQ(TreasureReward::RowForRoll(rows, 52), 1);
    // A taken row adds nothing to the sum, so the second row alone reaches 1 + 50 = 51 and wins
    // the roll of 30.
    rows[0].beGet = true;
    EXPECT_EQ(TreasureReward::RowForRoll(rows, 30), 1);
    rows = {{Kind::Coins, 100, 0, false}, {Kind::Diamonds, 5, 0, false}};
    // The sum starts at 1 and would already meet this roll, but rows without weight are skipped.
    // No row is left, which gives -1; LuckyData::Pick falls back to its first entry instead.
    EXPECT_EQ(TreasureReward::RowForRoll(rows, 1), -1);
}

} // namespace

namespace {

// The hunt's entrances on the garage and the chapter hub.
class TreasureEntranceTest : public RewardFixture {};

TEST_F(TreasureEntranceTest, TheTankScreenAndTheHubOpenTheHuntWithAPageRecord) {
    PanelLucky::OpenPanel();
    ASSERT_TRUE(PanelLucky::self);
    // Closed first, so that an active panel further down can only come from the button tapped
    // there.
    PanelLucky::self->BtnBack();
    ASSERT_FALSE(PanelLucky::bePanelActive());

    OpenTankScreen();
    Tap(PanelSelectTank::self, "BtnFindTreasure");
    EXPECT_TRUE(PanelLucky::bePanelActive());
    ASSERT_FALSE(analytics.pageLogs.empty());
    EXPECT_EQ(analytics.pageLogs.back().GoalPage, "寻宝");
    PanelLucky::self->BtnBack();

    PanelSelectChapter::OpenPanel(false, false, false);
    // The hub is tapped once its canClick is set, so the test waits for that, up to a limit of
    // 300.
    ASSERT_TRUE(
        w.RunUntil([] { return PanelSelectChapter::bePanelActive() && PanelSelectChapter::self->canClick; }, 300));
    Tap(PanelSelectChapter::self, "BtnFindTreasure");
    EXPECT_TRUE(PanelLucky::bePanelActive());
}

} // namespace
