/*
 * Runs the bridge on a simulated phone, where a GameCenterPeer stands behind the Java class, and
 * checks the traffic both ways. The peer records what the bridge calls; what it answers or pushes
 * goes back as a message to a named bridge method and takes effect on the next w.Step(). Plain
 * queries such as the user id return at once. Peer settings that the start-up calls depend on go
 * into the StartAndroid lambda, later changes go through peer().
 */
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaValue.h"
#include "engine/device/peers/GameCenterPeer.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/game/services/TarvicFixture.h"

#include <string>
#include <vector>

using eng::JavaValue;

namespace {

class TarvicManagerAndroidTest : public TarvicFixture {
protected:
    // The calls the peer received after the start-up ones, as method and arguments.
    struct Call {
        std::string method;
        std::vector<JavaValue> args;
        bool operator==(const Call&) const = default;
        // Lets a failed EXPECT_EQ print the calls readably instead of as raw bytes.
        friend std::ostream& operator<<(std::ostream& os, const Call& c) {
            os << c.method << "(";
            for (const JavaValue& a : c.args)
                os << a << " ";
            return os << ")";
        }
    };
    // Filters by method name, not by position, so a second initAPIT or getPacksListT made later in
    // a test would be left out too. Count those on peer() directly.
    std::vector<Call> CallsSinceStart() const {
        std::vector<Call> out;
        for (const eng::JavaCall& c : peer()->calls())
            if (c.method != "initAPIT" && c.method != "getPacksListT") out.push_back({c.method, c.args});
        return out;
    }
};

} // namespace

TEST_F(TarvicManagerAndroidTest, WakingStartsTheGameCentreAndStartingAsksForThePacksList) {
    StartAndroid([](eng::GameCenterPeer& p) { p.SetPacksListReply(""); });
    const std::vector<eng::JavaCall> calls = peer()->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "initAPIT");
    EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{eng::JavaBridge::CurrentActivity(), 269, ""}));
    EXPECT_EQ(calls[1].method, "getPacksListT");
    // The argument names the bridge method that the answer is sent to; the nickname, gift code and
    // rank requests pass one in the same way.
    EXPECT_EQ(calls[1].args, std::vector<JavaValue>{"getPacksListBack"});
    EXPECT_EQ(peer()->appId(), 269);
    EXPECT_TRUE(bridge->getCls());
}

TEST_F(TarvicManagerAndroidTest, TheShippedGameCentreAnswersWithWellFormedReplies) {
    StartAndroid();
    const eng::GameCenterPeer::Settings s = peer()->settings();
    EXPECT_FALSE(s.cdKeys.empty());
    EXPECT_TRUE(bridge->beGetDateTime);
    // A reply without a date leaves "0" here, so another value shows that the peer's own reply
    // brought one.
    EXPECT_NE(bridge->dataTime, "0");
    EXPECT_EQ(bridge->GetUserId(), s.uid);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TarvicManagerAndroidTest, UserIdAndNicknamesComeFromTheSdk) {
    StartAndroid([](eng::GameCenterPeer& p) {
        // This is a copy, so the edits reach the peer only through SetSettings.
        auto s = p.settings();
        s.uid = "777";
        s.nickName = "钢铁侠";
        p.SetSettings(s);
    });
    EXPECT_EQ(bridge->GetUserId(), "777");
    // Two different names: GetNickName builds one from the user id, so 777 gives 玩家_777, while
    // getNickName asks the SDK for its own.
    EXPECT_EQ(TarvicManager::GetNickName(), "玩家_777");
    EXPECT_EQ(bridge->getNickName(), "钢铁侠");
    EXPECT_TRUE(w.log().Contains("getNickNameT: 钢铁侠"));
}

