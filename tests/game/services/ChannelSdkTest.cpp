/*
 * Checks that a build channel gets its own SDK wrapper, or none, and that the wrapper talks to its
 * own Java class only. Boot sets the channel on InitSet and then adds ChannelSdk, which creates
 * the matching wrapper; other tests call ChannelSdk::AddWrapper directly to have several at once.
 * The simulated peer records the calls per Java class, and login answers travel back as messages
 * to a named object. Platform, registered peers and the wrappers' static self pointers are shared
 * state, so each case runs in a world of its own and sets the platform before it adds wrappers.
 */
#include "game/services/ChannelSdk.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/peers/ChannelSdkPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "game/core/InitSet.h"
#include "game/services/AnZhi.h"
#include "game/services/BaiduInit.h"
#include "game/services/OppoInit.h"
#include "game/services/Payment.h"
#include "game/services/SanLiuLing.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using eng::ChannelSdkPeer;
using eng::JavaValue;
using eng::LogLevel;

namespace {

// The order must match that of Wrappers(), because Case::wrapper indexes both.
const char* const kClasses[] = {ChannelSdkPeer::kOppoClass, ChannelSdkPeer::k360Class, ChannelSdkPeer::kAnZhiClass,
                                ChannelSdkPeer::kBaiduClass};

// Which wrapper selves are set, in the order OPPO, 360, Anzhi, Baidu.
std::vector<bool> Wrappers() {
    return {OppoInit::self != nullptr, SanLiuLing::self != nullptr, AnZhi::self != nullptr, BaiduInit::self != nullptr};
}

// Stands in for the server bridge, which takes the channel logins.
class LoginProbe : public eng::Behaviour {
public:
    // Kept in order of arrival, so a test can compare the sequence as well as the content.
    std::vector<std::string> logins;
    void LoginQHSuccess() { logins.push_back("360"); }
    void LoginAZSuccess() { logins.push_back("anzhi"); }
    // A message names its method as text, so both handlers have to be registered under the names
    // the logins are answered with.
    static void Register(eng::TypeBuilder<LoginProbe>& t) {
        t.method("LoginQHSuccess", &LoginProbe::LoginQHSuccess).method("LoginAZSuccess", &LoginProbe::LoginAZSuccess);
    }
};

// A boot of one build: the build switches, then the holder of the channel SDK.
void Boot(BuildChannnel channel) {
    // The channel has to be set before the holder is added, because the holder picks its wrapper
    // by it.
    eng::GameObject::Create("InitSet")->AddComponent<InitSet>()->buildChannel = channel;
    eng::GameObject::Create("ChannelSdk")->AddComponent<ChannelSdk>();
}

} // namespace

