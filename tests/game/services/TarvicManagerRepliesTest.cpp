/*
 * Feeds literal server replies to the bridge off the phone and checks their effect on the player's
 * holdings, the toasts, the log and the saved prefs. Replies passed straight to a bridge method
 * act at once; those sent through JavaBridge::SendMessage wait for w.Step(). Gift code, server
 * item, discount and nickname replies differ in how strictly they are read and in what the player
 * is told, so their case tables are not interchangeable. Log lines build up across the cases of a
 * test, so loops that count refusals clear the log first.
 */
#include "engine/core/GameObject.h"
#include "engine/device/JavaBridge.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/GamePrefs.h"
#include "game/services/CDKeyPanel.h"
#include "game/ui/PanelMainMenu.h"
#include "tests/game/services/TarvicFixture.h"

#include <string>
#include <vector>

namespace {

class TarvicManagerRepliesTest : public TarvicFixture {
protected:
    void SetUp() override { StartEditor(); }

    // What the player holds that server rewards can change.
    struct Holdings {
        // passChapter is not the number shown to the player: the entry 3_1_4 announces stage 4 and
        // leaves 2 here. It is -1 in a fresh fixture.
        int diamonds, coins, passChapter;
        bool operator==(const Holdings&) const = default;
    };
    Holdings Held() const { return {data->saveDiamond, data->saveCoin, data->savePassChapterI}; }
};

} // namespace

TEST_F(TarvicManagerRepliesTest, AGiftCodeGrantsItsCoinDiamondAndChapterEntriesAndNamesThemInOrder) {
    struct Case {
        const char* reply;
        const char* toast;
        Holdings gained;
    };
    const std::vector<Case> cases = {
        // The comma follows every granted entry that is not the last one, even when the rest is skipped.
        {R"({"status":1,"data":["1_1_100","2_5_1"]})", "恭喜您获得钻石X100,", {100, 0, 0}},
        {R"({"status":1,"data":["2_5_1","1_1_100"]})", "恭喜您获得钻石X100", {100, 0, 0}},
        {R"({"status":1,"data":["1_1_10","1_2_500","3_1_4"]})", "恭喜您获得钻石X10,金币X500,解锁到第4关", {10, 500, 2}},
        {R"({"status":1,"data":[]})", "恭喜您获得", {0, 0, 0}},
        // Some servers send the status as a text.
        {R"({"status":"1","data":["1_1_100"]})", "恭喜您获得钻石X100", {100, 0, 0}},
        // Elements that are not texts are left out, commas included.
        {R"({"status":1,"data":["1_1_100",7,"1_2_500",null]})", "恭喜您获得钻石X100,金币X500", {100, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Starting from zero makes the holdings after the reply equal to the gains in the table,
        // such as 10, 500 and 2 for the third case.
        data->saveDiamond = data->saveCoin = 0;
        data->savePassChapterI = 0;
        Toasts();
        bridge->getCdkeyBack(c.reply);
        EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(Held(), (Holdings{c.gained.diamonds, c.gained.coins, c.gained.passChapter}));
    }
    // The reply is kept in the log as an error line, whatever it says.
    EXPECT_EQ(Errors("getCdkeyBack: "), static_cast<int>(cases.size()));
}

TEST_F(TarvicManagerRepliesTest, AFailedOrMalformedGiftCodeReplyGrantsNothingAndSaysTheCodeIsWrong) {
    struct Case {
        const char* reply;
        bool malformed; // refused with a reason, beside the line that logs every reply
    };
    // Gift codes need a status of exactly 1, as a whole number or as text. A missing status, 0 or
    // 2 is a plain failure, while 1.0, "1.5" and "one" are malformed. So is a status of 1 whose
    // data is not a list, or is a list with elements but no text among them.
    for (const Case& c : std::vector<Case>{
             {R"({"status":0,"msg":"兑换码无效"})", false},
             {R"({"status":2,"data":["1_1_100"]})", false},
             {R"({"code":1,"data":["1_1_100"]})", false},
             {"", false},
             {R"({"status":"0","data":["1_1_100"]})", false},
             {R"({"status":"one","data":["1_1_100"]})", true},
             {R"({"status":"1.5","data":["1_1_100"]})", true},
             {R"({"status":1.0,"data":["1_1_100"]})", true},
             {R"({"status":1})", true},
             {R"({"status":1,"data":"1_1_100"})", true},
             {R"({"status":1,"data":[7,null]})", true},
             {R"({"status":1,"data":[)", true},
             {R"(["status",1])", true},
         }) {
        SCOPED_TRACE(c.reply);
        w.log().Clear();
        const Holdings before = Held();
        bridge->getCdkeyBack(c.reply);
        EXPECT_EQ(Toasts(), std::vector<std::string>{TarvicManager::kCdKeyFailTip});
        EXPECT_EQ(Held(), before);
        EXPECT_EQ(Errors("refused"), c.malformed ? 1 : 0);
    }
}

TEST_F(TarvicManagerRepliesTest, ServerItemsGrantOnlyTheirItemEntriesWithoutATip) {
    for (const char* method : {"addUserItem", "giveUserReward"}) {
        SCOPED_TRACE(method);
        data->saveDiamond = data->saveCoin = 0;
        data->savePassChapterI = 0;
        // As the SDK delivers it: a message to the bridge's object.
        eng::JavaBridge::SendMessage("TarvicManager", method,
                                     R"({"status":1,"data":["1_1_50","1_2_300","3_1_6","2_1_9"]})");
        w.Step();
        // Gives 50 diamonds and 300 coins. 3_1_6 unlocks nothing here, although a gift code with
        // 3_1_4 does, and 2_1_9 is skipped as well.
        EXPECT_EQ(Held(), (Holdings{50, 300, 0}));
        EXPECT_TRUE(Toasts().empty());
    }
}

TEST_F(TarvicManagerRepliesTest, ServerItemsSkipEntriesThatAreNotTextsWithAReasonAndGrantTheRest) {
    for (const char* method : {"addUserItem", "giveUserReward"}) {
        SCOPED_TRACE(method);
        data->saveDiamond = data->saveCoin = 0;
        data->savePassChapterI = 0;
        w.log().Clear();
        eng::JavaBridge::SendMessage("TarvicManager", method,
                                     R"({"status":"1","data":["1_1_50",7,{"id":"1_1_9"},"1_2_300",["1_1_5"],null]})");
        w.Step();
        EXPECT_EQ(Held(), (Holdings{50, 300, 0}));
        // Six elements: 1_1_50 and 1_2_300 are granted; the number, the object, the list and the
        // null leave a warning each. The dump shows the log if the count is off.
        EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "is not a text; skipped"), 4) << w.log().Dump();
        EXPECT_EQ(Errors("refused"), 0);
    }
}

