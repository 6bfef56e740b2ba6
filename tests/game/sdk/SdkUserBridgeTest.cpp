/*
 * Checks the user services and the receivers of their answers on the Android and editor platforms.
 * A call goes through VelkorSDK to the platform's implementation: on Android many services log
 * that they are not implemented and give neutral answers, while the editor returns fixed values or
 * asks a test server found through TestHelper. Answers come back as text, straight to a callback
 * or through a component on a named game object, and are parsed into flags, codes or items. Tests
 * that use the SDK pick the platform first.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/peers/LocalePeer.h"
#include "engine/time/Clock.h"
#include "game/sdk/OnShareResult.h"
#include "game/sdk/OnStringResult.h"
#include "game/sdk/SarnAdResultCallback.h"
#include "game/sdk/TestHelper.h"
#include "game/sdk/ThirdUser.h"
#include "game/sdk/User.h"
#include "game/sdk/VelkorControl.h"
#include "game/sdk/VelkorSDK.h"
#include "game/sdk/VelkorSDK_StringCallback.h"

#include <optional>

using eng::LogLevel;

namespace {

// The editor's test server, as an editor tool would load it: it keeps each request and answers when told.
struct FakeServer {
    struct Request {
        std::string tag, plat;
        // Empty when the caller passed a null pointer, which keeps that apart from an empty list.
        std::optional<TestHelper::Datas> datas;
        TestHelper::Callback answer;
    };
    std::vector<Request> requests;

    // Registers what TestHelper looks for: an assembly, the type UServerTest, its static Instance
    // and its method getFromServer_. Instance hands out this object's address, so the server has
    // to stay alive and in place while requests can still come.
    void Load() {
        auto assembly = std::make_shared<TestHelper::Assembly>();
        assembly->fullName = "UTestHelper, Version=1.0.0.0";
        TestHelper::Type type;
        type.name = "UServerTest";
        type.staticProperties["Instance"] = [this] { return std::any(this); };
        type.methods["getFromServer_"] = [](std::any& self, const std::string& tag, const std::string& plat,
                                            const TestHelper::Datas* datas, TestHelper::Callback cb) {
            FakeServer* server = std::any_cast<FakeServer*>(self);
            // The data is copied and the answer is stored uncalled, so a test can answer later and
            // in an order of its choice.
            server->requests.push_back({tag, plat, datas ? std::optional(*datas) : std::nullopt, std::move(cb)});
        };
        assembly->types.push_back(std::move(type));
        TestHelper::LoadAssembly(assembly);
    }
};

class SdkUserBridgeTest : public SdkFixture {
protected:
    std::string NotImplemented(const std::string& method) { return method + "方法在平台(CN)没有实现"; }
};

// The four arguments of one ad result, compared as a whole. The float is compared exactly, which
// works here because 30.5 and 20 have exact binary values.
struct AdAnswer {
    bool ok;
    PushType type;
    AdPlayResultCode code;
    float cd;
    bool operator==(const AdAnswer&) const = default;
};

} // namespace

TEST_F(SdkUserBridgeTest, CountryAndLanguageComeFromTheDeviceLocale) {
    UseAndroid();
    EXPECT_EQ(VelkorSDK::getCountryCode(), "CN");
    EXPECT_EQ(VelkorSDK::getLanguage(), "zh");
    // The change shows at the next read, so the country is not kept from the first one.
    eng::LocalePeer::Current()->SetLocale("TW", "zh");
    EXPECT_EQ(VelkorSDK::getCountryCode(), "TW");
}

TEST_F(SdkUserBridgeTest, WithoutAnActivityTheLocaleIsEmpty) {
    UseAndroidWithoutDevice();
    EXPECT_EQ(VelkorSDK::getCountryCode(), "");
    EXPECT_EQ(VelkorSDK::getLanguage(), "");
}

TEST_F(SdkUserBridgeTest, AndroidUserServicesAnswerNeutrallyAfterTheNotImplementedLine) {
    UseAndroid();
    int callbacks = 0;
    VelkorSDK::uploadRankScore(10, [&](const std::string&) { ++callbacks; });
    VelkorSDK::user->getCDKey("abc");
    VelkorSDK::user->getCDKey("abc", [&](const auto&, const auto*) { ++callbacks; });
    VelkorSDK::sendGameRequest("hi", [&](int) { ++callbacks; });
    w.Step(3);
    // Even after three frames the three callbacks above stay uncalled; the requests are dropped,
    // not delayed.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(w.log().Count(LogLevel::Error, NotImplemented("uploadRankScore")), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, NotImplemented("getCDKey")), 2);

    EXPECT_EQ(VelkorSDK::user->getNickName(), "");
    EXPECT_EQ(VelkorSDK::user->getNeverReadMailNum(), 0);
    EXPECT_FALSE(VelkorSDK::isInstallFB());
    std::vector<std::string> mail;
    // Unlike the calls above, this one does answer, at once and with an empty text, so a waiting
    // caller is released.
    VelkorSDK::user->getMailList([&](const std::string& s) { mail.push_back(s); });
    EXPECT_EQ(mail, (std::vector<std::string>{""}));
    EXPECT_EQ(w.log().Count(LogLevel::Error, NotImplemented("getMailList")), 1);
    VelkorSDK::sendFBEvent("e", 2.0);
    VelkorSDK::sendCompleLevelEvent(3);
    // The second line comes from sendCompleLevelEvent, which ends in sendFBEvent.
    EXPECT_EQ(w.log().Count(LogLevel::Error, NotImplemented("sendFBEvent")), 2);
}

TEST_F(SdkUserBridgeTest, EveryServerParameterReadOnAndroidAsksForARemoteOneFirst) {
    UseAndroid();
    VelkorSDK::serverDynamicData["a"] = "3";
    EXPECT_EQ(VelkorSDK::GetServerParamI("a", 0), 3);
    // Each read asks again, so the line count grows by one per read, and the value 3 comes from
    // the local data because the remote side gives none.
    EXPECT_EQ(w.log().Count(LogLevel::Error, NotImplemented("getRemoteStringParam")), 1);
    EXPECT_EQ(VelkorSDK::GetServerParamI("a", 0), 3);
    EXPECT_EQ(w.log().Count(LogLevel::Error, NotImplemented("getRemoteStringParam")), 2);

    w.log().Clear();
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    // Reset follows the platform change so that the next read uses the editor's implementation,
    // which logs no such line.
    VelkorControl::Reset();
    EXPECT_EQ(VelkorSDK::GetServerParamI("a", 0), 3);
    EXPECT_FALSE(w.log().Contains("没有实现"));
}

TEST_F(SdkUserBridgeTest, EditorGivesItsFixedAnswers) {
    UseEditor();
    User& user = *VelkorSDK::user;
    EXPECT_EQ(user.getNickName(), "pc");
    EXPECT_EQ(user.getChannelId(), "9999999");
    EXPECT_EQ(user.getUid(), "123456789");
    EXPECT_EQ(user.getHelp(), "help_pc");
    EXPECT_EQ(user.getAbout(), "about_pc");
    EXPECT_EQ(user.getNeverReadMailNum(), 1);
    EXPECT_EQ(VelkorSDK::getCountryCode(), "CN");
    EXPECT_EQ(VelkorSDK::getLanguage(), "ZH");
    EXPECT_TRUE(VelkorSDK::isInstallFB());
    EXPECT_EQ(VelkorSDK::getRemoteDoubleParam("x", 2.5), 2.5);

    // No frame runs before the check: these callbacks are called inside the calls, in call order.
    std::vector<std::string> got;
    VelkorSDK::sendGameRequest("m", [&](int n) { got.push_back(std::to_string(n)); });
    VelkorSDK::ShareFacebook([&](bool ok) { got.push_back(ok ? "shared" : "not shared"); }, "img.png");
    VelkorSDK::uploadRankScore(3, [&](const std::string& s) { got.push_back("rank:" + s); });
    // The text tells the cases apart: no data would read "cdkey:none" and a list would add
    // "+items". The editor gives empty but present data and a null list, hence "cdkey:".
    user.getCDKey("code", [&](const std::optional<std::string>& data, const std::vector<GRewardItem>* items) {
        got.push_back("cdkey:" + data.value_or("none") + (items ? "+items" : ""));
    });
    EXPECT_EQ(got, (std::vector<std::string>{"1", "shared", "rank:", "cdkey:"}));
}

TEST_F(SdkUserBridgeTest, NicknameAnswersReadTheirStatus) {
    UseEditor();
    IUser& impl = VelkorControl::getUserImpl();
    std::vector<bool> got;
    impl.mUpdateNicknameCallback = [&](bool ok, const std::string&) { got.push_back(ok); };
    struct Case {
        const char* answer;
        std::vector<bool> want;
    };
    // want lists the calls, so {false} is a reported failure and {} is no call at all. Status 1 is
    // a success as text or as a number. An empty answer is also a success, a text that is not JSON
    // is a failure, and an array such as "[1]" calls nothing.
    for (const Case& c : std::vector<Case>{{R"({"status":"1"})", {true}},
                                           {R"({"status":1})", {true}},
                                           {R"({"status":2})", {false}},
                                           {R"({"status":"ok"})", {false}},
                                           {R"({"msg":"no status"})", {false}},
                                           {"", {true}},
                                           {"not json", {false}},
                                           {"[1]", {}}}) {
        SCOPED_TRACE(c.answer);
        got.clear();
        impl.updateUserInfoResultCallback(c.answer);
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(SdkUserBridgeTest, EditorNicknameGoesToTheTestServer) {
    UseEditor();
    FakeServer server;
    server.Load();
    std::vector<std::pair<bool, std::string>> got;
    // An empty phone is left out of the request data, so the first request carries the nickname
    // alone.
    VelkorSDK::user->updateUserInfo("小明", "",
                                    [&](bool ok, const std::string& reply) { got.emplace_back(ok, reply); });
    VelkorSDK::user->updateUserInfo("小红", "139", {});
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[0].tag, "updateUser");
    EXPECT_EQ(server.requests[0].plat, "CN");
    EXPECT_EQ(server.requests[0].datas, (TestHelper::Datas{{"nickname", "小明"}}));
    EXPECT_EQ(server.requests[1].datas, (TestHelper::Datas{{"nickname", "小红"}, {"phone", "139"}}));

    // The answer goes to the callback of the latest request.
    VelkorSDK::user->updateUserInfo("小明", "",
                                    [&](bool ok, const std::string& reply) { got.emplace_back(ok, reply); });
    // The first request's callback writes to the same list, so one entry proves it was not called.
    // The reply text is passed on unchanged.
    server.requests.back().answer(R"({"status":1})");
    EXPECT_EQ(got, (std::vector<std::pair<bool, std::string>>{{true, R"({"status":1})"}}));
}

TEST_F(SdkUserBridgeTest, TestHookRefusesWhenAPieceIsMissing) {
    UseEditor();
    EXPECT_FALSE(TestHelper::invoke("t", "CN", nullptr, {}));
    auto assembly = std::make_shared<TestHelper::Assembly>();
    assembly->fullName = "UTestHelper";
    assembly->types.push_back({"UServerTest", {}, {}});
    TestHelper::LoadAssembly(assembly);
    // A part of the full name is enough for the lookup, and the result is kept in map under the
    // name asked for.
    EXPECT_EQ(TestHelper::getAssembly("UTest"), assembly);
    EXPECT_EQ(TestHelper::map.count("UTest"), 1u);
    EXPECT_FALSE(TestHelper::invoke("t", "CN", nullptr, {})); // no Instance
    // The loaded assembly is shared, so changing it here changes what invoke finds; each step adds
    // one piece and the refusal moves on to the next one.
    assembly->types[0].staticProperties["Instance"] = [] { return std::any(); };
    EXPECT_FALSE(TestHelper::invoke("t", "CN", nullptr, {})); // Instance without a value
    // An int passes this check too, because the type is left to the method that receives the
    // value.
    assembly->types[0].staticProperties["Instance"] = [] { return std::any(1); };
    EXPECT_FALSE(TestHelper::invoke("t", "CN", nullptr, {})); // no getFromServer_
    bool called = false;
    assembly->types[0].methods["getFromServer_"] = [&](std::any&, auto&, auto&, auto*, auto) { called = true; };
    EXPECT_TRUE(TestHelper::invoke("t", "CN", nullptr, {}));
    EXPECT_TRUE(called);
}

TEST_F(SdkUserBridgeTest, RefusedMailDeletionAnswersAtOnceAndLeavesNoReceiver) {
    UseAndroid();
    std::vector<std::pair<bool, std::string>> got;
    // The refusal arrives before delMails returns, as false with an empty reply; the frame below
    // lets the removal of its receiver take effect.
    VelkorSDK::user->delMails("1,2", [&](bool ok, const std::string& reply) { got.emplace_back(ok, reply); });
    EXPECT_EQ(got, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
    w.Step();
    EXPECT_EQ(CountObjects("delMails_Result_Callback_"), 0);
}

TEST_F(SdkUserBridgeTest, EditorMailDeletionAnswersThroughItsReceiver) {
    UseEditor();
    FakeServer server;
    server.Load();
    std::vector<std::pair<bool, std::string>> got;
    auto record = [&](bool ok, const std::string& reply) { got.emplace_back(ok, reply); };
    VelkorSDK::user->delMails("7", record);
    eng::Clock::Advance(0.5);
    VelkorSDK::user->delMails("8", record);
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[0].tag, "delMails");
    EXPECT_EQ(server.requests[0].datas, (TestHelper::Datas{{"mailIds", "7"}}));
    EXPECT_TRUE(got.empty());

    // Answered in reverse order: each reply reaches the receiver made for its own request, unlike
    // nickname replies, which go to the latest callback. Status 2 is a failure, 1 a success, and
    // the reply text comes along.
    server.requests[1].answer(R"({"status":"2"})");
    server.requests[0].answer(R"({"status":1})");
    EXPECT_EQ(got,
              (std::vector<std::pair<bool, std::string>>{{false, R"({"status":"2"})"}, {true, R"({"status":1})"}}));
    w.Step();
    EXPECT_EQ(CountObjects("delMails_Result_Callback_"), 0);
}

TEST_F(SdkUserBridgeTest, ReceiversAreNamedByTagAndTickAndNeverShareAName) {
    UseEditor();
    const std::string prefix = "delMails_Result_Callback_";
    std::vector<std::string> got;
    OnStringResult* a =
        OnStringResult::createCallback("delMails", [&](const std::string& s) { got.push_back("a" + s); });
    EXPECT_EQ(a->gameObject().name(), prefix + std::to_string(eng::Clock::Ticks()));
    eng::Clock::Advance(1.0);
    OnStringResult* b =
        OnStringResult::createCallback("delMails", [&](const std::string& s) { got.push_back("b" + s); });
    EXPECT_EQ(b->gameObject().name(), prefix + std::to_string(eng::Clock::Ticks()));
    // In the same tick the next one moves on by a tick, so each answer still finds its own receiver.
    OnStringResult* c =
        OnStringResult::createCallback("delMails", [&](const std::string& s) { got.push_back("c" + s); });
    EXPECT_EQ(c->gameObject().name(), prefix + std::to_string(eng::Clock::Ticks() + 1));

    eng::JavaBridge::SendMessage(c->gameObject().name(), "OnResult", "3");
    eng::JavaBridge::SendMessage(b->gameObject().name(), "OnResult", "2");
    // The first answer uses the receiver up, so this second one is dropped even though it was sent
    // before the frame ran.
    eng::JavaBridge::SendMessage(b->gameObject().name(), "OnResult", "again");
    w.Step(2);
    EXPECT_EQ(got, (std::vector<std::string>{"c3", "b2"}));
    // One receiver is left: a, which got no answer.
    EXPECT_EQ(CountObjects(prefix), 1);
}

TEST_F(SdkUserBridgeTest, ReceiversOnTheSharedObjectRemoveOnlyThemselves) {
    UseEditor();
    int answers = 0;
    // With the tag SDKLinkUI the object outlives the answer and just the component is removed.
    auto* shared = VelkorSDK_StringCallback::createCallback("SDKLinkUI", [&](const std::string&) { ++answers; });
    // This variant stays after an answer, so it takes both texts; with the shared one that makes
    // three answers.
    auto* kept =
        VelkorSDK_StringCallback::createCallbackWithoutNoDestory("order", [&](const std::string&) { ++answers; });
    // Taken before the answer, since the component is gone after the frame while its object
    // remains.
    eng::GameObject* sharedObject = &shared->gameObject();
    shared->OnResult("x");
    kept->OnResult("1");
    kept->OnResult("2");
    w.Step();
    EXPECT_EQ(answers, 3);
    // Fatal if the object is gone, because the next check uses its pointer.
    ASSERT_EQ(CountObjects("SDKLinkUI_Result_Callback_"), 1);
    EXPECT_EQ(sharedObject->GetComponent<VelkorSDK_StringCallback>(), nullptr);
    EXPECT_EQ(CountObjects("order_Result_Callback_"), 1);
}

TEST_F(SdkUserBridgeTest, ShareAnswersAreOneForSuccess) {
    UseEditor();
    for (const auto& [answer, want] :
         std::vector<std::pair<std::string, bool>>{{"1", true}, {"0", false}, {"x", false}}) {
        SCOPED_TRACE(answer);
        auto* receiver = w.Create("ShareResult")->AddComponent<OnShareResult>();
        std::vector<bool> got;
        receiver->callback = [&](bool ok) { got.push_back(ok); };
        eng::JavaBridge::SendMessage("ShareResult", "OnResult", answer);
        w.Step(2);
        EXPECT_EQ(got, std::vector<bool>{want});
        EXPECT_EQ(CountObjects("ShareResult"), 0);
    }
}

TEST_F(SdkUserBridgeTest, AdResultMessagesBecomeResultCodes) {
    UseEditor();
    auto* receiver = w.Create("AdResults")->AddComponent<SarnAdResultCallback>();
    std::vector<AdAnswer> got;
    receiver->OnResultEvt = [&](bool ok, PushType type, AdPlayResultCode code, float cd) {
        got.push_back({ok, type, code, cd});
    };
    struct Case {
        const char* message;
        const char* data;
        std::optional<AdAnswer> want;
    };
    // The first number is the push type: 0 is AD, 1 Video and 3 VelkorWall. OnCD and
    // OnVelkorWallReward carry a second part for cd, so "1_30.5" gives Video and 30.5. A VIP skip
    // counts as ok, a plain skip does not. The last three are malformed and call nothing.
    const std::vector<Case> cases = {
        {"OnSuccess", "1", AdAnswer{true, PushType::Video, AdPlayResultCode::成功, 0}},
        {"OnVIPSkip", "0", AdAnswer{true, PushType::AD, AdPlayResultCode::VIP跳过, 0}},
        {"OnFail", "1", AdAnswer{false, PushType::Video, AdPlayResultCode::未知, 0}},
        {"OnSkip", "1", AdAnswer{false, PushType::Video, AdPlayResultCode::跳过, 0}},
        {"OnNoData", "0", AdAnswer{false, PushType::AD, AdPlayResultCode::无数据, 0}},
        {"OnPlaying", "1", AdAnswer{false, PushType::Video, AdPlayResultCode::其他广告播放中, 0}},
        {"OnLimit", "1", AdAnswer{false, PushType::Video, AdPlayResultCode::上限, 0}},
        {"OnCD", "1_30.5", AdAnswer{false, PushType::Video, AdPlayResultCode::CD, 30.5f}},
        {"OnVelkorWallReward", "3_20", AdAnswer{true, PushType::VelkorWall, AdPlayResultCode::成功, 20}},
        {"OnSuccess", "video", std::nullopt},
        {"OnCD", "1", std::nullopt},
        {"OnCD", "1_soon", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.data);
        got.clear();
        w.log().Clear();
        eng::JavaBridge::SendMessage("AdResults", c.message, c.data);
        w.Step();
        EXPECT_EQ(got, c.want ? std::vector<AdAnswer>{*c.want} : std::vector<AdAnswer>{});
        EXPECT_TRUE(w.log().Contains(c.message));
    }
    EXPECT_EQ(receiver->toString(), "[SarnAdResultCallback]");
}

TEST_F(SdkUserBridgeTest, ThirdPartyAccountsParseWithDefaults) {
    // The number 42 is read as text, icon fills avatar, missing keys become empty, and a score
    // that is no number becomes 0.
    const auto data = nlohmann::ordered_json::parse(R"({"id": 42, "name": "阿明", "icon": "a.png", "score": "x"})");
    std::optional<ThirdUser> user = ThirdUser::Parse(&data);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->ToString(), "id=42\nname=阿明\ngender=\nlocale=\nscore=0\navatar=a.png\n");
    const auto scored = nlohmann::ordered_json::parse(R"({"score": 17})");
    EXPECT_EQ(ThirdUser::Parse(&scored)->score, 17);
    EXPECT_FALSE(ThirdUser::Parse(nullptr));
}

TEST_F(SdkUserBridgeTest, GiftCodeAnswersBecomeItemsOrNothing) {
    UseEditor();
    IUser& impl = VelkorControl::getUserImpl();
    // Keeps the size, not the pointer, so nothing relies on the list after the callback has
    // returned.
    struct Got {
        std::optional<std::string> data;
        std::optional<size_t> items;
    };
    std::vector<Got> got;
    const SdkRewardAction record = [&](const std::optional<std::string>& data, const std::vector<GRewardItem>* items) {
        got.push_back({data, items ? std::optional(items->size()) : std::nullopt});
    };
    const std::string grant = R"({"status":1,"data":["1_101_5","2_3_1"]})";
    for (const std::string& answer : {std::string(), std::string("oops"), std::string(R"({"status":"0"})"),
                                      std::string(R"({"status":1,"data":"none"})"), grant}) {
        SCOPED_TRACE(answer);
        got.clear();
        impl.callCDKeyCallback(answer, record);
        ASSERT_EQ(got.size(), 1u);
        if (answer == grant) {
            // A grant passes on the whole answer text as its data; a refusal has neither data nor
            // items.
            EXPECT_EQ(got[0].data, grant);
            EXPECT_EQ(got[0].items, std::optional<size_t>(2));
        } else {
            EXPECT_FALSE(got[0].data);
            EXPECT_FALSE(got[0].items);
        }
    }
    EXPECT_EQ(w.log().Count(LogLevel::Error, "解析出来的数据 = "), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "getCDKeyWithCallback>>> status==0"), 1);
}
