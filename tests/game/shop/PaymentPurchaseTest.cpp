#include "tests/game/core/GameStateFixture.h"

#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/time/Clock.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PaymentData.h"

#include <climits>
#include <string>
#include <vector>

using eng::LogLevel;
using eng::PaymentTarvicPeer;
using eng::PlayerPrefs;

namespace {

// The game state with a catalogue of two priced pay points: 7 at 30 yuan and 13 at 6 yuan. Purchases count
// their successes and failures.
class PaymentPurchaseTest : public GameStateFixture {
protected:
    PaymentPurchaseTest() {
        catalogue = w.Create("PaymentData")->AddComponent<PaymentData>();
        w.Step();
        PaymentData::self = catalogue;
        catalogue->DicData[7] = PaymentItem{7, 30.f, 11, 1, 0, "role"};
        catalogue->DicData[13] = PaymentItem{13, 6.f, 1, 60, 0, "diamonds"};
    }
    ~PaymentPurchaseTest() override { PaymentData::self = nullptr; }

    // The phone build: the payment object wakes again, on Android against the simulated device.
    void UsePhone(const std::string& result, int frames = 0) {
        eng::Object::DestroyImmediate(&payment->gameObject());
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::RegisterSimulatedDevice();
        store = PaymentTarvicPeer::Current();
        ASSERT_TRUE(store);
        Answer(result, frames);
        payment = w.Create("Payment")->AddComponent<Payment>();
        ASSERT_EQ(Payment::self, payment);
    }
    // What the store answers from now on, after `frames` frames or `seconds` of real time.
    void Answer(const std::string& result, int frames = 0, float seconds = 0.f) {
        PaymentTarvicPeer::Settings s = store->settings();
        s.payResult = result;
        s.payDelayFrames = frames;
        s.payDelaySeconds = seconds;
        store->SetSettings(s);
    }
    void Buy(int point) {
        Payment::SetBuy(
            point, [this] { ++succeeded; }, [this] { ++failed; });
    }
    void SetTotals(int lastDay, int day, int all) {
        data->saveLastPayDayOfYear = lastDay;
        data->saveDayPayRmbNum = day;
        data->saveAllPayRmbNum = all;
    }
    void ExpectTotals(int lastDay, int day, int all) {
        EXPECT_EQ(data->saveLastPayDayOfYear, lastDay);
        EXPECT_EQ(data->saveDayPayRmbNum, day);
        EXPECT_EQ(data->saveAllPayRmbNum, all);
        EXPECT_EQ(PlayerPrefs::GetInt("saveLastPayDayOfYear"), lastDay);
        EXPECT_EQ(PlayerPrefs::GetInt("DayPayRmbNum"), day);
        EXPECT_EQ(PlayerPrefs::GetInt("AllPayRmbNum"), all);
    }

    // The fixture's day: 14 March 2026.
    static constexpr int kToday = 73;
    PaymentData* catalogue = nullptr;
    std::shared_ptr<PaymentTarvicPeer> store;
    int succeeded = 0;
    int failed = 0;
};

} // namespace

TEST_F(PaymentPurchaseTest, OffThePhoneAPurchaseCompletesAtOnceAndIsCounted) {
    SetTotals(kToday, 4, 50);
    Buy(7);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(payment->isPaying);
    ExpectTotals(kToday, 34, 80);

    // Without an object the entry still completes: nothing waits for an answer off the phone.
    eng::Object::DestroyImmediate(&payment->gameObject());
    Payment::SetBuy(13, [this] { ++succeeded; });
    EXPECT_EQ(succeeded, 2);
    ExpectTotals(kToday, 40, 86);
}

