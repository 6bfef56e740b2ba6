/*
 * Compares the bridge's feature switches as one value after each way of setting them. The server's
 * packs list reply goes through getPacksListBack, which returns a switch it reads to its initial
 * value when the reply leaves it out. The local pass, initPusePaymentData, judges channel, carrier
 * and build flags and leaves the switches it does not judge as they were; it runs after the
 * server's reply and can override it. A Switches value is written to the bridge with To, read back
 * with Of and compared with the initial values as changed by a case's edit.
 */
#include "engine/device/peers/GameCenterPeer.h"
#include "game/core/BuildChannnel.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/ShowGiftBox.h"
#include "tests/game/services/TarvicFixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Every switch of the bridge, starting at the bridge's initial values.
struct Switches {
    // The declaration order is relied on: Of fills the fields by position, with SmallBtUI last. A
    // new switch has to be added in Of, To, AllOn and the printing as well, or the comparisons
    // would miss it or shift.
    bool ShowBtUI = false, bePopTwice = true, bePopRole = false, ShowBigGold = false, RandomControl = false,
         is4399 = false, beStationBuy = false, beRepairBtn = false, beLaborDay = false, ShowLoginVIP = true,
         ShowCarportGift = false, beGetBWC = false, beShowGift001 = false;
    int SmallBtUI = 0;

    bool operator==(const Switches&) const = default;

    static Switches Of(const TarvicManager& t) {
        return {t.ShowBtUI,        t.bePopTwice,   t.bePopRole,     t.ShowBigGold, t.RandomControl,
                t.is4399,          t.beStationBuy, t.beRepairBtn,   t.beLaborDay,  t.ShowLoginVIP,
                t.ShowCarportGift, t.beGetBWC,     t.beShowGift001, t.SmallBtUI};
    }
    void To(TarvicManager& t) const {
        t.ShowBtUI = ShowBtUI, t.bePopTwice = bePopTwice, t.bePopRole = bePopRole, t.ShowBigGold = ShowBigGold;
        t.RandomControl = RandomControl, t.is4399 = is4399, t.beStationBuy = beStationBuy;
        t.beRepairBtn = beRepairBtn, t.beLaborDay = beLaborDay, t.ShowLoginVIP = ShowLoginVIP;
        t.ShowCarportGift = ShowCarportGift, t.beGetBWC = beGetBWC, t.beShowGift001 = beShowGift001;
        t.SmallBtUI = SmallBtUI;
    }
    static Switches AllOn() {
        Switches s;
        s.ShowBtUI = s.bePopTwice = s.bePopRole = s.ShowBigGold = s.RandomControl = s.is4399 = s.beStationBuy =
            s.beRepairBtn = s.beLaborDay = s.ShowLoginVIP = s.ShowCarportGift = s.beGetBWC = s.beShowGift001 = true;
        s.SmallBtUI = 2;
        return s;
    }
    static Switches AllOff() {
        Switches s;
        // The other switches are off already by their initial values; a switch that comes to start
        // on needs clearing here too.
        s.bePopTwice = s.ShowLoginVIP = false;
        return s;
    }
    friend std::ostream& operator<<(std::ostream& os, const Switches& s) {
        return os << "ShowBtUI " << s.ShowBtUI << " bePopTwice " << s.bePopTwice << " bePopRole " << s.bePopRole
                  << " ShowBigGold " << s.ShowBigGold << " RandomControl " << s.RandomControl << " is4399 " << s.is4399
                  << " beStationBuy " << s.beStationBuy << " beRepairBtn " << s.beRepairBtn << " beLaborDay "
                  << s.beLaborDay << " ShowLoginVIP " << s.ShowLoginVIP << " ShowCarportGift " << s.ShowCarportGift
                  << " beGetBWC " << s.beGetBWC << " beShowGift001 " << s.beShowGift001 << " SmallBtUI " << s.SmallBtUI;
    }
};

using Edit = std::function<void(Switches&)>;

Switches With(Switches s, const Edit& edit) {
    // An empty edit, written {} in the tables, leaves the values as they are; calling an empty
    // std::function would throw.
    if (edit) edit(s);
    return s;
}

std::string Reply(const std::string& param) {
    // param is pasted in as raw JSON, so {} becomes {"status":1,"param":{}} and a text needs its
    // own quotes.
    return "{\"status\":1,\"param\":" + param + "}";
}

