/*
 * Drives the static calls of Payment and the VelkorSDK facade against a simulated Java payment
 * class, checking both the returned answers and the Java calls the peer recorded. The platform is
 * chosen before a Payment component is added, because waking decides from it whether the channel
 * and the facade start. A test keeps its own pointer to the peer, so after a switch to the editor
 * it can still prove that nothing more was sent. Store behaviour comes from a Settings value,
 * which the tests hand over again after changing it.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/device/peers/LogApiPeer.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "game/core/InitSet.h"
#include "game/sdk/VelkorSDK.h"
#include "game/services/OnSDKCallback.h"
#include "game/services/Payment.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

using eng::JavaValue;
using eng::LogLevel;
using eng::PaymentTarvicPeer;

namespace {

class PaymentChannelTest : public SdkFixture {
protected:
    // Android against the simulated device, its store set to `s`.
    std::shared_ptr<PaymentTarvicPeer> Phone(const PaymentTarvicPeer::Settings& s) {
        // The switch to Android has to leave a store registered, since the pointer fetched next is
        // used without a null check.
        UseAndroid();
        auto store = PaymentTarvicPeer::Current();
        store->SetSettings(s);
        return store;
    }
};

// Every answer as text, so one table holds them all.
std::string Text(bool b) {
    return b ? "true" : "false";
}

// A row is asked three times, and `ask` calls Payment anew each time, so the answer depends on the
// platform and the registered classes at that moment.
struct QueryCase {
    const char* name;
    std::function<std::string()> ask;
    std::string phone, editor, noClass;
};

// Phone answers from the store set up in the test below; the editor's internet follows beInter (set).
const std::vector<QueryCase>& QueryCases() {
    // The phone value differs from the editor value in every row, so an answer from the wrong side
    // fails: music is false on the phone and true in the editor. Internet is the one row where the
    // phone and the missing class agree, both false.
    static const std::vector<QueryCase> cases = {
        {"about", [] { return Payment::GetAbout(); }, "关于文本", "", ""},
        {"help", [] { return Payment::GetHelp(); }, "帮助文本", "", ""},
        {"music", [] { return Text(Payment::GetIsMusicOn()); }, "false", "true", "true"},
        {"more games", [] { return Text(Payment::GetIsMoreGame()); }, "true", "false", "false"},
        {"internet", [] { return Text(Payment::GetIsHavaInternet()); }, "false", "true", "false"},
        {"carrier", [] { return Payment::GetPcardType(); }, "CT", "NOSIM", "NOSIM"},
        {"bwc", [] { return Text(Payment::GetBWC()); }, "true", "false", "false"},
        {"is CT", [] { return Text(Payment::GetIsCT()); }, "true", "false", "false"},
    };
    return cases;
}

} // namespace

// Each query on the phone, off it, and on a phone whose channel lacks the payment class.
TEST_F(PaymentChannelTest, QueriesAnswerTheChannelOnThePhoneAndTheirFallbacksElsewhere) {
    PaymentTarvicPeer::Settings s;
    s.about = "关于文本";
    s.help = "帮助文本";
    s.musicOn = false;
    s.moreGame = true;
    s.internet = false;
    s.carrier = "CT";
    s.bwc = true;
    s.isCT = true;
    auto store = Phone(s);
    // The switch says true while the store says the internet is off, so the phone's false can only
    // have come from the store.
    auto* initSet = w.Create("InitSet")->AddComponent<InitSet>();
    initSet->beInter = true;

    for (const QueryCase& c : QueryCases())
        EXPECT_EQ(c.ask(), c.phone) << c.name << " on the phone";
    // The whole argument list is compared, so the activity must be the only argument. at(0) throws
    // when no call was recorded, which fails the test as well.
    EXPECT_EQ(store->CallsTo("IsHaveInternet").at(0).args, std::vector<JavaValue>{eng::JavaBridge::CurrentActivity()});
    EXPECT_EQ(store->CallsTo("getPcardType").at(0).args, std::vector<JavaValue>{eng::JavaBridge::CurrentActivity()});

    // Only the platform changes and the store stays registered, so the unchanged call count below
    // shows that Payment goes by the platform and not by whether the class exists.
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    const int callsBefore = static_cast<int>(store->calls().size());
    for (const QueryCase& c : QueryCases())
        EXPECT_EQ(c.ask(), c.editor) << c.name << " off the phone";
    // Turning the switch over after a true answer shows that it is read at each query and not
    // remembered.
    initSet->beInter = false;
    EXPECT_EQ(Payment::GetIsHavaInternet(), false) << "the editor follows the build switch";
    EXPECT_EQ(static_cast<int>(store->calls().size()), callsBefore) << "no query reaches Java off the phone";
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);

    // With beInter true again, the false expected for internet in the last column shows that the
    // phone does not fall back on the build switch.
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    initSet->beInter = true;
    eng::JavaPeerRegistry::Unregister(PaymentTarvicPeer::kClassName);
    w.log().Clear();
    for (const QueryCase& c : QueryCases())
        EXPECT_EQ(c.ask(), c.noClass) << c.name << " without the payment class";
    // A missing text is an error the page shows as empty; the rest fall back quietly.
    EXPECT_EQ(w.log().Count(LogLevel::Error, "getaboutstr"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "gethelpstr"), 1);
    // Two errors in total are the two counted above, so the other six queries logged none.
    EXPECT_EQ(w.log().Count(LogLevel::Error), 2) << w.log().Dump();
}

// NOSIM is itself a listed code, so the result alone cannot tell an unknown carrier from a missing
// card; the warning that names the code can.
TEST_F(PaymentChannelTest, ACarrierCodeOutsideTheListIsNoSim) {
    PaymentTarvicPeer::Settings s;
    auto store = Phone(s);
    for (const char* code : {"CM", "CU", "CT", "NOSIM"}) {
        s.carrier = code;
        store->SetSettings(s);
        EXPECT_EQ(Payment::GetPcardType(), code);
    }
    s.carrier = "46000";
    store->SetSettings(s);
    w.log().Clear();
    EXPECT_EQ(Payment::GetPcardType(), PaymentSDK::NOSIM);
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "46000"), 1);
}

TEST_F(PaymentChannelTest, CommandsReachTheChannelOnlyOnThePhone) {
    PaymentTarvicPeer::Settings s;
    // SetMoreGame asks the channel for its flag before opening the page, so with false the command
    // must not be sent even on the phone.
    s.moreGame = false;
    auto store = Phone(s);
    const JavaValue activity = eng::JavaBridge::CurrentActivity();
    Payment::SetMoreGame();
    EXPECT_EQ(store->CallCount("startMoreGame"), 0) << "no page when the channel has none";
    s.moreGame = true;
    store->SetSettings(s);
    Payment::SetMoreGame();
    Payment::InitOperator();
    Payment::SetMobileNet();
    // This first recorded call comes from the second SetMoreGame, as the first one sent nothing.
    EXPECT_EQ(store->CallsTo("startMoreGame").at(0).args, std::vector<JavaValue>{activity});
    EXPECT_EQ(store->CallsTo("initOperator").at(0).args, std::vector<JavaValue>{activity});
    // setMobileNet takes a true after the activity. The outer parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(store->CallsTo("setMobileNet").at(0).args, (std::vector<JavaValue>{activity, true}));

    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    Payment::SetMoreGame();
    Payment::InitOperator();
    Payment::SetMobileNet();
    Payment::ExitGame();
    // The counts stay at one from the phone part above. ExitGame was called only in the editor, so
    // its count must be zero.
    EXPECT_EQ(store->CallCount("startMoreGame"), 1);
    EXPECT_EQ(store->CallCount("initOperator"), 1);
    EXPECT_EQ(store->CallCount("setMobileNet"), 1);
    EXPECT_EQ(store->CallCount("exitGame"), 0);
}

TEST_F(PaymentChannelTest, OnThePhoneWakingSetsTheChannelUpThenStartsTheFacadeWithTheGamesCallback) {
    UseAndroid();
    auto store = PaymentTarvicPeer::Current();
    // Payment wakes inside AddComponent: the checks below pass without a frame step, so the
    // platform has to be set before this line.
    Payment* payment = w.Create("Payment")->AddComponent<Payment>();
    EXPECT_EQ(Payment::self, payment);
    ASSERT_NE(PaymentSDK::Instance(), nullptr);
    EXPECT_TRUE(store->started());
    EXPECT_EQ(store->CallsTo("init").at(0).args, std::vector<JavaValue>{eng::JavaBridge::CurrentActivity()});
    ASSERT_TRUE(std::dynamic_pointer_cast<OnSDKCallback>(VelkorSDK::mInf));
    EXPECT_TRUE(eng::GameCenterPeer::Current()->started());
    // The start line is logged at error level, and counting it counts the facade's starts.
    EXPECT_EQ(w.log().Count(LogLevel::Error, "Init VelkorSDK"), 1);

    // A second payment object (a reloaded boot scene) removes itself and starts nothing again.
    eng::GameObject* copy = w.Create("Payment");
    copy->AddComponent<Payment>();
    // The objects are counted after a frame, which leaves time for the copy's removal to take
    // effect.
    w.Step();
    EXPECT_EQ(Payment::self, payment);
    EXPECT_EQ(CountObjects("Payment"), 1);
    EXPECT_EQ(store->CallCount("init"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "Init VelkorSDK"), 1);

    // The channel goes with its object.
    eng::Object::DestroyImmediate(&payment->gameObject());
    EXPECT_EQ(Payment::self, nullptr);
    EXPECT_EQ(PaymentSDK::Instance(), nullptr);
}

TEST_F(PaymentChannelTest, OffThePhoneWakingStartsNeitherChannelNorFacade) {
    // Android is used only to get a store whose call list can be inspected; the platform is back
    // on the editor before Payment wakes.
    UseAndroid();
    auto store = PaymentTarvicPeer::Current();
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    w.Create("Payment")->AddComponent<Payment>();
    w.Step();
    EXPECT_NE(Payment::self, nullptr);
    EXPECT_EQ(PaymentSDK::Instance(), nullptr);
    EXPECT_TRUE(store->calls().empty());
    // mInf is static, so this also needs no callback to be left over from an earlier test.
    EXPECT_FALSE(VelkorSDK::mInf);
}

// The facade asks the game's callback for the levels of its records and for the user data.
TEST_F(PaymentChannelTest, TheFacadeGetsTheGamesAnswersFromTheCallback) {
    UseAndroid();
    w.Create("Payment")->AddComponent<Payment>();
    // None of the numbers passed is 0, so the zeros for distance and highest level below must come
    // from the callback, while 5 is passed through as the diamond count.
    VelkorSDK::SendConsumeLog(true, 5, 1, 11, 2);
    const auto records = eng::LogApiPeer::Current()->records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Field("setConsumeDistance"), JavaValue(0));
    EXPECT_EQ(records[0].Field("setConsumeMaxLevel"), JavaValue(0));
    EXPECT_EQ(records[0].Field("setConsumeDiamondNum"), JavaValue(5));

    SDKCallback& game = *VelkorSDK::mInf;
    EXPECT_EQ(game.GetUserData(), "0");
    EXPECT_EQ(game.GetMaxScore(), 0);
    EXPECT_EQ(game.GetGameLevel(true), 0);
    EXPECT_EQ(game.GetGameLevel(false), 0);
    // The notices are taken without a word.
    w.log().Clear();
    game.OnMailCountChanged(4);
    game.UseUIMode(2);
    game.OnGotServerData("{}", {});
    game.JumpPage("shop");
    game.ShowTips("tip");
    EXPECT_TRUE(w.log().lines().empty()) << w.log().Dump();
}

// The simulated store's configuration: the shipped file, and entries of the wrong kind skipped with an error.
TEST_F(PaymentChannelTest, TheSimulatedStoreReadsItsSettingsAndSkipsBadEntries) {
    const PaymentTarvicPeer::Settings shipped = PaymentTarvicPeer::LoadSettings();
    EXPECT_EQ(shipped.payResult, "success");
    EXPECT_GT(shipped.payDelayFrames, 0) << "a purchase takes a moment on the device";
    EXPECT_FALSE(shipped.about.empty());
    EXPECT_FALSE(shipped.help.empty());
    EXPECT_EQ(w.log().Count(LogLevel::Warning) + w.log().Count(LogLevel::Error), 0) << w.log().Dump();

    // Three entries are bad: a text for payDelayFrames, the key "x", which is no number, and the
    // number 3 where a result text belongs. The delay ends at 0, "x" and 9 are dropped, and 7 and
    // 12 survive, which gives the three errors counted below.
    const auto doc = nlohmann::json::parse(R"({"carrier": "CU", "payDelayFrames": "many", "isCT": true,
        "payResults": {"7": "cancel", "x": "fail", "9": 3, "12": "hold"}})");
    const PaymentTarvicPeer::Settings s = PaymentTarvicPeer::ParseSettings(doc);
    EXPECT_EQ(s.carrier, "CU");
    EXPECT_TRUE(s.isCT);
    EXPECT_EQ(s.payDelayFrames, 0);
    EXPECT_EQ(s.payResults, (std::map<int, std::string>{{7, "cancel"}, {12, "hold"}}));
    EXPECT_EQ(w.log().Count(LogLevel::Error), 3) << w.log().Dump();

    // A pay point's own result comes before the general one; a held charge waits for the test.
    UseAndroid();
    auto store = PaymentTarvicPeer::Current();
    store->SetSettings(s);
    auto* payment = w.Create("Payment")->AddComponent<Payment>();
    int succeeded = 0, failed = 0;
    // 7 has its own "cancel" and raises `failed`; 13 has no entry, takes the general result and
    // raises `succeeded`; 12 is held, calls neither, and leaves isPaying true with one pending
    // charge.
    for (int point : {7, 13, 12}) {
        Payment::SetBuy(
            point, [&] { ++succeeded; }, [&] { ++failed; });
        // The parsed delay is 0, so three frames are enough for an answer to arrive before the
        // next purchase.
        w.Step(3);
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(payment->isPaying);
    ASSERT_EQ(store->pending().size(), 1u);
    EXPECT_EQ(store->pending()[0].payPoint, 12);
}
