/*
 * Drives the timed gift panel under a fake clock and checks its countdown, its falling stock, its
 * purchase and its hold on the game. The start of the countdown and the stock are kept in
 * PlayerPrefs, so a test can close and reopen the panel, or write a value in between, and see what
 * the next opening makes of it. Time comes from two sources: Clock::Advance moves the countdown,
 * while w.RunFor lets the stock drop. Open steps the world once before it hands out the panel, so
 * texts are read after a step.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/PanelStoryDialog.h"
#include "game/shop/PanelDynamicGift.h"
#include "game/shop/PanelVip.h"
#include "tests/support/UiDriver.h"

#include <string>

using eng::Clock;
using eng::DateTime;
using eng::PlayerPrefs;

namespace {

// The shipped timed supreme-VIP offer under a fake clock: 1 June 2026, 12:00:00.250.
class TimedOfferTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // The 250 ms give the countdown a visible fraction: 250 / 10 = 25, so the hundredths read
        // 100 - 25 = 75.
        Clock::SetFake(DateTime(2026, 6, 1, 12, 0, 0, 250));
    }
    void TearDown() override {
        // The fake clock is global, so it is put back here or later tests would run in June 2026.
        Clock::UseSystem();
        GarageFixture::TearDown();
    }
    PanelDynamicGift* Open(bool pop = false) {
        PanelDynamicGift::OpenPanel(pop);
        w.Step();
        return PanelDynamicGift::self;
    }
    void Close() {
        // The panel is hidden, not destroyed, which lets the tests go on using the pointer from
        // their first Open after a reopening.
        if (PanelDynamicGift::self) PanelDynamicGift::self->gameObject().SetActive(false);
    }
    std::string TextOf(const std::string& child) const {
        eng::GameObject* g =
            eng::GameObject::Find("GameUI/UICanvas/" + PanelDynamicGift::self->gameObject().name() + "/" + child);
        const eng::Text* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

} // namespace

TEST_F(TimedOfferTest, TheCountdownTextPadsMinutesSecondsAndHundredths) {
    struct Case {
        int remain, centis;
        std::string want;
    };
    // Minutes are not carried into hours: 3600 s give 60'00. 599 s are 9 * 60 + 59, padded to
    // 09'59.
    for (const Case& c : {Case{1800, 0, "限时30'00''00"}, Case{599, 5, "限时09'59''05"}, Case{61, 99, "限时01'01''99"},
                          Case{0, 0, "限时00'00''00"}, Case{3600, 50, "限时60'00''50"}})
        EXPECT_EQ(PanelDynamicGift::LimitText(c.remain, c.centis), c.want);
}

TEST_F(TimedOfferTest, TheCountdownRunsFromItsSavedStartAndRestartsOnceOver) {
    w.log().Clear();
    PanelDynamicGift* offer = Open();
    ASSERT_TRUE(offer);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
    const int limit = offer->LimitMinute * 60;
    EXPECT_EQ(PlayerPrefs::GetString(PanelDynamicGift::kStartKey), "2026-06-01 12:00:00");
    EXPECT_EQ(TextOf("Frame/LimitTime"), PanelDynamicGift::LimitText(limit, 0));

    // 95 seconds on; the hundredths count down from the clock's millisecond.
    Clock::Advance(95.0);
    w.Step();
    EXPECT_EQ(offer->limitTM, 95);
    // The hundredths do not borrow a second: after 95 s the seconds part is limit - 95 and the
    // fraction is added beside it.
    EXPECT_EQ(TextOf("Frame/LimitTime"),
              PanelDynamicGift::LimitText(limit - 95, 100 - Clock::Now().Millisecond() / 10));

    // Closed and reopened within the limit, and after a restart of the game: the same start stands.
    Close();
    Clock::Advance(600.0);
    Open();
    EXPECT_EQ(PlayerPrefs::GetString(PanelDynamicGift::kStartKey), "2026-06-01 12:00:00");
    // 95 + 600 = 695 s since the saved start; a start taken anew at the reopening would give 0.
    // The limit has to be longer than 695 s for this step.
    EXPECT_EQ(offer->limitTM, 695);

    // Past the limit the text shows the full limit until the next opening starts again.
    Clock::Advance(static_cast<double>(limit));
    // By now 695 s plus the whole limit have passed, so the offer is over whatever its length.
    w.Step();
    EXPECT_EQ(TextOf("Frame/LimitTime"), PanelDynamicGift::LimitText(limit, 0));
    Close();
    Open();
    // The saved text holds whole seconds, so the clock's 250 ms play no part in the comparison.
    EXPECT_EQ(PlayerPrefs::GetString(PanelDynamicGift::kStartKey), Clock::Now().ToString());

    // A start that cannot be read back is logged and replaced.
    Close();
    PlayerPrefs::SetString(PanelDynamicGift::kStartKey, "yesterday");
    // Cleared here so that the single warning counted below belongs to this opening.
    w.log().Clear();
    Open();
    EXPECT_EQ(PlayerPrefs::GetString(PanelDynamicGift::kStartKey), Clock::Now().ToString());
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "yesterday"), 1);
}

TEST_F(TimedOfferTest, TheStockFallsNeverBelowOneAndRefillsWhenReopenedNearlyEmpty) {
    PlayerPrefs::SetInt(PanelDynamicGift::kStockKey, 5);
    PanelDynamicGift* offer = Open();
    ASSERT_TRUE(offer);
    EXPECT_EQ(TextOf("Frame/Stock"), "仅剩5个");
    // Quicker drops than the shipped ones keep the test short.
    offer->minDelayTM = offer->maxDelayTM = 0.5f;
    offer->delayLastTM = 0.5f;
    int last = 5;
    for (int i = 0; i < 12; ++i) {
        // 0.6 s outlasts one delay of 0.5 s, and from 5 down to 1 four drops are enough, so twelve
        // rounds leave plenty of room to reach the floor and stay there.
        w.RunFor(0.6f);
        EXPECT_LE(offer->lastBuyNums, last);
        EXPECT_GE(offer->lastBuyNums, 1);
        last = offer->lastBuyNums;
    }
    EXPECT_EQ(last, 1);
    EXPECT_EQ(TextOf("Frame/Stock"), "仅剩1个");
    EXPECT_EQ(PlayerPrefs::GetInt(PanelDynamicGift::kStockKey), 1);
    Close();
    Open();
    EXPECT_EQ(offer->lastBuyNums, 30);
    EXPECT_EQ(TextOf("Frame/Stock"), "仅剩30个");
    // Three left is not refilled.
    Close();
    // Written while the panel is closed, because the stock is taken from the preference on
    // opening.
    PlayerPrefs::SetInt(PanelDynamicGift::kStockKey, 3);
    Open();
    EXPECT_EQ(offer->lastBuyNums, 3);
}

TEST_F(TimedOfferTest, BuyingGrantsTheTierAndItsExtrasOnceWithOneCharge) {
    PanelDynamicGift* offer = Open();
    ASSERT_TRUE(offer);
    const size_t tiers = PanelVip::grants.size();
    const int coins = data->saveCoin, diamonds = data->saveDiamond;
    Tap(offer, "Frame/BtnVIP_YG");
    // A cancelled payment leaves the panel open, so the same button can be tapped again.
    Answer("cancel");
    EXPECT_EQ(data->saveCoin, coins);
    EXPECT_TRUE(PanelDynamicGift::bePanelActive());
    Tap(offer, "Frame/BtnVIP_YG");
    Answer("success");
    ASSERT_EQ(PanelVip::grants.size(), tiers + 1);
    // Tiers count from 0, so 2 is the one whose flag is saveVip3.
    EXPECT_EQ(PanelVip::grants.back(), 2);
    EXPECT_EQ(data->saveCoin, coins + 80000);
    EXPECT_EQ(data->saveDiamond, diamonds + 300 + 100) << "the tier's own 300 and the offer's 100";
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, 27);
    EXPECT_FALSE(PanelDynamicGift::bePanelActive());

    // A player who owns the tier sees no buy buttons, and a click does nothing.
    data->saveVip3 = true;
    Open();
    EXPECT_FALSE(Shown(offer, "Frame/BtnVIP_YG"));
    // The button is hidden and cannot be tapped, so its handler is called directly; no payment
    // request may be waiting afterwards.
    offer->BtnBuy();
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(TimedOfferTest, OpenedInTheWinItHoldsTheGameUntilClosed) {
    const int success = PanelGameSuccess::openCalls;
    PanelDynamicGift* offer = Open(true);
    ASSERT_TRUE(offer);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    // The counter runs on game time, which stands still meanwhile.
    const int stock = offer->lastBuyNums;
    // One second more than the longest delay, so a drop would be due if game time were moving.
    w.RunFor(offer->maxDelayTM + 1.f);
    EXPECT_EQ(offer->lastBuyNums, stock);
    UiDriver::PressBack(w);
    w.Step(2);
    EXPECT_FALSE(PanelDynamicGift::bePanelActive());
    EXPECT_TRUE(PanelGameSuccess::openCalls == success + 1 || PanelStoryDialog::bePanelActive())
        << "the win goes on to its closing story or the clear screen";
}
