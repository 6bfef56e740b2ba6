/*
 * Checks the month card: its purchase, its day index, its daily claims and the panel that shows
 * them. The state tests write saved keys with Store and read them back with Load, which sets the
 * server date first because the day index depends on it. Purchase day is index 1 and the card ends
 * after index 30. A claim stores the current index as the claim count, so a day is open while the
 * index is above that count. The panel tests run the same state through taps and store answers.
 */
#include "tests/game/core/GameStateFixture.h"
#include "tests/game/garage/GarageFixture.h"

#include "engine/time/Clock.h"
#include "game/garage/PanelSelectTank.h"
#include "game/shop/PanelBuyMonth.h"

#include <climits>
#include <string>
#include <vector>

using eng::PlayerPrefs;

namespace {

// The month card's saved keys and the server date, loaded as the game's start loads them.
class MonthCardTest : public GameStateFixture {
protected:
    // Writes a card as a past session would have left it. The first-reward flag follows from the
    // claim count, so the two keys agree; days is the index saved last, which matters when no
    // server date is known.
    void Store(bool owned, int claims, int day, int year, int days = 1) {
        PlayerPrefs::SetInt("beBuyMonthGift", owned ? 1 : 0);
        PlayerPrefs::SetInt("CurGetMonthGiftNum", claims);
        PlayerPrefs::SetInt("InitBuyMonthDay", day);
        PlayerPrefs::SetInt("InitBuyMonthYear", year);
        PlayerPrefs::SetInt("beHasGetFristReward", claims > 0 ? 1 : 0);
        PlayerPrefs::SetInt("CurGetMonthDays", days);
    }
    // The date must be in place before the read, which works out the index from it at once.
    void Load(const std::string& serverDate) {
        tarvic->dataTime = serverDate;
        PanelBuyMonth::SetReadData();
    }
};

} // namespace