TEST_F(TarvicManagerRepliesTest, MalformedOrFailedServerItemRepliesGrantNothing) {
    struct Case {
        const char* reply;
        bool malformed;
    };
    // Unlike a gift code, an item reply with no status is refused. A status of 0 or "0" is still
    // an ordinary failure that leaves no refusal. A list whose elements contain no text is refused
    // as a whole, so the nested 1_2_5 grants nothing.
    for (const Case& c : std::vector<Case>{
             {R"({"status":0,"data":["1_1_50"]})", false},
             {R"({"data":["1_1_50"]})", true},
             {R"({"status":"0","data":["1_1_50"]})", false},
             {R"({"status":"","data":["1_1_50"]})", true},
             {R"({"status":1,"data":{"1":"1_1_50"}})", true},
             {R"({"status":1,"data":[["1_2_5"]]})", true},
             {R"({"status":1,"data":["1_1_50")", true},
             {"", true},
             {"42", true},
         }) {
        SCOPED_TRACE(c.reply);
        w.log().Clear();
        const Holdings before = Held();
        bridge->addUserItem(c.reply);
        bridge->giveUserReward(c.reply);
        EXPECT_EQ(Held(), before);
        // Two, because the reply went through both methods.
        EXPECT_EQ(Errors("refused"), c.malformed ? 2 : 0);
    }
}

TEST_F(TarvicManagerRepliesTest, ADiscountBuysItsPayPointAndGrantsOnlyOnceThePurchaseCompletes) {
    HoldPurchases();
    // data is one text with entries parted by commas, not a list as in the other replies. 1_1_60
    // and 1_2_500 give 60 diamonds and 500 coins after payment; 2_3_1 gives nothing.
    bridge->discount(R"({"chargeId":7,"data":"1_1_60,1_2_500,2_3_1"})");
    EXPECT_EQ(WaitingPayPoints(), std::vector<int>{7});
    EXPECT_EQ(Held(), (Holdings{0, 0, -1}));
    EXPECT_TRUE(analytics.chargeLogs.empty());

    CompletePurchase();
    EXPECT_EQ(Held(), (Holdings{60, 500, -1}));
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, 7);
    EXPECT_EQ(analytics.chargeLogs[0].level, 0);
}