TEST_F(PaymentPurchaseTest, OnThePhoneTheChannelsAnswerDecidesWhichActionRuns) {
    struct Case {
        std::string answer;
        int wantSucceeded, wantFailed, wantAll;
    };
    const std::vector<Case> cases = {
        {"success", 1, 0, 30},
        {"fail", 0, 1, 0},
        {"cancel", 0, 1, 0},
        // An answer the game does not know is no sale.
        {"refunded", 0, 1, 0},
    };
    UsePhone(PaymentTarvicPeer::kHold);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        succeeded = failed = 0;
        SetTotals(kToday, 0, 0);
        w.log().Clear();
        Buy(7);
        EXPECT_TRUE(payment->isPaying);
        w.Step(3);
        EXPECT_TRUE(payment->isPaying) << "nothing ends the purchase before the channel answers";
        EXPECT_EQ(succeeded + failed, 0);

        ASSERT_TRUE(store->Answer(c.answer));
        w.Step();
        EXPECT_FALSE(payment->isPaying);
        EXPECT_EQ(succeeded, c.wantSucceeded);
        EXPECT_EQ(failed, c.wantFailed);
        EXPECT_EQ(data->saveAllPayRmbNum, c.wantAll);
        EXPECT_EQ(w.log().Count(LogLevel::Warning, "refunded"), c.answer == "refunded" ? 1 : 0);
    }
    // The charge named the pay point and where the answer goes.
    const std::vector<eng::JavaCall> pays = store->CallsTo("pay");
    ASSERT_EQ(pays.size(), cases.size());
    EXPECT_EQ(pays[0].args, (std::vector<eng::JavaValue>{eng::JavaBridge::CurrentActivity(), 7, "Payment",
                                                         Payment::kPayResultMethod}));
}

TEST_F(PaymentPurchaseTest, WithoutAFailureActionAFailedPurchaseOnlyEndsThePurchase) {
    UsePhone("cancel");
    Payment::SetBuy(13, [this] { ++succeeded; });
    ASSERT_TRUE(w.RunUntil([&] { return !payment->isPaying; }, 10));
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(data->saveAllPayRmbNum, 0);
}

TEST_F(PaymentPurchaseTest, ASecondRequestWhilePayingIsIgnored) {
    UsePhone("success", 5);
    Buy(7);
    Buy(13);
    Buy(7);
    w.Step(4);
    EXPECT_TRUE(payment->isPaying);
    ASSERT_TRUE(w.RunUntil([&] { return !payment->isPaying; }, 3));
    w.Step(10);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    ASSERT_EQ(store->purchases().size(), 1u);
    EXPECT_EQ(store->purchases()[0].payPoint, 7);
    EXPECT_EQ(data->saveAllPayRmbNum, 30);

    // Once it has ended the next purchase goes through; here the store answers after half a second.
    Answer("fail", 0, 0.5f);
    Buy(13);
    w.RunFor(0.4f);
    EXPECT_TRUE(payment->isPaying);
    ASSERT_TRUE(w.RunUntil([&] { return !payment->isPaying; }, 12));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(store->purchases().size(), 2u);
}

TEST_F(PaymentPurchaseTest, ASuccessActionMayStartTheNextPurchase) {
    UsePhone("success");
    Payment::SetBuy(7, [this] {
        ++succeeded;
        Buy(13);
    });
    ASSERT_TRUE(w.RunUntil([&] { return succeeded == 2; }, 10));
    EXPECT_FALSE(payment->isPaying);
    EXPECT_EQ(data->saveAllPayRmbNum, 36);
}

TEST_F(PaymentPurchaseTest, PayTotalsStartAgainOnANewDayAndNeverWrap) {
    eng::Clock::SetFake(eng::DateTime(2026, 3, 14, 23, 59, 0));
    SetTotals(kToday - 1, 500, 1000);
    Buy(7);
    ExpectTotals(kToday, 30, 1030);
    Buy(13);
    ExpectTotals(kToday, 36, 1036);

    eng::Clock::Advance(120.0);
    Buy(13);
    ExpectTotals(kToday + 1, 6, 1042);

    SetTotals(kToday + 1, INT_MAX - 10, INT_MAX - 1);
    Buy(7);
    ExpectTotals(kToday + 1, INT_MAX, INT_MAX);
}