TEST_F(MonthCardTest, TheDayIndexFollowsTheServerDateAndEndsTheCardAfterThirtyDays) {
    // wantOpen is the opposite of hasGetMonthGift, which is true when nothing can be claimed.
    struct Case {
        const char* name;
        int boughtDay, boughtYear, claims;
        const char* server;
        bool wantOwned;
        int wantDays;
        bool wantOpen;
    };
    // The index is the days since purchase plus 1. Day 360 of 2025 to 5 January 2026 is 5 + 5 + 1
    // = 11, and one more after a leap year. Day 100 of 2026 is 10 April, so 9 May is index 30 and
    // 10 May is 31, which ends the card. With no claim made yet the index stays at 1 whatever the
    // date.
    const std::vector<Case> cases = {
        {"across a year end", 360, 2025, 1, "2026-01-05", true, 11, true},
        {"across a leap year end", 360, 2024, 1, "2025-01-05", true, 12, true},
        {"claimed today", 100, 2026, 1, "2026-04-10", true, 1, false},
        {"last day", 100, 2026, 5, "2026-05-09", true, 30, true},
        {"day 31", 100, 2026, 30, "2026-05-10", false, 0, false},
        {"a date before the purchase", 100, 2026, 1, "2026-04-09", false, 0, false},
        {"two years on", 1, 2024, 1, "2026-01-01", false, 0, false},
        {"first claim open on any date", 100, 2026, 0, "2027-09-01", true, 1, true},
        {"first claim open without a date", 100, 2026, 0, "0", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(true, c.claims, c.boughtDay, c.boughtYear);
        Load(c.server);
        EXPECT_EQ(PanelBuyMonth::beBuyMonthGift, c.wantOwned);
        EXPECT_EQ(PanelBuyMonth::CurGetMonthDays, c.wantDays);
        EXPECT_EQ(PanelBuyMonth::hasGetMonthGift, !c.wantOpen);
        // An ended card is also written back as not owned, so the next start does not bring it
        // back.
        EXPECT_EQ(PlayerPrefs::GetInt("beBuyMonthGift"), c.wantOwned ? 1 : 0);
        if (!c.wantOwned) {
            // The claim data is cleared with the card, so a later purchase starts with its first
            // claim open.
            EXPECT_EQ(PanelBuyMonth::CurGetMonthGiftNum, 0);
            EXPECT_FALSE(PanelBuyMonth::beHasGetFristReward);
        }
    }
}

// The server date is "" before any reply and "0" after one without a date; a text that is no date counts as
// no date too, for the load inside the central state's load and for a purchase.
TEST_F(MonthCardTest, AServerDateThatIsMissingOrDoesNotParseMeansNoDateKnown) {
    // The device's date is day 73 of 2026. An index taken from it would be 14 for a card bought on
    // day 60, which differs from the saved 3.
    eng::Clock::SetFake(eng::DateTime(2026, 3, 14, 10, 0, 0));
    // The fourth text has the shape of a date but month 13 and day 45; the last is too long for an
    // ordinary integer.
    for (const char* server : {"", "0", "not a date", "2026-13-45", "99999999999999999999"}) {
        SCOPED_TRACE(server);
        // The purchase at the end of each pass overwrites these keys, so they are stored again.
        // Claims and index are both 3, which means that day 3 is already claimed.
        Store(true, 3, 60, 2026, 3);
        tarvic->dataTime = server;
        // Goes through the load of the whole game state, so the card's part of it is tested as
        // well.
        data->SetLoadData();
        EXPECT_TRUE(PanelBuyMonth::beBuyMonthGift);
        EXPECT_EQ(PanelBuyMonth::CurGetMonthDays, 3) << "no claim opens and the card does not end";
        EXPECT_TRUE(PanelBuyMonth::hasGetMonthGift);

        PanelBuyMonth::BuyBack();
        EXPECT_EQ(PanelBuyMonth::InitBuyMonthDay, 73) << "the device's date";
        EXPECT_EQ(PanelBuyMonth::InitBuyMonthYear, 2026);
    }
    // Day 100 differs from the device's day 73, so the stored day shows which date was used.
    tarvic->dataTime = "2026-04-10";
    PanelBuyMonth::BuyBack();
    EXPECT_EQ(PanelBuyMonth::InitBuyMonthDay, 100) << "the server's date wins when known";
    EXPECT_EQ(PlayerPrefs::GetInt("InitBuyMonthDay"), 100);
    // The purchase is saved to the store at once and does not wait for a later save.
    EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
}

TEST_F(MonthCardTest, ClaimsPayOncePerDayIndexAndTheFirstClaimPaysItsBonus) {
    tarvic->dataTime = "2026-04-10";
    // The editor's purchase completes at once.
    analytics.chargeLogs.clear();
    PanelBuyMonth* panel = w.Create("PanelMonthGift")->AddComponent<PanelBuyMonth>();
    panel->BtnBuy();
    ASSERT_TRUE(PanelBuyMonth::beBuyMonthGift);
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, 100);
    EXPECT_FALSE(PanelBuyMonth::hasGetMonthGift);
    // The count includes today while the claim is open: 31 less the index, here 30. After a claim
    // today no longer counts, so it drops to 29.
    EXPECT_EQ(PanelBuyMonth::TipText(), "还可领取30天");

    // Both balances start from 0, so the amounts below are the payments themselves.
    data->saveCoin = data->saveDiamond = 0;
    panel->BtnGet();
    EXPECT_EQ(data->saveDiamond, 5);
    // The first claim pays 5 diamonds and 6000 coins. A later one pays 5 diamonds and 1000 coins,
    // so the bonus is 5000 coins.
    EXPECT_EQ(data->saveCoin, 6000);
    EXPECT_EQ(PanelBuyMonth::CurGetMonthGiftNum, 1);
    panel->BtnGet();
    EXPECT_EQ(data->saveCoin, 6000) << "once per day index";
    EXPECT_EQ(PanelBuyMonth::TipText(), "还可领取29天");

    // Restarted on day index 4: days 2 and 3 are lost, day 4 pays the daily claim.
    Load("2026-04-13");
    EXPECT_EQ(PanelBuyMonth::CurGetMonthDays, 4);
    EXPECT_EQ(PanelBuyMonth::TipText(), "还可领取27天");
    panel->BtnGet();
    // Only two claims were made, yet the count is 4, because a claim stores the day index. That
    // closes the missed days for good.
    EXPECT_EQ(PanelBuyMonth::CurGetMonthGiftNum, 4);
    EXPECT_EQ(data->saveDiamond, 10);
    EXPECT_EQ(data->saveCoin, 7000);
    EXPECT_EQ(PlayerPrefs::GetInt("CurGetMonthGiftNum"), 4);
    // The new balance is in the store together with the claim count, so a restart cannot show one
    // without the other.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 7000);
}

TEST_F(MonthCardTest, TheFirstClaimAfterARestartBeforeAnyServerReplyIsPaid) {
    Store(true, 0, 100, 2026);
    PlayerPrefs::SetInt("beHasGetFristReward", 0);
    // No date is known yet, but a first claim does not depend on one and stays open.
    Load("");
    EXPECT_FALSE(PanelBuyMonth::hasGetMonthGift);
    PanelBuyMonth* panel = w.Create("PanelMonthGift")->AddComponent<PanelBuyMonth>();
    panel->BtnGet();
    EXPECT_EQ(data->saveCoin, 6000);
    EXPECT_EQ(data->saveDiamond, 5);
    EXPECT_EQ(PanelBuyMonth::CurGetMonthGiftNum, 1);
    // The second tap pays nothing, even though there is no date to tell one day from another.
    panel->BtnGet();
    EXPECT_EQ(data->saveCoin, 6000);
    // Loading again without a date keeps it claimed.
    Load("0");
    EXPECT_TRUE(PanelBuyMonth::hasGetMonthGift);
}

namespace {

using MonthCardPanelTest = GarageFixture;

} // namespace