TEST_F(TarvicManagerRepliesTest, ADiscountForAPayPointOutsideTheCatalogueIsPassedOnUnchanged) {
    HoldPurchases();
    bridge->discount(R"({"chargeId":9999,"data":""})");
    EXPECT_EQ(WaitingPayPoints(), std::vector<int>{9999});
    CompletePurchase();
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, 9999);
    EXPECT_EQ(Held(), (Holdings{0, 0, -1}));
}

TEST_F(TarvicManagerRepliesTest, AMalformedDiscountIsRefusedWithoutAPurchase) {
    // chargeId has to be a whole number and not text, though a status is accepted as text
    // elsewhere. 99999999999 is beyond the 2147483647 that a 32-bit int can hold.
    for (const char* reply :
         {R"({"chargeId":"7","data":"1_1_60"})", R"({"data":"1_1_60"})", R"({"chargeId":7.5,"data":"1_1_60"})",
          R"({"chargeId":7})", R"({"chargeId":7,"data":["1_1_60"]})", R"({"chargeId":99999999999,"data":""})",
          R"({"chargeId":7,)", "[7]"}) {
        SCOPED_TRACE(reply);
        w.log().Clear();
        bridge->discount(reply);
        EXPECT_FALSE(payment->isPaying);
        EXPECT_TRUE(analytics.chargeLogs.empty());
        EXPECT_EQ(Errors("refused"), 1);
    }
}

TEST_F(TarvicManagerRepliesTest, NicknameRepliesSucceedOnlyWithANonZeroWholeStatus) {
    struct Case {
        const char* reply;
        bool success;
    };
    // Here 2 also counts as success, where a gift code needs exactly 1. Text is read as a number,
    // so "1" passes while "0" and "ok" fail, and a reply cut off after the 1 fails too.
    for (const Case& c : std::vector<Case>{{R"({"status":1})", true},
                                           {R"({"status":2,"msg":"ok"})", true},
                                           {R"({"status":0})", false},
                                           {R"({"msg":"busy"})", false},
                                           {R"({"status":"1"})", true},
                                           {R"({"status":"0"})", false},
                                           {R"({"status":"ok"})", false},
                                           {R"({"status":null})", false},
                                           {"status", false},
                                           {R"({"status":1)", false},
                                           {"", false}}) {
        SCOPED_TRACE(c.reply);
        // Each case starts without the flag, the name or the prefs, otherwise a success in one
        // case would hide a failure in the next.
        bridge->beUpdateNickName = false;
        bridge->NickName.clear();
        // The reply carries no name. The one asked for waits in setNickName, and updateNameBack
        // puts it into NickName and the prefs on success.
        bridge->setNickName = "坦克王";
        eng::PlayerPrefs::DeleteAll();
        bridge->updateNameBack(c.reply);
        EXPECT_EQ(bridge->beUpdateNickName, c.success);
        EXPECT_EQ(bridge->NickName, c.success ? "坦克王" : "");
        EXPECT_EQ(eng::PlayerPrefs::GetInt("beUpdateNickName"), c.success ? 1 : 0);
        EXPECT_EQ(eng::PlayerPrefs::GetString("NickName"), c.success ? "坦克王" : "");
        EXPECT_EQ(Toasts(), c.success ? std::vector<std::string>{} : std::vector<std::string>{"修改昵称失败"});
    }
}

TEST_F(TarvicManagerRepliesTest, OffThePhoneANicknameFailsAtOnceUnlessTheNetworkTestSwitchIsOn) {
    PanelSetNickName* panel = OpenNickNamePanel();
    bridge->updateNickName("阿尔法");
    EXPECT_EQ(panel->nickNameBacks, std::vector<bool>{false});
    EXPECT_EQ(Toasts(), std::vector<std::string>{"修改昵称失败"});
    EXPECT_FALSE(bridge->beUpdateNickName);
    // The name asked for stays in setNickName even when the change fails; beUpdateNickName tells
    // whether one was accepted.
    EXPECT_EQ(bridge->setNickName, "阿尔法");

    // With beInter on, the name is accepted within the call, still without a Java class or a
    // w.Step().
    initSet->beInter = true;
    bridge->updateNickName("贝塔");
    EXPECT_EQ(panel->nickNameBacks, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(bridge->NickName, "贝塔");
    EXPECT_EQ(eng::PlayerPrefs::GetString("NickName"), "贝塔");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("beUpdateNickName"), 1);

    // A hidden panel is not told.
    panel->gameObject().SetActive(false);
    bridge->updateNickName("伽马");
    EXPECT_EQ(panel->nickNameBacks.size(), 2u);
}