class TarvicManagerSwitchesTest : public TarvicFixture {};

} // namespace

TEST_F(TarvicManagerSwitchesTest, PacksListRepliesSetEverySwitchTheyRead) {
    StartEditor();
    struct Case {
        const char* param;
        Edit expected; // applied to the initial values
        const char* dataTime;
    };
    // A value may be a number or text and counts as on when it is not 0, so beLaborDay "5" and
    // ShowLoginVIP 7 are on. SmallBtUI takes 0 to 2, and "3" gives 0. A missing key gives the
    // initial value, which is on for bePopTwice and ShowLoginVIP. A numeric date is kept as text,
    // and a missing one gives "0".
    const std::vector<Case> cases = {
        {R"({"ShowBtUI":1,"bePopTwice":0,"datetime":"2026-05-01"})",
         [](Switches& s) { s.ShowBtUI = true, s.bePopTwice = false; }, "2026-05-01"},
        {"{}", {}, "0"},
        {R"({"bePopRole":"1","ShowBigGold":"0","SmallBtUI":"2","ShowLoginVIP":"0","beLaborDay":"5"})",
         [](Switches& s) { s.bePopRole = true, s.SmallBtUI = 2, s.ShowLoginVIP = false, s.beLaborDay = true; }, "0"},
        {R"({"SmallBtUI":"3","bePopTwice":"1","ShowLoginVIP":7})", {}, "0"},
        {R"({"SmallBtUI":1,"datetime":20261226})", [](Switches& s) { s.SmallBtUI = 1; }, "20261226"},
        {R"({"ShowBtUI":1,"bePopTwice":1,"bePopRole":1,"ShowBigGold":1,"RandomControl":1,"is4399":1,
            "beStationBuy":1,"beRepairBtn":1,"beLaborDay":1,"ShowLoginVIP":1,"ShowCarportGift":1,"SmallBtUI":2})",
         [](Switches& s) { s = With(Switches::AllOn(), [](Switches& a) { a.beGetBWC = a.beShowGift001 = false; }); },
         "0"},
        {R"({"ShowBtUI":"0","bePopTwice":"0","bePopRole":0,"ShowBigGold":0,"RandomControl":0,"is4399":0,
            "beStationBuy":0,"beRepairBtn":0,"beLaborDay":0,"ShowLoginVIP":0,"ShowCarportGift":0,"SmallBtUI":0})",
         [](Switches& s) { s = Switches::AllOff(); }, "0"},
        // Booleans count as 1 and 0; a whole float as the whole number.
        {R"({"ShowBtUI":true,"bePopTwice":false,"bePopRole":1.0,"ShowBigGold":0.0})",
         [](Switches& s) { s.ShowBtUI = true, s.bePopTwice = false, s.bePopRole = true; }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        // Everything on first; the two flags no reply reads must stay on.
        Switches::AllOn().To(*bridge);
        // Since the bridge was all on, a switch missing from the reply must be seen going back:
        // for {} ShowBtUI falls from on to off.
        bridge->getPacksListBack(Reply(c.param));
        Switches expected = With(Switches{}, c.expected);
        expected.beGetBWC = expected.beShowGift001 = true;
        EXPECT_EQ(Switches::Of(*bridge), expected);
        EXPECT_EQ(bridge->dataTime, c.dataTime);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TarvicManagerSwitchesTest, AReplyWithoutADateResetsTheDateButNotTheFlagThatOneCame) {
    StartEditor();
    EXPECT_EQ(bridge->dataTime, "");
    EXPECT_FALSE(bridge->beGetDateTime);
    bridge->getPacksListBack(Reply(R"({"datetime":"2026-12-26"})"));
    EXPECT_EQ(bridge->dataTime, "2026-12-26");
    EXPECT_TRUE(bridge->beGetDateTime);
    bridge->getPacksListBack(Reply("{}"));
    // The earlier date is lost while beGetDateTime stays on, so code reading dataTime must not
    // take the flag to mean that it still holds a date.
    EXPECT_EQ(bridge->dataTime, "0");
    EXPECT_TRUE(bridge->beGetDateTime);
}