// Each build channel on the phone: which wrapper it gets, what that wrapper's start-up and further call send to
// its SDK, and that no other channel's SDK hears anything.
TEST(ChannelSdkTest, EachBuildStartsOnlyItsOwnChannelsSdk) {
    struct Case {
        BuildChannnel channel;
        int wrapper; // index in kClasses, -1 for none
        const char* debugLine;
        const char* initMethod;
        std::vector<JavaValue> initArgs; // after the activity
        std::function<void()> further;
        const char* furtherMethod;
        std::vector<JavaValue> furtherArgs; // an activity is written as null here and checked apart
    };
    // The first four rows have a wrapper. In the others the texts are null and the further call is
    // empty; the loop leaves those rows before it would use any of them.
    const std::vector<Case> cases = {
        {BuildChannnel::OPPO广告,
         0,
         "OppoInit Initialize",
         "InitAd",
         {},
         [] { OppoInit::self->InterstitialAd(); },
         "InterstitialAd",
         {nullptr}},
        {BuildChannnel::QH_360,
         1,
         "360 Initialize",
         "init",
         {},
         [] { SanLiuLing::self->SetLandScape(); },
         "isLandScapeLogin",
         {true}},
        {BuildChannnel::安智, 2, "anzhi Initialize", "init", {}, [] { AnZhi::self->Login(); }, "login", {}},
        {BuildChannnel::百度,
         3,
         "Baiduint Initialize",
         "init",
         {true},
         [] { BaiduInit::self->Pause(); },
         "gamePause",
         {}},
        {BuildChannnel::通用, -1, nullptr, nullptr, {}, {}, nullptr, {}},
        {BuildChannnel::悠悠村, -1, nullptr, nullptr, {}, {}, nullptr, {}},
        {BuildChannnel::咪咕, -1, nullptr, nullptr, {}, {}, nullptr, {}},
        {BuildChannnel::V_4399, -1, nullptr, nullptr, {}, {}, nullptr, {}},
        {BuildChannnel::VIVO广告, -1, nullptr, nullptr, {}, {}, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        TestWorld w;
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::RegisterSimulatedDevice();
        auto peer = ChannelSdkPeer::Current();
        Boot(c.channel);
        // Gives the wrapper a frame to start up, so its initialising call has been made before the
        // counts are taken.
        w.Step();
        const JavaValue activity = eng::JavaBridge::CurrentActivity();

        // For the 360 build, with index 1, this gives false, true, false, false; for a build
        // without a wrapper all four stay false.
        std::vector<bool> want(4, false);
        if (c.wrapper >= 0) want[c.wrapper] = true;
        EXPECT_EQ(Wrappers(), want);
        for (int k = 0; k < 4; ++k) {
            // With a wrapper index of -1 nothing is left out, so all four classes must have stayed
            // silent.
            if (k != c.wrapper) {
                EXPECT_TRUE(peer->calls(kClasses[k]).empty()) << kClasses[k];
            }
        }
        EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << w.log().Dump();
        // Must come before kClasses is indexed and further is called, since calling an empty
        // std::function throws.
        if (c.wrapper < 0) continue;

        const char* cls = kClasses[c.wrapper];
        EXPECT_EQ(w.log().Count(LogLevel::Debug, c.debugLine), 1);
        std::vector<eng::JavaCall> calls = peer->calls(cls);
        ASSERT_EQ(calls.size(), 1u);
        // The activity is put in front of the table's own arguments: Baidu expects the activity
        // and true, the other three the activity alone.
        std::vector<JavaValue> initArgs{activity};
        initArgs.insert(initArgs.end(), c.initArgs.begin(), c.initArgs.end());
        EXPECT_EQ(calls[0].method, c.initMethod);
        EXPECT_EQ(calls[0].args, initArgs);

        c.further();
        // The vector is a copy taken before the further call, so it has to be fetched again to
        // show the second entry.
        calls = peer->calls(cls);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1].method, c.furtherMethod);
        std::vector<JavaValue> furtherArgs = c.furtherArgs;
        // The table is built before any world exists and cannot hold the activity, so null marks
        // its place. For OPPO the single null becomes the activity, while the true of 360 stays as
        // it is.
        for (JavaValue& v : furtherArgs)
            if (v.isNull()) v = activity;
        EXPECT_EQ(calls[1].args, furtherArgs);
    }
}

// Off the phone the build's wrapper is there for the callers' tests, but neither it nor its call reach Java.
TEST(ChannelSdkTest, OffThePhoneTheWrapperExistsAndCallsNothing) {
    TestWorld w;
    // The device is registered as on a phone and the platform is switched back before a wrapper is
    // made. The Java classes therefore exist, and silence can only come from the platform.
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    auto peer = ChannelSdkPeer::Current();
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    for (BuildChannnel channel :
         {BuildChannnel::OPPO广告, BuildChannnel::QH_360, BuildChannnel::安智, BuildChannnel::百度}) {
        eng::GameObject* go = w.Create("holder");
        // Boot would give one wrapper for its one build channel; adding them directly puts all
        // four in the same world.
        EXPECT_TRUE(ChannelSdk::AddWrapper(*go, channel));
    }
    EXPECT_EQ(Wrappers(), std::vector<bool>(4, true));
    EXPECT_FALSE(SanLiuLing::self->mJavaClass);
    OppoInit::self->InterstitialAd();
    SanLiuLing::self->SetLandScape();
    AnZhi::self->Login();
    BaiduInit::self->Pause();
    // The wrappers get frames in which to start up, so the missing initialising calls and debug
    // lines mean they chose not to make them.
    w.Step(2);
    for (const char* cls : kClasses)
        EXPECT_TRUE(peer->calls(cls).empty()) << cls;
    EXPECT_FALSE(w.log().Contains("Initialize"));
}

