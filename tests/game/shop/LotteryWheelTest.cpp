/*
 * Drives the lottery wheel and its ticket prompt through their panels and checks sector choice,
 * payment, reward, saved counts and refusals. A test gets the wheel from Show, adjusts its speeds,
 * sectors or price steps, starts a draw and runs frames until the state is None again. The price
 * is taken when the draw starts and the reward is added when the spin ends, so balances are read
 * at both moments. Two calendars matter: the price ladder follows the server date, while the daily
 * cap follows the local day. The prompt tests reuse the same fixture.
 */
#include "tests/game/shop/RewardFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/core/ItemManager.h"
#include "game/garage/EnargyMgr.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelLotteryGet.h"
#include "game/shop/PanelLotteryModule.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PanelTicketTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/UiMgr.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace eng;
using Kind = Constant::T_IitemType;

namespace {

// The shipped wheel shown under the UI canvas, on a server day that the bridge knows.
class LotteryWheelTest : public RewardFixture {
protected:
    void SetUp() override {
        // The lines below write through data and two singletons, so the base set-up has to come
        // first.
        RewardFixture::SetUp();
        TarvicManager::self->dataTime = "2026-03-14";
        // A cap of 0 means no daily limit. A test that wants one sets it before calling Show,
        // because the remaining-draws line is checked straight after.
        InitSet::self->LimitLuckNum = 0;
        data->saveCoin = 0;
        data->saveDiamond = 0;
        // The list of grants is static, so entries from an earlier test would otherwise be counted
        // in this one.
        PaymentData::grants.clear();
    }
    void TearDown() override {
        // Removes a cap set by the test while the fixture is still up, before the base takes it
        // down.
        InitSet::self->LimitLuckNum = 0;
        RewardFixture::TearDown();
    }
    // Gives back a wheel that is ready for a draw, or null when the panel cannot be made, so
    // callers assert on the result before using it.
    PanelLotteryModule* Show() {
        // Nothing in the game opens the wheel by name: the test makes it once and shows it again after.
        PanelLotteryModule* wheel = PanelLotteryModule::self;
        if (!wheel) {
            Transform* t = UiMgr::self->GetPanel("PanelLotteryModule");
            EXPECT_TRUE(t);
            if (!t) return nullptr;
            wheel = t->gameObject().GetComponent<PanelLotteryModule>();
        }
        wheel->ShowPage();
        // Start and Back are refused while this flag is set, so the wheel is handed out after it
        // clears. Running out of frames fails the test but still returns the wheel.
        EXPECT_TRUE(w.RunUntil([wheel] { return !wheel->bePlayeEnterAni; }, 120));
        return wheel;
    }
    // Deactivates the object directly instead of using BtnBack, which can refuse. The wheel itself
    // survives, so the next Show reuses it and works with the ladder set before.
    void Hide(PanelLotteryModule* wheel) {
        wheel->gameObject().SetActive(false);
        w.Step();
    }
    // Quick spins for the tests that are not about the motion.
    static void Quick(PanelLotteryModule* wheel) {
        // Changes the motion only: sector choice, payment and reward still go through the normal
        // draw. The minimum speed stays below the maximum, as the wheel slows from one towards the
        // other.
        wheel->accelerateUpSpeed = 20000.f;
        wheel->accelerateDownSpeed = 3000.f;
        wheel->maxRotateSpeed = 2000.f;
        wheel->minRotateSpeed = 240.f;
        wheel->keepSpeedTM = 0.1f;
    }
    // Waits for a running draw to finish. The condition also holds when no draw was started, so a
    // test that must prove a start checks mState right after BtnStart.
    bool SpinEnds(PanelLotteryModule* wheel, int frames = 1200) {
        return w.RunUntil([wheel] { return wheel->mState == RotateState::None; }, frames);
    }
    // Gives every sector the same prize, so the result of a draw does not depend on where the roll
    // lands. The weights are left as they are.
    static void AllSectors(PanelLotteryModule* wheel, Kind kind, int count) {
        for (LotteryModuleRewardItem& s : wheel->rewardShown) {
            s.itemType = kind;
            s.getNum = count;
        }
    }
    // Replaces the price steps. A step holds the kind of payment, the amount and the draw count at
    // which the next step takes over. lotteryNeedIndex is not touched here, so a test either sets
    // it or hides and shows the wheel to have it worked out again.
    static void Ladder(PanelLotteryModule* wheel, std::vector<LotteryModuleNeedItem> steps) {
        wheel->needShown = std::move(steps);
    }
    std::string CostText(const PanelLotteryModule* wheel) const { return TextOf(wheel, "Frame/BtnStart/Cost/TX"); }
};

TEST_F(LotteryWheelTest, TheWeightsOfTheLifetimeDrawsPickTheSector) {
    PanelLotteryModule* wheel = Show();
    ASSERT_TRUE(wheel);
    // Three weight columns, chosen by the lifetime draw count: the first for 0 to 2, the second
    // for 3 to 5, the third from 6 on. The values differ so that using the wrong column changes
    // the sector.
    const int first[] = {40, 30, 30, 20, 10, 10};
    const int five[] = {0, 30, 30, 20, 10, 10};
    const int six[] = {0, 0, 0, 0, 0, 99};
    for (int i = 0; i < PanelLotteryModule::kSectors; ++i) {
        wheel->rewardShown[i].getRate = first[i];
        wheel->rewardShown[i].getRate_I5 = five[i];
        wheel->rewardShown[i].getRate_I6 = six[i];
    }
    // A roll takes the first sector whose running total is above it. In the middle column the
    // totals are 0, 30, 60, 80, 90 and 100, so 29 gives sector 1, 30 gives sector 2 and 60 gives
    // sector 3. In the first column sector 0 covers rolls below 40, so 39 falls in it and 40 is
    // already sector 1.
    struct Case {
        int lifetime;
        int roll;
        int sector;
    };
    const Case cases[] = {
        {3, 29, 1}, {3, 30, 2}, {5, 59, 2}, {5, 60, 3}, {4, 98, 5}, // the middle column
        {2, 10, 5}, {0, 39, 5},                                     // sector 0 is paid as sector 5
        {2, 40, 1},                                                 // lifetime 2: the first column
        {6, 1, 5},  {9, 50, 5},                                     // lifetime 6 on: the last column
    };
    for (const Case& c : cases) {
        // Set by hand in each case, because SectorForRoll reads the column from this count and
        // does not advance it.
        wheel->allGetLotteryNumSum = c.lifetime;
        EXPECT_EQ(wheel->SectorForRoll(c.roll), c.sector) << "lifetime " << c.lifetime << " roll " << c.roll;
    }
    // A sector whose first column is 0 is never chosen, whatever column is in use.
    wheel->allGetLotteryNumSum = 3;
    // Sector 1 still weighs 30 in the middle column, which lifetime 3 uses, so roll 10 would land
    // on it. The zero in the first column takes it out and the roll goes to sector 2.
    wheel->rewardShown[1].getRate = 0;
    EXPECT_EQ(wheel->SectorForRoll(10), 2);
}

TEST_F(LotteryWheelTest, ALaterDrawTakesItsSectorFromOneRollOfTheSeededSource) {
    PanelLotteryModule* wheel = Show();
    ASSERT_TRUE(wheel);
    Quick(wheel);
    // A step that costs 0 coins can be paid with an empty balance, so payment never gets in the
    // way of the roll.
    Ladder(wheel, {{Kind::Coins, 0, 99}});
    wheel->lotteryNeedIndex = 0;
    // Without this the draw would count as the first one ever and go to the fixed sector instead
    // of rolling.
    wheel->beHasGetFirstLottery = true;
    for (uint32_t seed : {7u, 99u, 2024u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        const int roll = Random::Range(1, 100);
        // Worked out before BtnStart, because the draw raises the lifetime count and could move
        // the wheel to another weight column.
        const int want = wheel->SectorForRoll(roll);
        // Seeding again rewinds the source, so the roll inside BtnStart is the one just predicted.
        // An extra random call ahead of it in BtnStart would shift the sequence and break the
        // match.
        Random::InitState(seed);
        wheel->BtnStart();
        EXPECT_EQ(wheel->mRewardIndex, want);
        // Sectors are 60 degrees apart and the stop may vary around the middle of its sector. For
        // sector 2 the angle lies between 100 and 139, which cannot overlap sector 3, starting at
        // 160.
        EXPECT_GE(wheel->rotateAngle, 60.f * want - 20);
        EXPECT_LE(wheel->rotateAngle, 60.f * want + 19);
        EXPECT_NE(wheel->mRewardIndex, 0);
        // The next seed needs an idle wheel, so this spin has to finish first.
        ASSERT_TRUE(SpinEnds(wheel));
    }
}

TEST_F(LotteryWheelTest, TheFirstDrawEverIsFreeSpinsOntoSectorFourAndPaysIt) {
    PanelLotteryModule* wheel = Show();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(CostText(wheel), "本次免费");
    // Copied before the draw, so the later checks compare with the prize as it was shown when the
    // player tapped.
    const LotteryModuleRewardItem prize = wheel->rewardShown[PanelLotteryModule::kFirstDrawSector];
    ASSERT_EQ(prize.itemType, Kind::Diamonds);
    Tap(wheel, "Frame/BtnStart");
    EXPECT_EQ(wheel->mRewardIndex, PanelLotteryModule::kFirstDrawSector);
    // Sector 4 is centred on 240 degrees, which allows 220 to 259.
    EXPECT_GE(wheel->rotateAngle, 60.f * 4 - 20);
    EXPECT_LE(wheel->rotateAngle, 60.f * 4 + 19);
    // Nothing is paid and the wheel cannot be left while it spins.
    EXPECT_EQ(data->saveDiamond, 0);
    // Called while the wheel turns, so the panel has to stay open.
    wheel->BtnBack();
    EXPECT_TRUE(PanelLotteryModule::bePanelActive());
    // The shipped motion: up to speed, held, slowed, then turned onto the sector.
    ASSERT_TRUE(SpinEnds(wheel, 60 * 20));
    // The wheel turns against the angle of its sector: a rotateAngle of 240 means that the wheel
    // itself must stand at 120. Adding 360 before fmod keeps the value from going negative.
    const float target = std::fmod(360.f - wheel->rotateAngle + 360.f, 360.f);
    float gap = std::fabs(wheel->WheelAngle() - target);
    // Takes the shorter way round the circle. A wheel at 359 with a target of 1 is 358 apart by
    // subtraction but really 2.
    gap = std::min(gap, 360.f - gap);
    EXPECT_LE(gap, PanelLotteryModule::kStopWindow);
    EXPECT_EQ(data->saveDiamond, prize.getNum);
    ASSERT_TRUE(PanelLotteryGet::bePanelActive());
    EXPECT_EQ(TextOf(PanelLotteryGet::self, "Frame/Num"), "X" + std::to_string(prize.getNum));
    // These saved values are what a restart sees: the free first draw is used up, one lifetime
    // draw is counted and the server date of the draw is known.
    EXPECT_EQ(GamePrefs::GetInt("beHasGetFirstLottery", 0), 1);
    EXPECT_EQ(GamePrefs::GetInt("allGetLotteryNumSum", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("curDataTime_Lottery"), "2026-03-14");
    // The pop-up goes by itself after two seconds.
    w.RunFor(2.2f);
    EXPECT_FALSE(PanelLotteryGet::bePanelActive());
}

TEST_F(LotteryWheelTest, TheLadderClimbsWithTheServerDaysDrawsAndStartsOverOnANewServerDay) {
    PanelLotteryModule* wheel = Show();
    ASSERT_TRUE(wheel);
    Quick(wheel);
    // Free for the first draw of the day, one ticket for the second, 30 diamonds from the third
    // on. The last limit of 99 is far above the draws made here, so the ladder stays on that step.
    Ladder(wheel, {{Kind::抽奖券_大抽奖, 0, 1}, {Kind::抽奖券_大抽奖, 1, 2}, {Kind::Diamonds, 30, 99}});
    // Exactly one ticket and 30 diamonds, enough to pay the second and the third step once.
    SetItem(144, 1);
    data->saveDiamond = 30;
    // The wheel picked its step from the shipped ladder when it was first shown. Showing it again
    // picks the step from the new one.
    Hide(wheel);
    wheel = Show();
    Quick(wheel);

    // The lifetime count is compared as a difference, apart from the day's count, which starts
    // over with the server date.
    const int lifetime = wheel->allGetLotteryNumSum;
    struct Draw {
        int step;
        int ticketsAfter;
        int diamondsAfterPay;
        size_t consumeRecords;
    };
    // Tickets and consume records after the price is paid: the free step leaves the ticket and
    // writes no record, the second step uses the ticket, the third takes the diamonds. Each paid
    // step adds one record.
    const Draw draws[] = {{0, 1, 30, 0}, {1, 0, 30, 1}, {2, 0, 0, 2}};
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.step);
        EXPECT_EQ(wheel->lotteryNeedIndex, d.step);
        // Read anew for each draw, because an earlier spin may have paid out diamonds. The price
        // shows as the difference before this spin adds its own reward.
        const int diamondsBefore = data->saveDiamond;
        wheel->BtnStart();
        ASSERT_NE(wheel->mState, RotateState::None);
        EXPECT_EQ(Item(144), d.ticketsAfter);
        EXPECT_EQ(data->saveDiamond, d.step == 2 ? diamondsBefore - 30 : diamondsBefore);
        EXPECT_EQ(analytics.consumeLogs.size(), d.consumeRecords);
        ASSERT_TRUE(SpinEnds(wheel));
        // Lets the reward pop-up close before the next draw.
        w.RunFor(2.2f);
    }
    EXPECT_EQ(wheel->getHasLotteryNum, 3);
    EXPECT_EQ(wheel->allGetLotteryNumSum, lifetime + 3);
    ASSERT_EQ(analytics.consumeLogs.size(), 2u);
    EXPECT_EQ(analytics.consumeLogs[1].itemID, static_cast<int>(LogmentItemEnum::Item_Lottery));

    // The same server day on the next local day keeps the ladder; a new server date starts it over.
    Hide(wheel);
    // Day 74 is the local day after 2026-03-14, which is day 73. The server date stays the same,
    // so the step stays at 2.
    SetDayOfYear(74);
    wheel = Show();
    EXPECT_EQ(wheel->lotteryNeedIndex, 2);
    Hide(wheel);
    TarvicManager::self->dataTime = "2026-03-15";
    wheel = Show();
    EXPECT_EQ(wheel->getHasLotteryNum, 0);
    // The default of -1 tells a saved 0 from a missing key, which proves that the reset was
    // written to the store.
    EXPECT_EQ(GamePrefs::GetInt("getHasLotteryNum", -1), 0);
    EXPECT_EQ(wheel->lotteryNeedIndex, 0);
    EXPECT_EQ(CostText(wheel), "本次免费");
}

TEST_F(LotteryWheelTest, WithoutAServerDateTheLadderNeverStartsOver) {
    // "" before any reply, "0" after a reply without a date: neither is a new day.
    for (const char* date : {"", "0"}) {
        SCOPED_TRACE(std::string("date \"") + date + "\"");
        GamePrefs::SetInt("getHasLotteryNum", 1);
        PlayerPrefs::SetString("curDataTime_Lottery", "2026-03-13");
        TarvicManager::self->dataTime = date;
        // Show would reuse the existing wheel with its counts in memory. Destroying it makes Show
        // build a new one, which takes its counts from the store.
        if (PanelLotteryModule::self) Object::DestroyImmediate(&PanelLotteryModule::self->gameObject());
        PanelLotteryModule* wheel = Show();
        ASSERT_TRUE(wheel);
        EXPECT_FALSE(wheel->beFirstLottery);
        EXPECT_EQ(wheel->getHasLotteryNum, 1);
        EXPECT_EQ(wheel->lotteryNeedIndex, 1);
        Hide(wheel);
    }
}

TEST_F(LotteryWheelTest, AnUnpayableTicketStepAsksForItsOwnTicketAndStartsOnlyWhenBought) {
    struct Case {
        Kind kind;
        int ticket;
        int currency; // the item that pays it
        int price;
    };
    // Prices are for one ticket: 1000 coins, 5 diamonds and 3000 coins. Currency 2 is coins and 1
    // is diamonds.
    const Case cases[] = {
        {Kind::抽奖券_普通, 142, 2, 1000}, {Kind::抽奖券_特殊, 143, 1, 5}, {Kind::抽奖券_大抽奖, 144, 2, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticket);
        PanelLotteryModule* wheel = Show();
        ASSERT_TRUE(wheel);
        Quick(wheel);
        // The step asks for two tickets and none are held, so the prompt has to offer both.
        Ladder(wheel, {{c.kind, 2, 99}});
        wheel->lotteryNeedIndex = 0;
        SetItem(c.ticket, 0);
        // Both balances cover any of the three purchases, the dearest being 6000 coins, so the
        // prompt offers tickets and not a money pack.
        data->saveCoin = 10000;
        data->saveDiamond = 100;
        wheel->BtnStart();
        // Asked, not started, nothing taken.
        EXPECT_EQ(wheel->mState, RotateState::None);
        EXPECT_EQ(data->saveCoin, 10000);
        EXPECT_EQ(data->saveDiamond, 100);
        ASSERT_TRUE(PanelTicketTips::bePanelActive());
        PanelTicketTips* prompt = PanelTicketTips::self;
        EXPECT_EQ(prompt->needTicketType, static_cast<LogmentItemEnum>(c.ticket));
        EXPECT_EQ(prompt->shortTicket, 2);
        EXPECT_EQ(prompt->needCost, 2 * c.price);
        EXPECT_FALSE(prompt->beBuyRMB);

        Tap(prompt, "Frame/BtnBuy");
        EXPECT_FALSE(PanelTicketTips::bePanelActive());
        // The tickets were bought with the currency, then spent on the draw, which runs.
        EXPECT_EQ(c.currency == 2 ? data->saveCoin : data->saveDiamond, (c.currency == 2 ? 10000 : 100) - 2 * c.price);
        // Two tickets came and the same two were spent, so the count is back at 0 although a
        // purchase took place.
        EXPECT_EQ(Item(c.ticket), 0);
        EXPECT_NE(wheel->mState, RotateState::None);
        ASSERT_TRUE(SpinEnds(wheel));
        Hide(wheel);
        w.RunFor(2.2f);
    }
}

TEST_F(LotteryWheelTest, AnUnpayableCurrencyStepSellsThePackAndStartsNothing) {
    struct Case {
        Kind kind;
        int pack;
    };
    for (const Case c : {Case{Kind::Coins, 11}, Case{Kind::Diamonds, 13}}) {
        SCOPED_TRACE(c.pack);
        PanelLotteryModule* wheel = Show();
        ASSERT_TRUE(wheel);
        // A price of 500 against a balance of 10 cannot be paid in either currency.
        Ladder(wheel, {{c.kind, 500, 99}});
        wheel->lotteryNeedIndex = 0;
        data->saveCoin = 10;
        data->saveDiamond = 10;
        // Charge records pile up over the cases, so the test counts from here.
        const size_t charges = analytics.chargeLogs.size();
        wheel->BtnStart();
        // A currency step skips the ticket prompt and goes straight to the money pack.
        EXPECT_FALSE(PanelTicketTips::bePanelActive());
        ASSERT_TRUE(PanelRMBTips::bePanelActive());
        EXPECT_EQ(PanelRMBTips::self->sdkId, c.pack);
        EXPECT_EQ(wheel->mState, RotateState::None);
        EXPECT_EQ(data->saveCoin, 10);
        EXPECT_EQ(data->saveDiamond, 10);

        Tap(PanelRMBTips::self, "Frame/BtnBuy");
        // One request is waiting at the store, and nothing is granted until it is answered.
        ASSERT_EQ(Waiting(), 1);
        Answer("success");
        const PaymentItem* item = PaymentData::Find(c.pack);
        ASSERT_TRUE(item);
        // The pack is granted once with one charge record; the draw still waits for the player.
        EXPECT_EQ(c.kind == Kind::Coins ? data->saveCoin : data->saveDiamond, 10 + item->nums);
        EXPECT_EQ(analytics.chargeLogs.size(), charges + 1);
        EXPECT_EQ(wheel->mState, RotateState::None);
        Hide(wheel);
    }
}

TEST_F(LotteryWheelTest, EveryKindOfRewardIsAdded) {
    struct Case {
        Kind kind;
        int count;
        // Reads the current balance on each call, so the same function serves before and after the
        // draw.
        std::function<int()> held;
    };
    EnargyMgr* energy = EnargyMgr::self;
    ASSERT_TRUE(energy);
    // The debris arrays count from 0 while the kinds count from 1: Role1_3 is tankDebris[2] and
    // Role2_4 is planeDebris[3].
    const std::vector<Case> cases = {
        {Kind::Coins, 700, [this] { return data->saveCoin; }},
        {Kind::Diamonds, 7, [this] { return data->saveDiamond; }},
        {Kind::Enargy, 3, [energy] { return energy->curEnargy; }},
        {Kind::Debris_Role1_3_TTC, 2, [this] { return data->tankDebris[2]; }},
        {Kind::Debris_Role1_4_ZDC, 3, [this] { return data->tankDebris[3]; }},
        {Kind::Debris_Role2_3_ZCJ, 4, [this] { return data->planeDebris[2]; }},
        {Kind::Debris_Role2_4_WLJ, 5, [this] { return data->planeDebris[3]; }},
        {Kind::小红花, 6, [this] { return Item(140); }},
        {Kind::抽奖券_普通, 1, [this] { return Item(142); }},
        {Kind::抽奖券_特殊, 2, [this] { return Item(143); }},
        {Kind::抽奖券_大抽奖, 3, [this] { return Item(144); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PanelLotteryModule* wheel = Show();
        ASSERT_TRUE(wheel);
        Quick(wheel);
        AllSectors(wheel, c.kind, c.count);
        // The step costs nothing, so the coin case sees its reward without a price taken off.
        Ladder(wheel, {{Kind::Coins, 0, 99}});
        wheel->lotteryNeedIndex = 0;
        // Measured per case, because earlier cases have already added to the same game state.
        const int before = c.held();
        wheel->BtnStart();
        ASSERT_TRUE(SpinEnds(wheel));
        EXPECT_EQ(c.held(), before + c.count);
        Hide(wheel);
    }
}

TEST_F(LotteryWheelTest, TheDailyCapStopsDrawsUntilTheNextLocalDay) {
    // Set before Show so that the line already counts down from 2.
    InitSet::self->LimitLuckNum = 2;
    PanelLotteryModule* wheel = Show();
    ASSERT_TRUE(wheel);
    Quick(wheel);
    Ladder(wheel, {{Kind::Coins, 0, 99}});
    wheel->lotteryNeedIndex = 0;
    EXPECT_EQ(TextOf(wheel, "Frame/LimitNum"), "今日还可抽奖2次");
    for (int i = 0; i < 2; ++i) {
        wheel->BtnStart();
        ASSERT_TRUE(SpinEnds(wheel));
    }
    EXPECT_EQ(TextOf(wheel, "Frame/LimitNum"), PanelLotteryModule::kCapTip);
    const int draws = wheel->allGetLotteryNumSum;
    // The third draw is refused before anything is counted: the state stays None and the lifetime
    // count does not move.
    wheel->BtnStart();
    EXPECT_EQ(wheel->mState, RotateState::None);
    EXPECT_EQ(wheel->allGetLotteryNumSum, draws);
    // The message is looked for a couple of frames later, not in the same call.
    w.Step(2);
    EXPECT_TRUE(Toasted(PanelLotteryModule::kCapTip));
    EXPECT_EQ(GamePrefs::GetInt("lotteryLimitNum", -1), 2);

    Hide(wheel);
    // Only the local day moves on and the server date stays, which is enough to give the draws
    // back.
    SetDayOfYear(74);
    wheel = Show();
    EXPECT_EQ(PanelLotteryModule::lotteryLimitNum, 0);
    EXPECT_EQ(TextOf(wheel, "Frame/LimitNum"), "今日还可抽奖2次");
    // No cap, no line.
    Hide(wheel);
    InitSet::self->LimitLuckNum = 0;
    wheel = Show();
    EXPECT_FALSE(Shown(wheel, "Frame/LimitNum"));
}

// A damaged store's counts: today's draws at the smallest int would overflow the line's arithmetic, and a negative
// lifetime count would pick the weights of the first draws again.
TEST_F(LotteryWheelTest, DamagedSavedCountsAreReadWithinTheirRangeAndLogged) {
    InitSet::self->LimitLuckNum = 2;
    PlayerPrefs::SetInt("lotteryLimitNum", INT_MIN);
    // With today as the last day the damaged count is really used. An older day would clear it and
    // hide the problem.
    PlayerPrefs::SetFloat("lastLotteryDayTm", 73.f); // today
    PlayerPrefs::SetInt("allGetLotteryNumSum", -7);
    PanelLotteryModule* wheel = Show();
    ASSERT_TRUE(wheel);
    // The count is read as 0, so both draws of the cap are still open.
    EXPECT_EQ(TextOf(wheel, "Frame/LimitNum"), "今日还可抽奖2次");
    EXPECT_EQ(wheel->allGetLotteryNumSum, 0);
    // At least one entry, as this count may be read more than once, while the lifetime count below
    // is expected to be logged exactly once.
    EXPECT_GE(w.log().Count(LogLevel::Error, "Saved count \"lotteryLimitNum\" is -2147483648, outside 0..1000000"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "Saved count \"allGetLotteryNumSum\" is -7"), 1);
}

TEST_F(LotteryWheelTest, APausedGameStillSpinsTheWheelOnRealTimeAndClosesThePopup) {
    PanelLotteryModule* wheel = Show();
    ASSERT_TRUE(wheel);
    Quick(wheel);
    AllSectors(wheel, Kind::Coins, 300);
    // At scale 0 scaled time stands still, so a spin or pop-up timed by it would never finish.
    Time::SetTimeScale(0.f);
    wheel->BtnStart();
    const bool ended = SpinEnds(wheel);
    const bool popup = PanelLotteryGet::bePanelActive();
    w.RunFor(2.2f);
    const bool popupGone = !PanelLotteryGet::bePanelActive();
    // Results are gathered first and normal time is put back before they are checked.
    Time::SetTimeScale(1.f);
    EXPECT_TRUE(ended);
    // The draw is free and the balance started at 0, so the whole 300 comes from the reward.
    EXPECT_EQ(data->saveCoin, 300);
    EXPECT_TRUE(popup);
    EXPECT_TRUE(popupGone);
}

TEST_F(LotteryWheelTest, StartAndBackWaitForTheEntryAnimation) {
    PanelLotteryModule* wheel = Show();
    ASSERT_TRUE(wheel);
    Hide(wheel);
    // ShowPage is called directly because Show would wait until the animation is over, and the
    // test needs the moment before.
    wheel->ShowPage();
    w.Step();
    ASSERT_TRUE(wheel->bePlayeEnterAni);
    const int draws = wheel->allGetLotteryNumSum;
    wheel->BtnStart();
    wheel->BtnBack();
    EXPECT_EQ(wheel->mState, RotateState::None);
    EXPECT_EQ(wheel->allGetLotteryNumSum, draws);
    EXPECT_TRUE(PanelLotteryModule::bePanelActive());
    ASSERT_TRUE(w.RunUntil([wheel] { return !wheel->bePlayeEnterAni; }, 120));
    // The same call that was ignored during the animation now closes the panel, so the refusal was
    // due to the animation alone.
    wheel->BtnBack();
    EXPECT_FALSE(PanelLotteryModule::bePanelActive());
}

TEST_F(LotteryWheelTest, TicketsFromTheServerAreHeldPastTheBootsSceneChanges) {
    // The catalogue of held items lives on after the boot scene, so grants after it are kept.
    ASSERT_TRUE(ItemManager::GetInstance);
    SetItem(144, 0);
    // The second text is the item's id and the third is the count, so two grand tickets arrive.
    data->ShowKeyAchieve({"1", "144", "2"});
    EXPECT_EQ(Item(144), 2);
}

class TicketPromptTest : public LotteryWheelTest {};

TEST_F(TicketPromptTest, OffersTheMissingTicketsOrTheirCurrencyPack) {
    // Five tickets are wanted and three are held, so two are missing at 3000 coins each. The
    // balance of 7000 covers the 6000.
    SetItem(144, 3);
    data->saveCoin = 7000;
    int started = 0;
    PanelTicketTips::OpenPanel(5, LogmentItemEnum::Item_Ticket_Grand, [&started] { ++started; });
    ASSERT_TRUE(PanelTicketTips::bePanelActive());
    PanelTicketTips* prompt = PanelTicketTips::self;
    EXPECT_FALSE(prompt->beBuyRMB);
    EXPECT_EQ(TextOf(prompt, "Frame/Tip"), "抽奖券不足，是否花费6000金币购买2大抽奖券？");
    prompt->exitPanel();

    // Now 2000 coins cannot cover 6000, so the same request turns into an offer of coin pack 11.
    data->saveCoin = 2000;
    PanelTicketTips::OpenPanel(5, LogmentItemEnum::Item_Ticket_Grand, [&started] { ++started; });
    EXPECT_TRUE(prompt->beBuyRMB);
    EXPECT_EQ(prompt->chargeId, 11);
    EXPECT_EQ(TextOf(prompt, "Frame/Tip"), "抽奖券不足，金币不足，是否花费6元购买6000金币？");
    // Opening the prompt or leaving it does not run the callback; that needs a finished purchase.
    EXPECT_EQ(started, 0);
}

TEST_F(TicketPromptTest, AMoneyPackIsGrantedOnceOnSuccessAndNeverOnFailOrCancel) {
    struct Case {
        const char* answer;
        bool paid;
    };
    for (const Case c : {Case{"fail", false}, Case{"cancel", false}, Case{"success", true}}) {
        SCOPED_TRACE(c.answer);
        // Tickets and coins are set again for each answer, since a successful case changes them.
        SetItem(144, 3);
        data->saveCoin = 2000;
        PaymentData::grants.clear();
        const size_t charges = analytics.chargeLogs.size();
        const size_t consumes = analytics.consumeLogs.size();
        int started = 0;
        // Two tickets are missing and the coins are short, so the buy button goes to the store for
        // the pack.
        PanelTicketTips::OpenPanel(5, LogmentItemEnum::Item_Ticket_Grand, [&started] { ++started; });
        Tap(PanelTicketTips::self, "Frame/BtnBuy");
        ASSERT_EQ(Waiting(), 1);
        Answer(c.answer);
        EXPECT_EQ(PaymentData::grants.size(), c.paid ? 1u : 0u);
        EXPECT_EQ(analytics.chargeLogs.size(), charges + (c.paid ? 1 : 0));
        EXPECT_EQ(started, c.paid ? 1 : 0);
        // Paid: 6000 coins came, 6000 went on the two tickets.
        EXPECT_EQ(data->saveCoin, 2000);
        EXPECT_EQ(Item(144), c.paid ? 5 : 3);
        EXPECT_EQ(analytics.consumeLogs.size(), consumes + (c.paid ? 1 : 0));
        EXPECT_EQ(PanelTicketTips::bePanelActive(), !c.paid);
        // A failed or cancelled payment leaves the prompt open, so it is closed before the next
        // case.
        if (PanelTicketTips::self) PanelTicketTips::self->exitPanel();
    }
}

TEST_F(TicketPromptTest, APackThatStillLeavesThePriceShortBuysNoTickets) {
    // Twelve tickets cost 36000 coins; one pack brings 6000.
    SetItem(144, 0);
    data->saveCoin = 1000;
    int started = 0;
    PanelTicketTips::OpenPanel(12, LogmentItemEnum::Item_Ticket_Grand, [&started] { ++started; });
    Tap(PanelTicketTips::self, "Frame/BtnBuy");
    Answer("success");
    // 1000 + 6000 is still far below 36000, so the pack is kept as coins and no part of the order
    // is filled.
    EXPECT_EQ(data->saveCoin, 7000); // the pack, and nothing taken
    EXPECT_EQ(Item(144), 0);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(PanelTicketTips::bePanelActive());
    // The prompt stays open and still offers a pack, so the player can go on buying.
    EXPECT_TRUE(PanelTicketTips::self->beBuyRMB);
}

TEST_F(TicketPromptTest, TheBackButtonBuysNothingAndCallsNothing) {
    SetItem(142, 0);
    // One normal ticket costs 1000, so the purchase would succeed; only the back button prevents
    // it.
    data->saveCoin = 5000;
    int started = 0;
    PanelTicketTips::OpenPanel(1, LogmentItemEnum::Item_Ticket_Normal, [&started] { ++started; });
    Tap(PanelTicketTips::self, "Frame/BtnBack");
    EXPECT_FALSE(PanelTicketTips::bePanelActive());
    EXPECT_EQ(data->saveCoin, 5000);
    EXPECT_EQ(Item(142), 0);
    EXPECT_EQ(started, 0);
    // Not a ticket: nothing is offered.
    PanelTicketTips::OpenPanel(1, LogmentItemEnum::Item_Coins, [&started] { ++started; });
    EXPECT_FALSE(PanelTicketTips::bePanelActive());
}

} // namespace
