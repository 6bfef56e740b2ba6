/*
 * Drives the licence, account cancellation and page calls against a simulated Java side, then the
 * network probe that checks two addresses in turn. A call that expects an answer leaves a receiver
 * object in the scene, so the tests script the reply, make the call, step frames to let the answer
 * arrive, and count the receivers left behind. The probe tests work the same way: fake ping times
 * and budgets are set first, then the probe is started and its reports are collected.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/Ping.h"
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "game/sdk/LCommonAPI.h"
#include "game/sdk/LSDKInterface_StringCallback.h"
#include "game/sdk/SarnPing.h"
#include "game/sdk/SdkSettings.h"
#include "game/sdk/UserJumpAPI.h"

#include <optional>

using eng::GameCenterPeer;

namespace {

class SdkCommonTest : public SdkFixture {
protected:
    // Every answer the cancellation gives, and how many frames it took.
    std::vector<bool> Cancel(int frames = 2) {
        // The callback writes into this local vector, so an answer counts only if it arrives
        // within `frames`. Collecting a list instead of one flag lets a test tell no answer, one
        // answer and a repeated answer apart.
        std::vector<bool> got;
        LCommonAPI::AccountCancellation([&got](bool ok) { got.push_back(ok); });
        w.Step(frames);
        return got;
    }
    // Receiver names start with the tag and this fixed part, then vary, so they are counted by
    // prefix. Zero means each receiver for the tag is gone or marked for destruction.
    int Receivers(const std::string& tag) { return CountObjects(tag + "_Result_Callback_"); }
};

class SarnPingTest : public SdkFixture {
protected:
    SarnPingTest() {
        UseAndroid();
        ping = w.Create("Probe")->AddComponent<SarnPing>();
    }
    std::vector<std::string> Run(int frames = 10) {
        std::vector<std::string> got;
        ping->StartPing([&got](const std::string& r) { got.push_back(r); });
        w.Step(frames);
        return got;
    }
    SarnPing* ping = nullptr;
};

} // namespace

TEST_F(SdkCommonTest, TheEditorShowsAPlaceholderLicenceAndRefusesCancellation) {
    UseEditor();
    EXPECT_EQ(LCommonAPI::GetGameLicense(), "备案号-PC测试");
    std::vector<bool> got;
    LCommonAPI::AccountCancellation([&](bool ok) { got.push_back(ok); });
    EXPECT_EQ(got, std::vector<bool>{false}) << "answered before the call returns";
    w.Step();
    EXPECT_EQ(Receivers("AccountCancellation"), 0);
    // Nothing can be observed for these two in the editor; the test only needs them to return
    // normally.
    LCommonAPI::ShowPersionInfo("");
    LCommonAPI::ShowSDKInfo();
}

TEST_F(SdkCommonTest, CancellationSucceedsOnlyForStatusOne) {
    UseAndroid();
    auto peer = GameCenterPeer::Current();
    struct Case {
        const char* reply;
        bool want;
    };
    // The status may be a number or a text, but it must read as 1. A reply that lacks it, is empty
    // or is not JSON still gives one answer, a refusal, so the caller is not left waiting.
    for (const Case& c : std::vector<Case>{{R"({"status":1})", true},
                                           {R"({"status":"1","msg":"ok"})", true},
                                           {R"({"status":0})", false},
                                           {R"({"msg":"no status"})", false},
                                           {"", false},
                                           {"cancelled", false}}) {
        SCOPED_TRACE(c.reply);
        // The settings are read, changed in one field and written back whole, which keeps the
        // other scripted answers as they were.
        auto settings = peer->settings();
        settings.accountLogoutReply = c.reply;
        peer->SetSettings(settings);
        EXPECT_EQ(Cancel(), std::vector<bool>{c.want});
        EXPECT_EQ(Receivers("AccountCancellation"), 0);
    }
    const auto calls = peer->calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "AccountLogout");
    // The call log has grown over all the cases, so the last entry belongs to the final one. Java
    // is given the receiver's name and the method to answer on; only the start of the name is
    // compared because the rest varies.
    EXPECT_EQ(calls.back().args.at(0).As<std::string>()->rfind("AccountCancellation_Result_Callback_", 0), 0u);
    EXPECT_EQ(calls.back().args.at(1), eng::JavaValue("OnResult"));
}

TEST_F(SdkCommonTest, AnUnansweredCancellationWaits) {
    UseAndroid();
    auto peer = GameCenterPeer::Current();
    auto settings = peer->settings();
    settings.answerAccountLogout = false;
    peer->SetSettings(settings);
    // Thirty frames pass without an answer: there is no timeout within them, and the receiver
    // stays alive for a late reply.
    EXPECT_TRUE(Cancel(30).empty());
    EXPECT_EQ(Receivers("AccountCancellation"), 1);
}

TEST_F(SdkCommonTest, WithoutTheJavaClassEverythingFallsBackAndBindsLater) {
    UseAndroidWithoutDevice();
    // With zero frames stepped, the refusal has to come from inside the call itself.
    EXPECT_EQ(Cancel(0), std::vector<bool>{false});
    EXPECT_EQ(LCommonAPI::GetGameLicense(), "");
    int closed = 0;
    LCommonAPI::OpenBeianWebPage([&] { ++closed; });
    LCommonAPI::ShowSDKInfo();
    UserJumpAPI::jumpUserprivacyPage();
    w.Step(3);
    // Unlike the cancellation, a page that could not be opened does not run its callback, so a
    // caller can't rely on it as a completion signal here.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Receivers("AccountCancellation") + Receivers("OpenWebPage"), 0);

    // The class is looked for again at the next use.
    eng::RegisterSimulatedDevice();
    EXPECT_EQ(LCommonAPI::GetGameLicense(), "新广出审[2017]0000号");
}

TEST_F(SdkCommonTest, TheFilingPageReportsItsClosing) {
    UseAndroid();
    auto peer = GameCenterPeer::Current();
    auto settings = peer->settings();
    // Pages now stay open until ClosePages, which gives the test a moment to inspect the page and
    // see that the callback has not run yet.
    settings.closePagesAtOnce = false;
    peer->SetSettings(settings);

    int closed = 0;
    LCommonAPI::OpenBeianWebPage([&] { ++closed; });
    w.Step(3);
    const auto pages = peer->openPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].url, SdkSettings::beianUrl());
    EXPECT_EQ(pages[0].url, "https://beian.miit.gov.cn/");
    EXPECT_EQ(pages[0].methodName, "OnResult");
    EXPECT_EQ(closed, 0);

    peer->ClosePages();
    w.Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Receivers("OpenWebPage"), 0);
}

TEST_F(SdkCommonTest, PagesAndLicenceGoToTheGameCentre) {
    UseAndroid();
    EXPECT_EQ(LCommonAPI::GetGameLicense(), "新广出审[2017]0000号");
    LCommonAPI::ShowPersionInfo("");
    LCommonAPI::ShowSDKInfo();
    UserJumpAPI::jumpUserprivacyPage();
    UserJumpAPI::jumpUserServerPage();
    std::vector<std::string> methods;
    for (const auto& call : GameCenterPeer::Current()->calls())
        methods.push_back(call.method);
    // Comparing the whole list checks the order and also that each call reached Java exactly once.
    EXPECT_EQ(methods, (std::vector<std::string>{"getGameRecordPermit", "ShowPersionInfo", "ShowSDKInfo",
                                                 "jumpUserprivacyPage", "jumpUserServerPage"}));
    // Entry 1 is ShowPersionInfo: the empty text is still passed as an argument, not left out.
    EXPECT_EQ(GameCenterPeer::Current()->calls()[1].args, std::vector<eng::JavaValue>{""});
}

TEST_F(SdkCommonTest, AgreementPagesDoNothingInTheEditorOrWhenTheCallFails) {
    UseAndroid();
    // The simulated classes stay registered, so an empty call list shows that the platform check
    // stopped the call, not a missing class.
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    UserJumpAPI::jumpUserServerPage();
    EXPECT_TRUE(GameCenterPeer::Current()->calls().empty());

    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::JavaPeerRegistry::Define(GameCenterPeer::kClassName); // a class without the page methods
    // There is no expectation after these calls; the test passes if the failed method lookups do
    // not escape as exceptions.
    UserJumpAPI::jumpUserprivacyPage();
    UserJumpAPI::jumpUserServerPage();
}

TEST_F(SarnPingTest, BothTargetsAnsweringReportsAnEmptyText) {
    eng::Ping::SetFakeTime(SdkSettings::dnsProbeAddress(), 40);
    eng::Ping::SetFakeTime(SdkSettings::sdkProbeAddress(), 60);
    EXPECT_EQ(Run(), std::vector<std::string>{""});
    EXPECT_TRUE(ping->IsFinish);
    // Both budgets start at 3 and read -1 once their target has answered. The ping object is also
    // released by then.
    EXPECT_EQ(ping->DNSTime, -1.f);
    EXPECT_EQ(ping->ZQIPTime, -1.f);
    EXPECT_FALSE(ping->PingObj);
}

TEST_F(SarnPingTest, AFailedFirstTargetNeverProbesTheSecond) {
    // Only the second address has a scripted time, so the first one fails. The second address then
    // never shows up in the log and its budget is still the full 3.
    eng::Ping::SetFakeTime(SdkSettings::sdkProbeAddress(), 60);
    EXPECT_EQ(Run(), std::vector<std::string>{"70001-2"});
    EXPECT_FALSE(w.log().Contains(SdkSettings::sdkProbeAddress()));
    EXPECT_EQ(ping->ZQIPTime, 3.f);
}

TEST_F(SarnPingTest, EachTargetHasItsOwnBudget) {
    struct Case {
        float dnsBudget, sdkBudget;
        bool sdkAnswers;
        std::string want;
    };
    // The number names the target, 70001 for the first and 70002 for the second. The suffix is 1
    // when the budget of 0.01 runs out before the scripted answer, and 2 when the target has no
    // scripted answer at all.
    for (const Case& c :
         {Case{0.01f, 3.f, true, "70001-1"}, Case{3.f, 0.01f, true, "70002-1"}, Case{3.f, 3.f, false, "70002-2"}}) {
        SCOPED_TRACE(c.want);
        // Fake times outlive a round, and the last case needs the second address to have none, so
        // they are cleared each time. A new probe is made as well, because the previous one has
        // already finished.
        eng::Ping::ClearFakes();
        eng::Ping::SetFakeTime(SdkSettings::dnsProbeAddress(), 40);
        if (c.sdkAnswers) eng::Ping::SetFakeTime(SdkSettings::sdkProbeAddress(), 60);
        ping = w.Create("Probe")->AddComponent<SarnPing>();
        ping->DNSTime = c.dnsBudget;
        ping->ZQIPTime = c.sdkBudget;
        EXPECT_EQ(Run(), std::vector<std::string>{c.want});
    }
}

TEST_F(SarnPingTest, NothingRunsBeforeTheStartOrAfterTheResult) {
    eng::Ping::SetFakeTime(SdkSettings::dnsProbeAddress(), 40);
    w.Step(5);
    // Idle frames must not eat into the budget before StartPing.
    EXPECT_EQ(ping->DNSTime, 3.f);
    EXPECT_FALSE(ping->PingObj);
    // The extra frames would reveal a second report after the failure.
    const auto got = Run(30);
    EXPECT_EQ(got, std::vector<std::string>{"70002-2"});
}

namespace {
struct Permit : IResult {
    std::string number = "none";
    // A parsed object without the key would store an empty text, so "none" still being there means
    // no number was ever stored.
    void Parse(const nlohmann::ordered_json& dict) override { number = dict.value("number", ""); }
};
} // namespace

TEST_F(SdkCommonTest, TypedReceiversTurnTheAnswerIntoARecord) {
    UseEditor();
    std::vector<std::string> got;
    auto* a = LSDKInterface_StringCallback::createCallback<Permit>(
        "Permit", std::function<void(Permit&)>([&](Permit& p) { got.push_back(p.number); }));
    // OnResult is called directly, playing the part of the Java side. The second receiver gets an
    // array instead of an object and still runs its callback, with the record at its defaults.
    a->OnResult(R"({"number":"42"})");
    auto* b = LSDKInterface_StringCallback::createCallback<Permit>(
        "Permit", std::function<void(Permit&)>([&](Permit& p) { got.push_back(p.number); }));
    b->OnResult("[]");
    EXPECT_EQ(got, (std::vector<std::string>{"42", "none"}));
    w.Step();
    EXPECT_EQ(Receivers("Permit"), 0);
}