// The suite's fixture is another name for GarageFixture, as these tests need no set-up of their
// own. Here the purchase waits for an answer from the store.
TEST_F(MonthCardPanelTest, ThePanelSellsTheCardThenShowsItsClaim) {
    PanelBuyMonth::OpenPanel(false);
    w.Step();
    PanelBuyMonth* panel = PanelBuyMonth::self;
    ASSERT_TRUE(PanelBuyMonth::bePanelActive()) << w.log().Dump();
    EXPECT_TRUE(panel->buyMonthTF->activeSelf());
    EXPECT_FALSE(panel->rewardMonthTF->activeSelf());
    w.Step(30);
    // The information view replaces the buy view, and its back button brings the buy view back.
    Tap(panel, "Frame/BuyView/BtnShowInfo");
    EXPECT_TRUE(panel->monthInfoTF->activeSelf());
    EXPECT_FALSE(panel->buyMonthTF->activeSelf());
    Tap(panel, "Frame/InfoView/BtnBack3");
    EXPECT_TRUE(panel->buyMonthTF->activeSelf());

    Tap(panel, "Frame/BuyView/YG/BtnBuy");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 100);
    // A failed payment leaves the card unsold and the buy view open, so the next tap can try
    // again.
    Answer("fail");
    EXPECT_FALSE(PanelBuyMonth::beBuyMonthGift);
    EXPECT_TRUE(panel->buyMonthTF->activeSelf());

    // Cleared after the failure, so the single record below belongs to the successful purchase.
    analytics.chargeLogs.clear();
    Tap(panel, "Frame/BuyView/YG/BtnBuy");
    Answer("success");
    ASSERT_TRUE(PanelBuyMonth::beBuyMonthGift);
    EXPECT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_TRUE(panel->rewardMonthTF->activeSelf());
    EXPECT_EQ(panel->tipWord->text, "还可领取30天");
    EXPECT_TRUE(panel->fristRewardTF->activeSelf());
    EXPECT_TRUE(panel->btnGet->activeSelf());
    EXPECT_FALSE(panel->btnHasGet->activeSelf());

    // The balance is not reset here, so the claim is checked as a difference.
    const int coins = data->saveCoin;
    Tap(panel, "Frame/RewardView/BtnGet");
    EXPECT_EQ(data->saveCoin, coins + 6000);
    EXPECT_FALSE(panel->btnGet->activeSelf());
    EXPECT_TRUE(panel->btnHasGet->activeSelf());
    EXPECT_TRUE(panel->fristRewardTF->activeSelf()) << "the first claim's mark stays for its day";
    EXPECT_EQ(panel->tipWord->text, "还可领取29天");

    // On day index 30 with the claim open the count is hidden and the claim offered.
    PanelBuyMonth::CurGetMonthDays = 30;
    PanelBuyMonth::hasGetMonthGift = false;
    panel->ShowDetials();
    EXPECT_FALSE(panel->tipWord->gameObject().activeSelf());
    EXPECT_TRUE(panel->btnGet->activeSelf());
}

// A damaged store's day index of a card whose first claim is open: the claim line would count 31 less the
// smallest int. It is read as the card's first day, with an error.
TEST_F(MonthCardPanelTest, ADamagedDayCountIsReadWithinTheCardAndLogged) {
    PlayerPrefs::SetInt("beBuyMonthGift", 1);
    // With no claim made the index does not move with the date, so the saved value itself has to
    // be put right.
    PlayerPrefs::SetInt("CurGetMonthGiftNum", 0);
    PlayerPrefs::SetInt("InitBuyMonthDay", 70);
    PlayerPrefs::SetInt("InitBuyMonthYear", 2026);
    PlayerPrefs::SetInt("CurGetMonthDays", INT_MIN);
    data->SetLoadData();
    EXPECT_EQ(PanelBuyMonth::CurGetMonthDays, 1);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error, "Saved count \"CurGetMonthDays\" is -2147483648, outside 1..30"), 1);
    PanelBuyMonth::OpenPanel(false);
    w.Step();
    ASSERT_TRUE(PanelBuyMonth::bePanelActive()) << w.log().Dump();
    // Index 1 with the claim open gives 31 - 1 = 30 days.
    EXPECT_EQ(PanelBuyMonth::self->tipWord->text, "还可领取30天");
    EXPECT_TRUE(PanelBuyMonth::self->btnGet->activeSelf());
}

TEST_F(MonthCardPanelTest, TheGaragesMonthButtonShowsOnlyWhereOfferedAndOpensTheCard) {
    // The garage shows the button according to this static flag, so it is set before the screen
    // opens.
    PanelBuyMonth::BeShowBuyMonthGift = true;
    OpenTankScreen();
    ASSERT_TRUE(Shown(PanelSelectTank::self, "BtnMonth"));
    Tap(PanelSelectTank::self, "BtnMonth");
    EXPECT_TRUE(PanelBuyMonth::bePanelActive());
    // The card was opened from the garage and not as part of the login sequence.
    EXPECT_FALSE(PanelBuyMonth::self->beInLoginClose);
    // Static, so it is put back for the tests that follow.
    PanelBuyMonth::BeShowBuyMonthGift = false;
}