TEST_F(TarvicManagerSwitchesTest, TheGiftRuleTextGoesToTheGiftPushAsSent) {
    StartEditor();
    bridge->getPacksListBack(Reply(R"({"ShowGiftsbox":"1_2_3|4"})"));
    EXPECT_EQ(ShowGiftBox::ruleDataCalls, 1);
    EXPECT_EQ(ShowGiftBox::lastRuleData, "1_2_3|4");
    bridge->getPacksListBack(Reply(R"({"ShowGiftsbox":12})"));
    EXPECT_EQ(ShowGiftBox::lastRuleData, "12");
    bridge->getPacksListBack(Reply("{}"));
    EXPECT_EQ(ShowGiftBox::ruleDataCalls, 2);
}

TEST_F(TarvicManagerSwitchesTest, EmptyRepliesAndTheNewAdBuildChangeNothing) {
    StartEditor();
    // Both values differ from the initial ones, so an unwanted reset shows as well as an unwanted
    // overwrite.
    const Switches before = With(Switches{}, [](Switches& s) { s.ShowBtUI = true, s.SmallBtUI = 1; });
    before.To(*bridge);
    bridge->getPacksListBack("");
    EXPECT_EQ(Switches::Of(*bridge), before);
    EXPECT_EQ(bridge->dataTime, "");

    // With beNewADVersion on, a well-formed reply is ignored whole: switches, date and gift rule.
    initSet->beNewADVersion = true;
    bridge->getPacksListBack(Reply(R"({"ShowBtUI":0,"datetime":"2026-12-26","ShowGiftsbox":"x"})"));
    EXPECT_EQ(Switches::Of(*bridge), before);
    EXPECT_EQ(bridge->dataTime, "");
    EXPECT_EQ(ShowGiftBox::ruleDataCalls, 0);
}

TEST_F(TarvicManagerSwitchesTest, MalformedPacksListRepliesAreRefusedWithAReasonAndChangeNothing) {
    StartEditor();
    bridge->getPacksListBack(Reply(R"({"ShowBtUI":1,"bePopTwice":0,"SmallBtUI":2,"datetime":"2026-12-26"})"));
    const Switches before = Switches::Of(*bridge);
    // A reply is taken whole or not at all. In two cases a good bePopRole of 1 stands beside a bad
    // date or gift rule, and the role switch must still stay off, so the values have to be checked
    // before the first is applied. A missing param is refused, although an empty param object is
    // accepted.
    for (const char* text :
         {"not json", "{\"param\":", "[1,2]", "\"text\"", "{}", "{\"param\":[1]}", "{\"param\":\"ShowBtUI=1\"}",
          R"({"param":{"ShowBtUI":[1]}})", R"({"param":{"bePopRole":1,"datetime":null}})",
          R"({"param":{"is4399":{"on":1}}})", R"({"param":{"bePopRole":1,"ShowGiftsbox":["a"]}})"}) {
        SCOPED_TRACE(text);
        w.log().Clear();
        bridge->getPacksListBack(text);
        EXPECT_EQ(Switches::Of(*bridge), before);
        EXPECT_EQ(bridge->dataTime, "2026-12-26");
        EXPECT_EQ(Errors("refused"), 1);
    }
    EXPECT_EQ(ShowGiftBox::ruleDataCalls, 0);
}