TEST_F(PaymentPurchaseTest, APayPointOutsideTheCatalogueCompletesAtNoPrice) {
    catalogue->DicData[21] = PaymentItem{21, -5.f, 0, 0, 0, "broken"};
    SetTotals(kToday, 10, 10);
    for (int point : {99, 21}) {
        SCOPED_TRACE(point);
        w.log().Clear();
        Buy(point);
        EXPECT_EQ(w.log().Count(LogLevel::Warning, "pay point " + std::to_string(point)), 1) << w.log().Dump();
        ExpectTotals(kToday, 10, 10);
    }
    EXPECT_EQ(succeeded, 2);

    // Without the catalogue every pay point counts 0.
    PaymentData::self = nullptr;
    Buy(7);
    EXPECT_EQ(succeeded, 3);
    EXPECT_EQ(data->saveAllPayRmbNum, 10);
}

TEST_F(PaymentPurchaseTest, APurchaseTheChannelCannotTakeFailsAtOnce) {
    // A phone build whose channel has no payment class.
    eng::Object::DestroyImmediate(&payment->gameObject());
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    eng::JavaPeerRegistry::Unregister(PaymentTarvicPeer::kClassName);
    payment = w.Create("Payment")->AddComponent<Payment>();
    w.log().Clear();
    Buy(7);
    EXPECT_FALSE(payment->isPaying);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "pay point 7"), 1) << w.log().Dump();

    // No payment object on the phone: nobody could take the answer.
    eng::Object::DestroyImmediate(&payment->gameObject());
    Buy(13);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "pay point 13 fails"), 1);
}

TEST_F(PaymentPurchaseTest, AnAnswerWithoutARunningPurchaseChangesNothing) {
    UsePhone("success");
    eng::JavaBridge::SendMessage("Payment", Payment::kPayResultMethod, "success");
    w.Step(2);
    EXPECT_EQ(data->saveAllPayRmbNum, 0);
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "no purchase runs"), 1);
}

// ExitGame saves, then reloads: a diamond count below zero is written as it is and read back clamped.
TEST_F(PaymentPurchaseTest, ExitGameSavesReloadsAndAsksTheChannelsDialogOnThePhone) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "editor");
        if (phone) UsePhone("success");
        // The month card is loaded again: its open-claim state is derived anew.
        PanelBuyMonth::hasGetMonthGift = false;
        data->saveDiamond = -3;
        data->saveCoin = 77;
        Payment::ExitGame();
        EXPECT_EQ(PlayerPrefs::GetInt("Diamond"), -3);
        EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 77);
        EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
        EXPECT_EQ(data->saveDiamond, 0);
        EXPECT_TRUE(PanelBuyMonth::hasGetMonthGift);
        if (phone) {
            const auto exits = store->CallsTo("exitGame");
            ASSERT_EQ(exits.size(), 1u);
            const eng::JavaValue activity = eng::JavaBridge::CurrentActivity();
            ASSERT_EQ(exits[0].args.size(), 1u);
            EXPECT_EQ(exits[0].args[0], activity);
        }
    }
    // The dialog decides; the game does not end by itself.
    EXPECT_FALSE(eng::Application::quitRequested());
}

// A reloaded boot scene brings a second payment object, which removes itself; an answer reaching it meanwhile
// still ends the running purchase.
TEST_F(PaymentPurchaseTest, AnAnswerReachingALeavingCopyEndsTheRunningPurchase) {
    UsePhone(PaymentTarvicPeer::kHold);
    Buy(7);
    Payment* copy = w.Create("Payment")->AddComponent<Payment>();
    EXPECT_EQ(Payment::self, payment);
    copy->OnPayResult("success");
    EXPECT_FALSE(payment->isPaying);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(data->saveAllPayRmbNum, 30);
    w.Step();
    EXPECT_EQ(Payment::self, payment);
    EXPECT_EQ(store->CallCount("init"), 1);
}