TEST_F(TarvicManagerAndroidTest, ANicknameTheServerAcceptsIsKeptAndTheShownPanelIsTold) {
    StartAndroid();
    PanelSetNickName* panel = OpenNickNamePanel();
    bridge->updateNickName("雷霆");
    EXPECT_EQ(CallsSinceStart(), (std::vector<Call>{{"updateNickNameT", {"雷霆", "updateNameBack"}}}));
    EXPECT_TRUE(panel->nickNameBacks.empty()); // the answer comes next frame
    w.Step();
    EXPECT_EQ(panel->nickNameBacks, std::vector<bool>{true});
    // Once accepted, the name is saved as well and takes the place of the SDK's name in
    // getNickName.
    EXPECT_EQ(bridge->NickName, "雷霆");
    EXPECT_TRUE(bridge->beUpdateNickName);
    EXPECT_EQ(eng::PlayerPrefs::GetString("NickName"), "雷霆");
    EXPECT_EQ(bridge->getNickName(), "雷霆");
    EXPECT_TRUE(Toasts().empty());

    // The accepted name closed the panel; it is shown again for the next try.
    EXPECT_FALSE(PanelSetNickName::bePanelActive());
    panel->gameObject().SetActive(true);
    peer()->SetAcceptNickName(false);
    bridge->updateNickName("闪电");
    w.Step();
    EXPECT_EQ(panel->nickNameBacks, (std::vector<bool>{true, false}));
    // A refused try leaves the last accepted name: 闪电 was asked for, 雷霆 stays.
    EXPECT_EQ(bridge->NickName, "雷霆");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"修改昵称失败"});
}

TEST_F(TarvicManagerAndroidTest, AGiftCodeWorksOnceAndAWrongOneSaysSo) {
    // Of the two entries, 1_1_100 grants 100 diamonds and 2_5_1 grants nothing, yet the second
    // still causes the comma that ends the toast below.
    StartAndroid([](eng::GameCenterPeer& p) { p.AddCdKey("GIFT100", {"1_1_100", "2_5_1"}); });
    const int diamonds = data->saveDiamond;
    bridge->getCdKey("GIFT100");
    EXPECT_EQ(CallsSinceStart(), (std::vector<Call>{{"getCDKeyT", {"GIFT100", "getCdkeyBack"}}}));
    w.Step();
    EXPECT_EQ(data->saveDiamond, diamonds + 100);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"恭喜您获得钻石X100,"});

    // One used code and one unknown code, both answered in the same step, give the same tip twice.
    bridge->getCdKey("GIFT100");
    bridge->getCdKey("NOSUCHCODE");
    w.Step();
    EXPECT_EQ(data->saveDiamond, diamonds + 100);
    // Toasts() hands over what was shown since its last call, which is why the earlier success
    // text is not in this list.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"兑换码错误！", "兑换码错误！"}));
}

TEST_F(TarvicManagerAndroidTest, ServerPushesGrantItemsBuyDiscountsAndLogIn) {
    StartAndroid();
    // Keeps the purchase that the discount starts open, so the grants made before and after
    // payment can be told apart.
    HoldPurchases();
    const int diamonds = data->saveDiamond, coins = data->saveCoin;
    peer()->PushUserItems({"1_1_5", "2_9_9"});
    peer()->PushUserReward({"1_2_40"});
    peer()->PushDiscount(12, "1_1_30,1_2_60");
    peer()->PushLogin360();
    peer()->PushLoginAnZhi();
    w.Step();
    // Only the 5 diamonds and 40 coins of the direct grants are in yet; the discount's 30 and 60
    // wait for the purchase. Afterwards the gains are 5 + 30 = 35 and 40 + 60 = 100.
    EXPECT_EQ(data->saveDiamond, diamonds + 5);
    EXPECT_EQ(data->saveCoin, coins + 40);
    EXPECT_TRUE(data->beLogin360);
    EXPECT_TRUE(data->beLoginAniZhi);
    EXPECT_EQ(WaitingPayPoints(), std::vector<int>{12});
    CompletePurchase();
    EXPECT_EQ(data->saveDiamond, diamonds + 35);
    EXPECT_EQ(data->saveCoin, coins + 100);
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, 12);
}