TEST_F(TarvicManagerSwitchesTest, LocalSwitchesFollowTheChannelTheCarrierAndTheBuildSwitches) {
    StartEditor();
    struct Case {
        const char* name;
        const char* channel;
        const char* carrier;
        bool channelBWC;
        std::function<void(InitSet&)> build;
        Edit before; // applied to the initial values
        Edit expected;
        // Expected value of BeShowBuyMonthGift after the pass. It is set to true before each case,
        // so false here means that the pass turned it off.
        bool monthGift = false;
        // Expected BeDisappearLottery. It starts false and turns true for the listed channels,
        // unless the new ad build stops first.
        bool lotteryHidden = false;
    };
    // Starting all on shows which switches the pass clears and which it leaves; starting from the
    // initial values shows which it turns on.
    const Edit wasAllOn = [](Switches& s) { s = Switches::AllOn(); };
    // On channel 0000100, CM brings beShowGift001 and CU takes it away, and CM with channelBWC
    // brings beGetBWC. A false channelBWC leaves beGetBWC as it was, as the CU case shows. Some
    // ids have rules of their own: 0002160 gets no beShowGift001 even with CM, and 0000699 no
    // beGetBWC even with channelBWC.
    const std::vector<Case> cases = {
        {"general channel without a SIM", "0000100", "NOSIM", false, {}, {}, {}},
        {"general channel, CM with the confirmation",
         "0000100",
         "CM",
         true,
         {},
         {},
         [](Switches& s) { s.beShowGift001 = s.beGetBWC = true; }},
        {"general channel keeps what it does not set",
         "0000100",
         "CU",
         false,
         {},
         wasAllOn,
         [](Switches& s) { s = Switches::AllOn(), s.beShowGift001 = false; }},
        {"channel without the buy buttons or the confirmation",
         "0002275",
         "CM",
         true,
         {},
         wasAllOn,
         [](Switches& s) { s = Switches::AllOn(), s.ShowBtUI = false; }},
        {"channel without the confirmation only",
         "0000699",
         "CT",
         true,
         {},
         {},
         [](Switches& s) { s.beGetBWC = false; }},
        {"listed channel turns the offers off",
         "1000000",
         "CM",
         true,
         {},
         wasAllOn,
         [](Switches& s) {
             // Traced: all on at first, then the listed channel clears the offers, SmallBtUI goes
             // from 2 to 0 and beGetBWC goes off although channelBWC is true. The four switches on
             // the next line are still on afterwards.
             s = Switches::AllOff();
             s.bePopTwice = s.ShowLoginVIP = s.beLaborDay = s.beShowGift001 = true;
         },
         false,
         true},
        {"listed channel without the 0.01 pack", "0002160", "CM", false, {}, {}, {}, false, true},
        {"listed channel without the VIP double claim",
         "2000000",
         "NOSIM",
         false,
         {},
         {},
         [](Switches& s) { s.ShowLoginVIP = false; },
         false,
         true},
        {"the pay pop-up build turns the offers on",
         "1000000",
         "NOSIM",
         false,
         [](InitSet& i) { i.popUpPayment = true; },
         {},
         [](Switches& s) {
             // 1000000 turns these offers off in the case above, so popUpPayment has the last word
             // over the channel. The month gift stays on too, and beShowGift001 comes on even
             // without a SIM.
             s = Switches::AllOn();
             s.beLaborDay = s.beGetBWC = false, s.SmallBtUI = 0;
         },
         true,
         true},
        {"labour day and the test confirmation",
         "0000100",
         "NOSIM",
         false,
         [](InitSet& i) { i.beShowLabourDay = i.beTestBWC = true; },
         {},
         [](Switches& s) { s.beLaborDay = s.beGetBWC = true; }},
        {"closing the confirmation wins over testing it",
         "0000100",
         "CM",
         true,
         [](InitSet& i) { i.beTestBWC = i.beCloseBWC = true; },
         {},
         [](Switches& s) { s.beShowGift001 = true; }},
        {"a channel build has no 4399 button",
         "0000100",
         "NOSIM",
         false,
         [](InitSet& i) { i.buildChannel = BuildChannnel::QH_360; },
         [](Switches& s) { s.is4399 = true; },
         {}},
        {"the 4399 build keeps it", "0000100", "NOSIM", false,
         [](InitSet& i) { i.buildChannel = BuildChannnel::V_4399; }, [](Switches& s) { s.is4399 = true; },
         [](Switches& s) { s.is4399 = true; }},
        {"the new ad build sets its own and stops", "2000000", "CM", true,
         [](InitSet& i) { i.beNewADVersion = i.popUpPayment = i.beTestBWC = true; }, wasAllOn,
         [](Switches& s) {
             // popUpPayment would turn ShowBtUI on and 2000000 would hide the lottery; neither
             // happens, which shows that those parts of the pass are not reached.
             s = Switches::AllOn();
             s.bePopRole = s.beStationBuy = s.beLaborDay = s.ShowBtUI = s.ShowCarportGift = false, s.SmallBtUI = 0;
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // initSet is shared by all cases, so the flags that a build edit or the pass may set are
        // put back first; a new flag used in the table belongs here too.
        initSet->beNewADVersion = initSet->popUpPayment = initSet->beShowLabourDay = false;
        initSet->beTestBWC = initSet->beCloseBWC = initSet->BeDisappearLottery = false;
        initSet->buildChannel = BuildChannnel::通用;
        if (c.build) c.build(*initSet);
        PanelBuyMonth::BeShowBuyMonthGift = true;
        const Switches before = With(Switches{}, c.before);
        before.To(*bridge);
        bridge->channelId = c.channel;

        bridge->initPusePaymentData(c.carrier, c.channelBWC);
        // The expected edit starts from the initial values, not from before, so the wasAllOn cases
        // begin their edit with a full AllOn or AllOff.
        EXPECT_EQ(Switches::Of(*bridge), With(Switches{}, c.expected));
        // The new ad build leaves the month card as it was (on here).
        EXPECT_EQ(PanelBuyMonth::BeShowBuyMonthGift, c.monthGift);
        EXPECT_EQ(initSet->BeDisappearLottery, c.lotteryHidden);
    }
}

TEST_F(TarvicManagerSwitchesTest, OffThePhoneTheCarrierIsNoSimAndTheChannelAsksNoConfirmation) {
    StartEditor();
    bridge->channelId = "0000100";
    bridge->initPusePaymentData();
    EXPECT_FALSE(bridge->beShowGift001);
    EXPECT_FALSE(bridge->beGetBWC);
    EXPECT_TRUE(w.log().Contains("手机卡 === NOSIM"));
    EXPECT_TRUE(w.log().Contains("渠道号 === 0000100"));
}

TEST_F(TarvicManagerSwitchesTest, ChannelIdsMapToTheirFamilyAndTheListedOnesAreJudged) {
    StartEditor();
    struct Case {
        const char* id;
        ChannelID family;
        bool listed;
    };
    // In these cases the listed ids are the ones with a family other than 通用; 0002275 has special
    // rules in the local pass and still is not listed.
    for (const Case& c : std::vector<Case>{{"1000000", ChannelID::移动, true},
                                           {"0002160", ChannelID::电信, true},
                                           {"2000000", ChannelID::联通, true},
                                           {"0001582", ChannelID::移动MM, true},
                                           {"0002275", ChannelID::通用, false},
                                           {"", ChannelID::通用, false}}) {
        SCOPED_TRACE(c.id);
        bridge->channelId = c.id;
        EXPECT_EQ(bridge->getChannelID(), c.id);
        EXPECT_EQ(TarvicManager::GetChannelID(), c.family);
        EXPECT_EQ(bridge->JudgeChannel(), c.listed);
    }
}

TEST_F(TarvicManagerSwitchesTest, OnThePhoneTheSwitchesComeFromTheServerAndTheChannelFromTheSdk) {
    StartAndroid([](eng::GameCenterPeer& p) {
        p.SetChannelId("1000000");
        p.SetPacksListReply(eng::GameCenterPeer::PacksListReply(
            {{"ShowBtUI", 1}, {"bePopRole", "1"}, {"ShowLoginVIP", 0}, {"SmallBtUI", 2}, {"datetime", "2026-12-24"}}));
    });
    EXPECT_EQ(peer()->CallCount("getPacksListT"), 1);
    // 1000000 is a listed channel, yet the server's values stand until the local pass runs below.
    EXPECT_EQ(Switches::Of(*bridge), With(Switches{}, [](Switches& s) {
                  s.ShowBtUI = s.bePopRole = true, s.ShowLoginVIP = false, s.SmallBtUI = 2;
              }));
    EXPECT_EQ(bridge->dataTime, "2026-12-24");
    EXPECT_TRUE(bridge->beGetDateTime);

    EXPECT_EQ(TarvicManager::GetChannelID(), ChannelID::移动);
    EXPECT_EQ(bridge->channelId, "1000000");
    // The main menu's local pass comes last and wins on a listed channel.
    bridge->initPusePaymentData();
    EXPECT_FALSE(bridge->ShowBtUI);
    EXPECT_FALSE(bridge->bePopRole);
    EXPECT_TRUE(initSet->BeDisappearLottery);

    peer()->SetChannelId("0000100");
    // JudgeChannel takes the id from the SDK again, so channelId follows a change; a copy taken
    // earlier can be out of date.
    EXPECT_FALSE(bridge->JudgeChannel());
    EXPECT_EQ(bridge->channelId, "0000100");
}

TEST_F(TarvicManagerSwitchesTest, AMalformedPacksListFromTheSdkIsRefused) {
    StartAndroid([](eng::GameCenterPeer& p) { p.SetPacksListReply(R"({"status":1,"param":{"ShowBtUI":[)"); });
    // The text breaks off inside ShowBtUI, so nothing is applied, not even the "0" that a reply
    // without a date would leave.
    EXPECT_EQ(Switches::Of(*bridge), Switches{});
    EXPECT_EQ(bridge->dataTime, "");
    EXPECT_EQ(Errors("refused"), 1);
}