TEST_F(TarvicManagerRepliesTest, TheAcceptedNicknameIsReadBackWhenTheBridgeStarts) {
    // The prefs must be written before the new bridge starts, because that is when it reads them.
    // The fixture's bridge has started already and keeps its old flag.
    eng::PlayerPrefs::SetInt("beUpdateNickName", 1);
    eng::PlayerPrefs::SetString("NickName", "老兵");
    TarvicManager* next = w.Create("TarvicManager2")->AddComponent<TarvicManager>();
    w.Step();
    EXPECT_TRUE(next->beUpdateNickName);
    EXPECT_EQ(next->NickName, "老兵");
    EXPECT_FALSE(bridge->beUpdateNickName);
}

TEST_F(TarvicManagerRepliesTest, OffThePhoneEveryQueryFallsBackAndNoPageOpens) {
    EXPECT_FALSE(bridge->getCls());
    EXPECT_EQ(bridge->GetUserId(), "12345654645");
    EXPECT_EQ(TarvicManager::GetNickName(), "玩家_12345654645");
    EXPECT_EQ(bridge->getNickName(), "玩家_12345654645");
    EXPECT_EQ(bridge->GetUnReadMailNum(), -1);
    // Off the phone this is a quiet false; on the phone the same answer comes with a tip that
    // there is no activity.
    EXPECT_FALSE(bridge->GetActivityPage());
    bridge->SetShowMail();
    bridge->ShowKeFu();
    bridge->getAcyivityUI();
    bridge->Get4399SignPage();
    bridge->showActivityPanel(2);
    bridge->setActivityUI(1, 2, 3, 4, "5");
    bridge->getAddRank("pk");
    bridge->setGameData(1, 2, 3, 4, 5, 6);
    bridge->getCdKey("CODE");
    EXPECT_EQ(bridge->getChannelID(), "");
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TarvicManagerRepliesTest, ChannelLoginsAreKeptSavedAndHideTheirMainMenuButton) {
    PanelMainMenu* menu = w.Create("PanelMainMenu")->AddComponent<PanelMainMenu>();
    eng::GameObject* btn360 = w.Create("Btn360", &menu->transform());
    eng::GameObject* btnAnZhi = w.Create("BtnAnZhi", &menu->transform());
    menu->btn360TF = &btn360->transform();
    menu->btnAniZhi = &btnAnZhi->transform();
    // The menu hides the store-login buttons of other builds when it starts; show both again.
    w.Step();
    btn360->SetActive(true);
    btnAnZhi->SetActive(true);
    data->beLogin360 = data->beLoginAniZhi = false;
    // Saves both flags as false first, so a 1 found in the prefs later can come only from the
    // login message.
    data->SetSaveData();

    eng::JavaBridge::SendMessage("TarvicManager", "LoginQHSuccess", "");
    w.Step();
    EXPECT_TRUE(data->beLogin360);
    EXPECT_FALSE(data->beLoginAniZhi);
    // The default of -1 differs from both 0 and 1, so a key that was not saved fails the check.
    EXPECT_EQ(GamePrefs::GetInt("beLogin360", -1), 1);
    EXPECT_FALSE(btn360->activeSelf());
    EXPECT_TRUE(btnAnZhi->activeSelf());

    eng::JavaBridge::SendMessage("TarvicManager", "LoginAZSuccess", "");
    w.Step();
    EXPECT_TRUE(data->beLoginAniZhi);
    EXPECT_EQ(GamePrefs::GetInt("beLoginAniZhi", -1), 1);
    EXPECT_FALSE(btnAnZhi->activeSelf());
}

TEST_F(TarvicManagerRepliesTest, WithoutTheMainMenuLoginsAndMailNewsStillArrive) {
    data->beLogin360 = false;
    // The four messages wait together and are delivered by the one step below. No menu exists
    // here, so hiding a login button has to cope with finding none.
    for (const char* method : {"LoginQHSuccess", "LoginAZSuccess", "GetNeverReadMailNum", "getRankBack"})
        eng::JavaBridge::SendMessage("TarvicManager", method, "");
    w.Step();
    EXPECT_TRUE(data->beLogin360);
    EXPECT_TRUE(data->beLoginAniZhi);
    EXPECT_EQ(w.log().Count("dropped"), 0);
}