// A phone whose channel lacks its SDK: the wrapper is made, its calls do nothing.
TEST(ChannelSdkTest, OnAPhoneWithoutTheChannelsSdkTheCallsDoNothing) {
    TestWorld w;
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    // Takes away only this channel's class, after the device has registered it and before the
    // wrapper looks for it.
    eng::JavaPeerRegistry::Unregister(ChannelSdkPeer::kBaiduClass);
    Boot(BuildChannnel::百度);
    ASSERT_NE(BaiduInit::self, nullptr);
    EXPECT_FALSE(BaiduInit::self->mJavaClass);
    // Calling through the empty mJavaClass has to return without an error in the log.
    BaiduInit::self->Pause();
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << w.log().Dump();
}

TEST(ChannelSdkTest, ChannelLoginsAnswerTheConfiguredObject) {
    // Registered by name ahead of the worlds, so that messages can find the probe's methods.
    eng::TypeRegistry::Register<LoginProbe>("LoginProbe");
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        TestWorld w;
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::RegisterSimulatedDevice();
        auto peer = ChannelSdkPeer::Current();
        // The default receiver is checked first, because the next line replaces it.
        EXPECT_EQ(peer->settings().loginObject, "TarvicManager");
        // The name must equal that of the object created below, or the answers would not find the
        // probe. The flag decides whether the logins succeed.
        peer->SetSettings({"Bridge", succeeds});
        LoginProbe* probe = w.Create("Bridge")->AddComponent<LoginProbe>();
        eng::GameObject* holder = w.Create("holder");
        ChannelSdk::AddWrapper(*holder, BuildChannnel::QH_360);
        ChannelSdk::AddWrapper(*holder, BuildChannnel::安智);
        // For 360, setting the orientation is what sets off the login; Anzhi has a call of its own
        // for it.
        SanLiuLing::self->SetLandScape();
        AnZhi::self->Login();
        // The answers are given time to arrive as messages before the probe is read.
        w.Step(2);
        // A failed login sends neither of these messages, so the list stays empty; successes
        // arrive in the order of the calls.
        EXPECT_EQ(probe->logins, succeeds ? (std::vector<std::string>{"360", "anzhi"}) : std::vector<std::string>{});
    }
}

// The shipped boot scene: a general build has the holder and no channel SDK, and a reload keeps one holder and
// one payment object.
TEST(ChannelSdkTest, TheBootSceneKeepsOneHolderAcrossLoads) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("Boot"));
    w.Step();
    ChannelSdk* holder = ChannelSdk::self;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(Wrappers(), std::vector<bool>(4, false));
    ASSERT_TRUE(w.LoadScene("Boot"));
    w.Step();
    // The holder from the first load survives, and the copy brought in by the second load is the
    // one that gives way.
    EXPECT_EQ(ChannelSdk::self, holder);
    int holders = 0;
    int payments = 0;
    for (eng::GameObject* go : eng::Engine::Current()->AllObjects()) {
        // Objects waiting to be destroyed are still listed, so without this a duplicate on its way
        // out would be counted.
        if (go->destroyPending()) continue;
        if (go->GetComponent<ChannelSdk>()) ++holders;
        if (go->GetComponent<Payment>()) ++payments;
    }
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 0) << w.log().Dump();
}