TEST_F(TarvicManagerAndroidTest, BrokenPushesFromTheSdkAreRefusedAndNothingIsGranted) {
    StartAndroid();
    const int diamonds = data->saveDiamond;
    // Four kinds of fault: JSON that is cut off, a missing status, a chargeId sent as text, and a
    // data list with no text in it.
    peer()->Send("addUserItem", R"({"status":1,"data":["1_1_5")");
    peer()->Send("giveUserReward", R"({"data":["1_1_5"]})");
    peer()->Send("discount", R"({"chargeId":"12","data":"1_1_30"})");
    peer()->Send("getCdkeyBack", R"({"status":1,"data":[1]})");
    w.Step();
    EXPECT_EQ(data->saveDiamond, diamonds);
    EXPECT_FALSE(payment->isPaying);
    EXPECT_TRUE(analytics.chargeLogs.empty());
    EXPECT_EQ(Errors("refused"), 4);
    // Only the gift code reply shows a tip; the other three are refused in the log alone.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"兑换码错误！"});
}

TEST_F(TarvicManagerAndroidTest, MailCountAndActivityPageComeFromTheSdk) {
    StartAndroid([](eng::GameCenterPeer& p) {
        auto s = p.settings();
        s.neverReadMailNum = 3;
        p.SetSettings(s);
    });
    EXPECT_EQ(bridge->GetUnReadMailNum(), 3);
    peer()->SetNeverReadMailNum(5);
    w.Step();
    EXPECT_EQ(w.log().Count("dropped"), 0); // the news reached the bridge
    EXPECT_EQ(bridge->GetUnReadMailNum(), 5);

    EXPECT_TRUE(bridge->GetActivityPage());
    EXPECT_TRUE(Toasts().empty());
    peer()->SetActivityPage(false);
    EXPECT_FALSE(bridge->GetActivityPage());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"暂无活动，敬请期待！"});
}

TEST_F(TarvicManagerAndroidTest, PagesPlayerFiguresAndRankDataReachTheSdkInOrder) {
    StartAndroid();
    bridge->SetShowMail();
    bridge->ShowKeFu();
    bridge->getAcyivityUI();
    bridge->Get4399SignPage();
    bridge->showActivityPanel(3);
    bridge->setActivityUI(900, 6, 128, 12, "1_1_5");
    bridge->getAddRank("pk");
    bridge->setGameData(1000, 75, 420, 2, 30, 970);
    bridge->getCls().CallStatic("Controlprivacy");
    // setActivityUI spreads into five calls and setGameData into seven, uploadRankDataT first and
    // then the six figures in parameter order. The list is compared in order, so regrouping those
    // calls in the bridge fails here.
    EXPECT_EQ(CallsSinceStart(), (std::vector<Call>{
                                     {"getMailPage", {}},
                                     {"showKefu", {}},
                                     {"getAdPage", {}},
                                     {"getSignPage", {}},
                                     {"showInitAdByPositionT", {3}},
                                     {"setPlayerScore", {900}},
                                     {"setPlayerDayCharge", {6}},
                                     {"setPlayerTotalPrice", {128}},
                                     {"setPlayerLevel", {12}},
                                     {"setPlayerDropCount", {"1_1_5"}},
                                     {"getAddRankT", {"pk", "getRankBack"}},
                                     {"uploadRankDataT", {""}},
                                     {"setGameScore", {1000}},
                                     {"setGameTime", {75}},
                                     {"setGameDistance", {420}},
                                     {"setGameDeadRoadName", {2}},
                                     {"setGameOtherScore", {30}},
                                     {"setGameBaseScore", {970}},
                                     {"Controlprivacy", {}},
                                 }));
    w.Step(); // the rank answer is taken and ignored
    EXPECT_EQ(w.log().Count("dropped"), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TarvicManagerAndroidTest, WithoutTheJavaClassAndroidFallsBackLikeTheEditor) {
    StartAndroidWithoutDevice();
    EXPECT_FALSE(bridge->getCls());
    EXPECT_EQ(bridge->GetUserId(), "12345654645");
    EXPECT_EQ(bridge->GetUnReadMailNum(), -1);
    EXPECT_FALSE(bridge->GetActivityPage());
    PanelSetNickName* panel = OpenNickNamePanel();
    bridge->updateNickName("无网");
    // No w.Step() comes before this: with no class to ask, the failure is reported within the call
    // itself.
    EXPECT_EQ(panel->nickNameBacks, std::vector<bool>{false});
}
