/*
 * Drives the push of gift offers from rule texts to the panel that opens, and checks the buttons
 * and layout variants that follow the same channel, ownership and server switches. A rule reads
 * kind_path_percent_count: loading a text fills a static table, and a push for one path passes
 * over rules that are spent, fail their roll or name something owned, then opens the cheapest that
 * is left. Success lowers that rule's count in the table and writes a page record. The table stays
 * between pushes, so a test loads its text again whenever it needs fresh counts.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/device/Application.h"
#include "game/core/InitSet.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/services/ADControl.h"
#include "game/services/LogmentMgr.h"
#include "game/services/OppoInit.h"
#include "game/services/TarvicManager.h"
#include "game/shop/BtnGiftLine.h"
#include "game/shop/BtnLimitByLT.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftRole2ZY_001.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelVip_Gold.h"
#include "game/shop/PaymentData.h"
#include "game/shop/ShowBTUi.h"
#include "game/shop/ShowGiftBox.h"
#include "tests/support/PanelEventRecorder.h"

#include <string>
#include <vector>

using eng::GameObject;
using eng::Ref;
using Rules = std::vector<std::vector<int>>;

namespace {

// The shipped game at its title screen with its catalogue (Items.xml prices: tank 2 10 yuan, gold VIP 10, tanks
// pack 30, supreme VIP 68, birthday pack 0.1, red packet 20), pushing by rule texts the test hands over.
class GiftPushTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        tarvic = TarvicManager::self;
        ASSERT_TRUE(tarvic);
        // An ordinary channel is set before each test, because channels beginning with 1 or 2
        // change what may be offered.
        tarvic->channelId = "0000000";
        analytics.pageLogs.clear();
        // The recorder keeps a running total, so the number at set-up is remembered and
        // subtracted. Offers() then starts from 0 whatever was shown before.
        offersBefore = panels.Count("panel-show", PanelTryUseRole::panelName);
    }
    // Role offers shown since the set-up.
    int Offers() const { return panels.Count("panel-show", PanelTryUseRole::panelName) - offersBefore; }
    // The page name the last push wrote, "" when it wrote none.
    std::string LastPage() const { return analytics.pageLogs.empty() ? "" : analytics.pageLogs.back().remark; }
    static std::string Page(LogmentPathEnum path) { return LogmentMgr::GetLogmentPathName(path); }
    // Closes the packs and the role offer, so that the next push shows anew.
    void CloseOffers() {
        // Either pointer is null until its pack has been opened once, hence the check. The packs
        // are just hidden, while the role offer is closed through its own back button.
        for (eng::Behaviour* p : std::vector<eng::Behaviour*>{PanelGiftRole1CJ::self, PanelGiftRole2WD::self})
            if (p) p->gameObject().SetActive(false);
        if (PanelTryUseRole::bePanelActive()) PanelTryUseRole::self->BtnBack();
    }

    TarvicManager* tarvic = nullptr;
    PanelEventRecorder panels;
    int offersBefore = 0;
};

} // namespace

TEST_F(GiftPushTest, TheRuleTextIsReadEntryByEntryAndABadFieldCostsOnlyItsEntry) {
    struct Case {
        std::string text;
        Rules want;
        int errors;
    };
    // A rejected entry stays in the table as an empty rule, so the later ones keep their
    // positions. "4_x_30_1,5_2_100_1" gives an empty rule at index 0 and the good one at index 1.
    // "12" also becomes empty but logs nothing, while 99999999999 is too large for an int and
    // counts as an error like 3.5 does.
    const std::vector<Case> cases = {
        {"4_4_30_1,14_1_100_2", {{4, 4, 30, 1}, {14, 1, 100, 2}}, 0},
        {"13_2_100_3", {{13, 2, 100, 3}}, 0},
        // Blanks around a number are read; an entry without "_" is no rule.
        {" 4_ 2_100_1 ,12", {{4, 2, 100, 1}, {}}, 0},
        // A field that is not a whole number: that entry only is left out, and the error names it.
        {"4_x_30_1,5_2_100_1", {{}, {5, 2, 100, 1}}, 1},
        {"4_2_3.5_1,13_2_100_1,1_2_100_99999999999", {{}, {13, 2, 100, 1}, {}}, 2},
        {"4__100_1", {{}}, 1},
        // Short entries are kept as read; the push ignores them.
        {"4_2_100", {{4, 2, 100}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptied in each round, so the errors counted belong to this text alone.
        w.log().Clear();
        ShowGiftBox::GetShowGiftBoxData(c.text);
        EXPECT_TRUE(ShowGiftBox::hasShowGiftBox);
        EXPECT_EQ(ShowGiftBox::dd, c.text);
        EXPECT_EQ(ShowGiftBox::showGiftBoxData, c.want);
        EXPECT_EQ(w.log().Count(eng::LogLevel::Error, "not a whole number"), c.errors);
    }
    // The rules that stand still push.
    ShowGiftBox::GetShowGiftBoxData("4_x_30_1,13_2_100_1");
    // The table now begins with an empty rule, which the push has to pass over without reading its
    // fields. Kind 13 then opens the offer for tank 2.
    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    ASSERT_EQ(Offers(), 1);
    EXPECT_EQ(PanelTryUseRole::self->roleI, 2);
}

TEST_F(GiftPushTest, ThePushOpensTheCheapestEligiblePackOfItsPathAndUsesItsCount) {
    // Tank 2 and the gold VIP cost the same: the earlier rule wins. The supreme VIP costs 50 or more: never.
    ShowGiftBox::GetShowGiftBoxData("16_2_100_5,4_2_100_1,13_2_100_1,1_2_100_1,13_3_100_9");
    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    ASSERT_EQ(Offers(), 1);
    const PanelTryUseRole& offer = *PanelTryUseRole::self;
    EXPECT_EQ(offer.roleType, RoleType::T_Tank);
    EXPECT_EQ(offer.roleI, 2);
    EXPECT_TRUE(offer.buyRole);
    EXPECT_FALSE(offer.successPop);
    EXPECT_EQ(LastPage(), Page(LogmentPathEnum::Path_TryRole));
    // The winning rule is spent by lowering the last field in the table itself; at 0 it drops out,
    // which is how the next push reaches the gold VIP.
    EXPECT_EQ(ShowGiftBox::showGiftBoxData[2][3], 0);
    EXPECT_EQ(ShowGiftBox::showGiftBoxData[4][3], 9) << "another path's rule is not touched";

    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    EXPECT_TRUE(PanelVip_Gold::bePanelActive());
    EXPECT_EQ(LastPage(), Page(LogmentPathEnum::Path_Vip1));

    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    EXPECT_TRUE(PanelGiftRole1CJ::bePanelActive());
    EXPECT_EQ(LastPage(), Page(LogmentPathEnum::Path_CJHT));
    // Closed so that the tank offer opened at the end raises a new show event; an offer still
    // standing open might not be counted again.
    CloseOffers();

    const size_t pages = analytics.pageLogs.size();
    EXPECT_FALSE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    // A push that opens nothing must not write a page record either, or the log would report an
    // offer nobody saw.
    EXPECT_EQ(analytics.pageLogs.size(), pages);
    EXPECT_EQ(ShowGiftBox::showGiftBoxData[0][3], 5);

    // A new rule text restarts every count.
    ShowGiftBox::GetShowGiftBoxData("13_2_100_1");
    // The same rule was spent above. It can open once more only because loading the text set its
    // count back to 1.
    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    EXPECT_EQ(Offers(), 2);
}

TEST_F(GiftPushTest, OnlyPacksThePlayerCanStillBuyArePushed) {
    struct Case {
        std::string rule;
        std::function<void(Data&)> own;
    };
    // Each rule is certain to roll through and has one use left, so only ownership can refuse it.
    // Changes made by earlier cases remain in the data; that does no harm, as each rule names a
    // kind of its own.
    const std::vector<Case> cases = {
        {"13_5_100_1", [](Data& d) { d._savePlayers[2].level = 1; }},
        {"9_5_100_1", [](Data& d) { d._saveFollowC[3].level = 2; }},
        {"1_5_100_1", [](Data& d) { d.saveVip1 = true; }},
        {"3_5_100_1", [](Data& d) { d.saveVip1 = d.saveVip2 = true; }},
        {"4_5_100_1", [](Data& d) { d.saveBuyGiftCJX_30 = true; }},
        {"5_5_100_1",
         [](Data& d) {
             // The pack's own flag is left alone here; owning all the planes must be enough to
             // refuse it. The refusal then sets the flag, which is checked after the loop.
             for (auto& p : d._saveFollowC)
                 p.level = 1;
         }},
        {"22_5_100_1", [](Data& d) { d.saveBuyGift_001 = true; }},
        {"21_5_100_1", [](Data&) { PanelGiftSpecialGold::saveGiftSpecialGold = true; }},
        {"14_5_100_1", [](Data&) { PanelBuyMonth::BeShowBuyMonthGift = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        ShowGiftBox::GetShowGiftBoxData(c.rule);
        // Ownership changes after the rules are loaded, so it has to be looked up at the time of
        // the push and cannot be settled while the text is read.
        c.own(*data);
        EXPECT_FALSE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_Settle));
    }
    PanelGiftSpecialGold::saveGiftSpecialGold = false;
    // The planes pack counted as bought once every plane it holds is owned, and it says so for good.
    EXPECT_TRUE(data->saveBuyGiftWDX_30);
}

TEST_F(GiftPushTest, EachRuleRollsAndOnlyAPassingRollCounts) {
    // At 0 percent none of fifty pushes may open, and the count must still be 50. If failed rolls
    // were counted, an unlucky player would use up a rule without seeing its offer.
    ShowGiftBox::GetShowGiftBoxData("13_2_0_50");
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    EXPECT_EQ(ShowGiftBox::showGiftBoxData[0][3], 50) << "a failed roll uses no count";
    // At 99 percent all forty pushes are expected to pass. They use up the count of 40 exactly,
    // and the next push is refused.
    ShowGiftBox::GetShowGiftBoxData("13_2_99_40");
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    EXPECT_FALSE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank)) << "the count is used up";
    // Half the rolls pass at 50 percent, give or take.
    ShowGiftBox::GetShowGiftBoxData("13_2_50_1000");
    int passed = 0;
    for (int i = 0; i < 400; ++i)
        passed += ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank) ? 1 : 0;
    EXPECT_GT(passed, 150);
    EXPECT_LT(passed, 260);
}

TEST_F(GiftPushTest, KindsThatOpenNothingLeaveTheMomentToTheCallersOwnOffer) {
    // The birthday pack and the red packet are the cheapest, yet they show nothing: they must not win the push.
    ShowGiftBox::GetShowGiftBoxData("6_5_100_1,11_5_100_1,12_5_100_1,17_5_100_1,20_5_100_1");
    EXPECT_FALSE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_Settle));
    // Counts that stay at 1 show that these kinds were passed over as candidates, not chosen and
    // then found to open nothing.
    for (const std::vector<int>& rule : ShowGiftBox::showGiftBoxData)
        EXPECT_EQ(rule[3], 1);
    EXPECT_TRUE(analytics.pageLogs.empty());
    // Beside a pack that opens, the pack opens.
    ShowGiftBox::GetShowGiftBoxData("6_5_100_1,13_5_100_1");
    // Kind 6 is cheaper than the tank offer and would win on price alone. Its count remains 1, so
    // it was left out before prices were compared.
    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_Settle));
    EXPECT_EQ(ShowGiftBox::showGiftBoxData[0][3], 1);
    EXPECT_EQ(Offers(), 1);
}

TEST_F(GiftPushTest, TheRedPacketRuleOfTheChapterMapSwitchesItsButton) {
    struct Case {
        std::string rules;
        std::string channel;
        bool forced;
        bool want;
    };
    // The switch needs an entry of kind 11 on path 4 and an ordinary channel. Percent and count
    // are not looked at, so "11_4_0_0" still turns the button on, whereas "11_4_x_1" is dropped as
    // unreadable and does not. The forced setting shows the button even without such a rule.
    const std::vector<Case> cases = {
        {"11_4_0_0", "0000000", false, true},   {"11_3_100_1", "0000000", false, false},
        {"4_4_100_1", "0000000", false, false}, {"11_4_100_1", "1000000", false, false},
        {"4_x_1_1", "0000000", true, true},     {"11_4_x_1", "0000000", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules + " on " + c.channel);
        ShowGiftBox::GetShowGiftBoxData(c.rules);
        tarvic->channelId = c.channel;
        InitSet::self->popUpPayment = c.forced;
        EXPECT_EQ(ShowGiftBox::beShowGiftYSQBtn(), c.want);
    }
    // Turned off before the last check; left on, it would show the button with an empty table too.
    InitSet::self->popUpPayment = false;
    ShowGiftBox::Reset();
    EXPECT_FALSE(ShowGiftBox::beShowGiftYSQBtn()) << "no rules loaded";
}

TEST_F(GiftPushTest, CarrierChannelsGetNoPushAndTheInterstitialEndsThePushAtOnce) {
    ShowGiftBox::GetShowGiftBoxData("13_2_100_1");
    // The rule is certain and unspent, so the channel alone can be the reason for the refusal.
    tarvic->channelId = "2000000";
    EXPECT_FALSE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    tarvic->channelId = "0000000";

    // Without the channel's start-up object the interstitial rule is passed over.
    ShowGiftBox::GetShowGiftBoxData("13_2_100_1,23_2_100_2");
    ASSERT_FALSE(OppoInit::self);
    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    EXPECT_EQ(ShowGiftBox::showGiftBoxData[1][3], 2);

    w.Create("OppoInit")->AddComponent<OppoInit>();
    // The pointer is already set without a step in between, so adding the component is enough to
    // make the interstitial rule count.
    ASSERT_TRUE(OppoInit::self);
    // Loaded again because the push above spent the tank rule. With both rules fresh, the tank is
    // found first, yet the interstitial ends the search: its count falls from 2 to 1 and the
    // tank's stays at 1.
    ShowGiftBox::GetShowGiftBoxData("13_2_100_1,23_2_100_2");
    CloseOffers();
    // Taken as a starting value, since the role offer has already been shown once in this test.
    const int offers = Offers();
    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    EXPECT_EQ(Offers(), offers) << "the cheaper pack found first is not opened";
    EXPECT_EQ(ShowGiftBox::showGiftBoxData[0][3], 1);
    EXPECT_EQ(ShowGiftBox::showGiftBoxData[1][3], 1);
}

TEST_F(GiftPushTest, APushPathNamesItsPage) {
    struct Case {
        GiftBoxPathEnum path;
        bool won;
        LogmentPathEnum want;
    };
    // Only the settlement path is tried with both results, because its page depends on whether the
    // level was won. The flag has to be set before each lookup, as the function reads it from the
    // player's data.
    for (const Case& c : {Case{GiftBoxPathEnum::Path_SelectTank, false, LogmentPathEnum::Path_SelectTank},
                          Case{GiftBoxPathEnum::Path_SelectPlane, false, LogmentPathEnum::Path_SelectPlane},
                          Case{GiftBoxPathEnum::Path_SelectChapter, true, LogmentPathEnum::Path_SelectChapter},
                          Case{GiftBoxPathEnum::Path_Settle, true, LogmentPathEnum::Path_Success},
                          Case{GiftBoxPathEnum::Path_Settle, false, LogmentPathEnum::Path_Fail},
                          Case{GiftBoxPathEnum::Path_LoginClose, true, LogmentPathEnum::Path_SevenLogin}}) {
        data->isGameWin = c.won;
        EXPECT_EQ(ShowGiftBox::GetGiftBoxPathEnum(c.path), c.want) << static_cast<int>(c.path);
    }
}

TEST_F(GiftPushTest, TheGiftButtonFollowsTheChannelThePacksAndTheBirthdayVideo) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    ADControl* ad = ADControl::instance;
    ASSERT_TRUE(ad);
    ad->beTestADSite = true;
    GameObject* holder = w.Create("GiftLine");
    // The button is a child of the object that carries the script. Hiding it leaves the script's
    // own object active, so the script can show the button again later.
    GameObject* button = w.Create("BtnGift", &holder->transform());
    auto* line = holder->AddComponent<BtnGiftLine>();
    line->btnObj = Ref<GameObject>(button);
    struct Case {
        std::string name, channel;
        bool birthdayBought, tanksPack, planesPack, video, want;
    };
    // On a carrier channel only the birthday pack matters: once it is bought the button goes, even
    // with a video ready and both role packs unsold. Elsewhere a ready video or one unsold role
    // pack is enough, and the birthday purchase alone does not hide it.
    const std::vector<Case> cases = {
        {"carrier, birthday pack left", "1000000", false, true, true, false, true},
        {"carrier, birthday pack bought", "1000000", true, false, false, true, false},
        {"other channel, video ready", "0000000", true, true, true, true, true},
        {"other channel, no video, a pack left", "0000000", true, true, false, false, true},
        {"other channel, nothing left", "0000000", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tarvic->channelId = c.channel;
        data->saveBuyGiftVSTLW = c.birthdayBought;
        data->saveBuyGiftCJX_30 = c.tanksPack;
        data->saveBuyGiftWDX_30 = c.planesPack;
        ad->AdSiteInfo =
            c.video ? std::vector<int>{static_cast<int>(WatchVideoSite::Vostrel的生日礼物)} : std::vector<int>{};
        // Nothing tells the button that the data changed; it finds out while the frames run.
        w.Step(2);
        EXPECT_EQ(button->activeSelf(), c.want);
    }
    // A click opens the planes pack when only it is left, and writes the button's record.
    tarvic->channelId = "0000000";
    data->saveBuyGiftCJX_30 = true;
    data->saveBuyGiftWDX_30 = false;
    ad->AdSiteInfo.clear();
    analytics.pageLogs.clear();
    line->BtnGift();
    EXPECT_TRUE(PanelGiftRole2WD::bePanelActive());
    // The log was emptied just before the click, so this one record must be the button's own.
    ASSERT_EQ(analytics.pageLogs.size(), 1u);
    EXPECT_EQ(analytics.pageLogs[0].GoalPage, "礼包");
    EXPECT_EQ(analytics.pageLogs[0].remark, Page(LogmentPathEnum::Path_WDXR));
    // With the video ready it opens the birthday pack's video version instead.
    ad->AdSiteInfo = {static_cast<int>(WatchVideoSite::Vostrel的生日礼物)};
    // The planes pack is still unsold at this point, so a ready video takes precedence over a role
    // pack.
    line->BtnGift();
    EXPECT_TRUE(PanelGiftVSTLW::bePanelActive());
    EXPECT_EQ(PanelGiftVSTLW::self->videoType, WatchVideoType::Vostrel礼物_地图);
    // Both role packs owned and no video: nothing opens and nothing is written.
    data->saveBuyGiftWDX_30 = true;
    ad->AdSiteInfo.clear();
    line->BtnGift();
    // One record came from the planes pack and one from the birthday pack; the click that opened
    // nothing must leave it at those two.
    EXPECT_EQ(analytics.pageLogs.size(), 2u);
    ad->beTestADSite = false;
}

TEST_F(GiftPushTest, TheVariantSwitchesShowOneListByTheServersLayout) {
    struct Case {
        bool giftBox, small;
        int smallUi;
        bool btUi, bwc;
        std::vector<bool> want; // YG, KS, YL, BWC normal, BWC
    };
    // For small gifts the small layout decides alone: 0 shows YG, 1 KS and 2 YL, whatever the
    // other two switches say. A gift box with bwc on shows YG and the BWC list even when bt is on.
    // Without bwc, bt chooses KS over YG.
    const std::vector<Case> cases = {
        {false, true, 2, false, false, {false, false, true, false, false}},
        {false, true, 1, true, true, {false, true, false, false, false}},
        {false, true, 0, true, false, {true, false, false, false, false}},
        {false, false, 0, false, false, {true, false, false, true, false}},
        {false, false, 0, true, false, {false, true, false, true, false}},
        {true, false, 0, true, true, {true, false, false, false, true}},
        {true, false, 0, true, false, {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        GameObject* root = w.Create("Variants");
        // Kept inactive while the lists and switches are filled in, because the choice is made
        // when the object is switched on. Activating it earlier would choose from empty lists.
        root->SetActive(false);
        auto* ui = root->AddComponent<ShowBTUi>();
        std::vector<GameObject*> parts;
        // The lists are visited in the same order as the flags in want, as the two vectors are
        // compared position by position.
        for (auto* list : {&ui->YG_UITF, &ui->KS_UITF, &ui->YL_UITF, &ui->UITF_GET_BWC_Nomal, &ui->UITF_GET_BWC}) {
            parts.push_back(w.Create("Part", &root->transform()));
            list->push_back(Ref<GameObject>(parts.back()));
        }
        ui->beGiftBox = c.giftBox;
        ui->beSmallGift = c.small;
        tarvic->SmallBtUI = c.smallUi;
        tarvic->ShowBtUI = c.btUi;
        tarvic->beGetBWC = c.bwc;
        root->SetActive(true);
        std::vector<bool> shown;
        for (GameObject* p : parts)
            shown.push_back(p->activeSelf());
        EXPECT_EQ(shown, c.want) << "gift box " << c.giftBox << " small " << c.small << " layout " << c.smallUi
                                 << " bt " << c.btUi << " bwc " << c.bwc;
        // Removed at once, so each case starts with a new component that has made no choice yet.
        eng::Object::DestroyImmediate(root);
    }
    tarvic->beGetBWC = false;

    // The carrier switch: China Unicom's list there, the normal list elsewhere.
    for (const auto& [channel, unicom] :
         std::vector<std::pair<std::string, bool>>{{"2000000", true}, {"0000000", false}}) {
        GameObject* root = w.Create("Carrier");
        root->SetActive(false);
        auto* lt = root->AddComponent<BtnLimitByLT>();
        GameObject* normal = w.Create("Normal", &root->transform());
        GameObject* limited = w.Create("Limited", &root->transform());
        lt->nomalShowList.push_back(Ref<GameObject>(normal));
        lt->showLimitLTList.push_back(Ref<GameObject>(limited));
        tarvic->channelId = channel;
        root->SetActive(true);
        // Both objects start active, so the component has to hide one of them on either channel;
        // leaving both as they were would fail.
        EXPECT_EQ(limited->activeSelf(), unicom) << channel;
        EXPECT_EQ(normal->activeSelf(), !unicom) << channel;
        eng::Object::DestroyImmediate(root);
    }
}

TEST_F(GiftPushTest, AServerReplyWithABadRuleKeepsItsOtherRulesAndSwitches) {
    // Set to false first, so that the true found afterwards can only come from the reply.
    tarvic->ShowBigGold = false;
    tarvic->getPacksListBack(R"({"status":1,"param":{"ShowBigGold":1,"ShowGiftsbox":"13_2_abc_1,13_2_100_1"}})");
    EXPECT_TRUE(tarvic->ShowBigGold);
    // The broken first rule is an empty place in the table and the second survives whole. The log
    // must quote the broken entry itself, which tells whoever wrote the text where to look.
    EXPECT_EQ(ShowGiftBox::showGiftBoxData, (Rules{{}, {13, 2, 100, 1}}));
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error, "13_2_abc_1"), 1);
    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    CloseOffers();
    // The next reply replaces the rules, and with them the used count.
    tarvic->getPacksListBack(R"({"status":1,"param":{"ShowGiftsbox":"13_2_100_1"}})");
    // The push above spent the only good rule. This one opens because the new reply loaded the
    // table again, and Offers() reaches 2 because the first offer was closed in between.
    EXPECT_TRUE(ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectTank));
    EXPECT_EQ(Offers(), 2);
}

TEST_F(GiftPushTest, TheChapterMapsGiftButtonShowsWhileAPackIsLeftAndOpensIt) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    // No birthday video is ready: the role packs decide.
    ADControl::instance->beTestADSite = true;
    ADControl::instance->AdSiteInfo.clear();
    PanelSelectChapter::OpenPanel(false, false, false);
    w.Step(2);
    PanelSelectChapter* hub = PanelSelectChapter::self;
    ASSERT_TRUE(hub && hub->btnGift);
    GameObject* button = hub->btnGift.get();
    EXPECT_TRUE(button->activeSelf()) << "both role packs are for sale";
    // Both flags are set for the button to disappear, then one is taken back. A single unsold pack
    // must be enough to bring it out again, and the click has to open that pack.
    data->saveBuyGiftCJX_30 = data->saveBuyGiftWDX_30 = true;
    w.Step(2);
    EXPECT_FALSE(button->activeSelf());
    data->saveBuyGiftCJX_30 = false;
    w.Step(2);
    ASSERT_TRUE(button->activeSelf());
    analytics.pageLogs.clear();
    Tap(hub, "BtnGift");
    EXPECT_TRUE(PanelGiftRole1CJ::bePanelActive());
    // Fatal on purpose: calling back() on an empty log would be undefined.
    ASSERT_FALSE(analytics.pageLogs.empty());
    EXPECT_EQ(analytics.pageLogs.back().GoalPage, "礼包");
    ADControl::instance->beTestADSite = false;
}

TEST_F(GiftPushTest, TheBuildsOwnRuleTextIsWholeAndEveryRuleCanBeMet) {
    ASSERT_TRUE(InitSet::self);
    const std::string text = InitSet::self->showGiftStr;
    ASSERT_FALSE(text.empty());
    w.log().Clear();
    ShowGiftBox::GetShowGiftBoxData(text);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error), 0) << w.log().Dump();
    for (const std::vector<int>& rule : ShowGiftBox::showGiftBoxData) {
        // Also fatal, because a rejected entry is kept as an empty rule and the lines below read
        // its fields by index.
        ASSERT_EQ(rule.size(), 4u);
        SCOPED_TRACE("kind " + std::to_string(rule[0]));
        EXPECT_GE(rule[1], 1);
        EXPECT_LE(rule[1], 5);
        // A percent of 0 or a count of 0 would load without an error and yet never open anything,
        // so a rule in the build's own text has to stay above both.
        EXPECT_GT(rule[2], 0);
        EXPECT_LE(rule[2], 100);
        EXPECT_GE(rule[3], 1);
        const auto kind = static_cast<GiftBoxEnum>(rule[0]);
        // The red packet is a switch for a button and is not opened by a push, so no price is
        // needed. Its path does matter, since the button looks for it on the chapter map only.
        if (kind == GiftBoxEnum::Gift_YSQ) {
            EXPECT_EQ(rule[1], static_cast<int>(GiftBoxPathEnum::Path_SelectChapter)) << "the red packet's switch";
            continue;
        }
        const int payPoint = ShowGiftBox::PricePayPoint(kind);
        // A pay point of 0 is treated as having no price to compare, which would keep the kind
        // from being ranked among the others.
        ASSERT_NE(payPoint, 0);
        ASSERT_TRUE(PaymentData::Find(payPoint)) << "pay point " << payPoint;
        EXPECT_LT(PaymentData::GetPrice(payPoint), 50.f) << "a pack of 50 yuan or more is never pushed";
    }
}

TEST_F(GiftPushTest, TheClearScreensBirthdayOfferStillComesWhenTheRulesNameOnlyPacksThatOpenNothing) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    ADControl* ad = ADControl::instance;
    ad->beTestADSite = true;
    ad->AdSiteInfo = {static_cast<int>(WatchVideoSite::Vostrel的生日礼物)};
    // No video has been watched yet, so the birthday offer cannot be missing because its limit is
    // used up.
    ad->SetWatchVideoSaveTimes(WatchVideoType::Vostrel礼物_结算, 0);
    PanelGameSuccess::OpenPanel();
    w.Step();
    ASSERT_TRUE(PanelGameSuccess::self);
    struct Case {
        std::string rules;
        bool birthdayOffer;
    };
    // Path 5 is the settlement. Kinds 6 and 11 open nothing, so the push reports failure and the
    // clear screen makes its own birthday offer. Kind 13 opens a role offer, and the birthday
    // panel must then stay away.
    for (const Case& c : {Case{"6_5_100_1,11_5_100_1", true}, Case{"13_5_100_1", false}}) {
        SCOPED_TRACE(c.rules);
        // The first case leaves the birthday panel open, which would make the second look as if it
        // had been offered again.
        if (PanelGiftVSTLW::self) PanelGiftVSTLW::self->gameObject().SetActive(false);
        ShowGiftBox::GetShowGiftBoxData(c.rules);
        PanelGameSuccess::self->ShowPushGift();
        EXPECT_EQ(PanelGiftVSTLW::bePanelActive(), c.birthdayOffer);
        if (c.birthdayOffer) {
            EXPECT_EQ(PanelGiftVSTLW::self->videoType, WatchVideoType::Vostrel礼物_结算);
        }
    }
    ad->beTestADSite = false;
}
