/*
 * Covers the three VIP tiers: what a grant changes, how the panels sell a tier, and how a redeem
 * code gives one. Tiers are numbered from 0, so tier 0 sets saveVip1, and their prices and
 * payments use the ids 25, 26 and 27. A purchase goes from a panel's button to the store's pending
 * request and grants the tier when the answer is a success. A panel opened by a level win also
 * pauses the game, and it carries the win on when it closes, whether by purchase or by refusal.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/store/PlayerPrefs.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/PanelStoryDialog.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelVip.h"
#include "game/shop/PanelVip_Diamond.h"
#include "game/shop/PanelVip_Gold.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/shop/PaymentData.h"
#include "game/shop/VipGold.h"

#include <string>
#include <vector>

namespace {

using VipTiersTest = GarageFixture;

} // namespace

TEST_F(VipTiersTest, EachTierGrantsItsRoleItsDiamondsAndItsFlag) {
    struct Case {
        int tier;
        bool roleOwned;
        RoleType roleType;
        int roleI;
        int diamonds;
    };
    // Tiers 1 and 2 run twice, with their tank new and already owned, because the grant must not
    // lower a role that has been upgraded.
    const std::vector<Case> cases = {
        {0, false, RoleType::T_Plane, 1, 20}, {1, false, RoleType::T_Tank, 4, 100}, {1, true, RoleType::T_Tank, 4, 100},
        {2, false, RoleType::T_Tank, 5, 300}, {2, true, RoleType::T_Tank, 5, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tier) + (c.roleOwned ? " owned" : " new"));
        // The cases share one player, so flags from the case before are cleared or they would
        // count as this one's.
        data->saveVip1 = data->saveVip2 = data->saveVip3 = data->beChangeRole1 = false;
        data->saveDiamond = 7;
        Data::SavePlayer* role = data->GetSavePlayer(c.roleType, c.roleI);
        ASSERT_TRUE(role);
        // Level 0 means the role is not owned. The grant raises it to 1, while an owned role keeps
        // its level 3.
        role->level = c.roleOwned ? 3 : 0;
        PanelVip::BuyVip(c.tier);
        EXPECT_EQ(role->level, c.roleOwned ? 3 : 1);
        EXPECT_EQ(data->saveDiamond, 7 + c.diamonds);
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Diamond"), 7 + c.diamonds) << "saved";
        // Compared as a set, so a grant that also switched on another tier would fail.
        const bool flags[] = {data->saveVip1, data->saveVip2, data->saveVip3};
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(flags[t], t == c.tier) << "tier " << t;
        EXPECT_EQ(eng::PlayerPrefs::GetInt("saveVip" + std::to_string(c.tier + 1)), 1);
        // Of the three tiers, the middle one alone sets this flag.
        EXPECT_EQ(data->beChangeRole1, c.tier == 1);
    }
}

TEST_F(VipTiersTest, AnIndexOutsideTheTiersOnlyRedrawsAnOpenShop) {
    PanelGameShop::OpenPanel();
    w.Step();
    ASSERT_TRUE(PanelGameShop::bePanelActive());
    const int redraws = PanelGameShop::self->showGiftScrollViewCalls;
    data->saveDiamond = 5;
    // One index past the end and one below zero. Neither may grant anything, yet both still redraw
    // the open shop, which gives the two extra redraws.
    for (int index : {3, -1}) {
        PanelVip::BuyVip(index);
        EXPECT_EQ(data->saveDiamond, 5);
        EXPECT_FALSE(data->saveVip1 || data->saveVip2 || data->saveVip3);
    }
    EXPECT_EQ(PanelGameShop::self->showGiftScrollViewCalls, redraws + 2);
}

TEST_F(VipTiersTest, FromAMenuThePanelStaysOpenAndShowsTheTierOwned) {
    PanelVip::OpenPanel(false);
    w.Step(30);
    PanelVip* vip = PanelVip::self;
    ASSERT_TRUE(PanelVip::bePanelActive()) << w.log().Dump();
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    EXPECT_TRUE(vip->btnHVip2->activeSelf());
    EXPECT_FALSE(vip->hVip2Already->activeSelf());
    Tap(vip, "Frame/Vip2/BtnBuy");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 26);
    Answer("cancel");
    EXPECT_FALSE(data->saveVip2);
    EXPECT_TRUE(PanelVip::bePanelActive());

    // Emptied so that the single record expected below comes from the successful attempt.
    analytics.chargeLogs.clear();
    Tap(vip, "Frame/Vip2/BtnBuy");
    Answer("success");
    EXPECT_TRUE(data->saveVip2);
    EXPECT_TRUE(PanelVip::bePanelActive());
    EXPECT_FALSE(vip->btnHVip2->activeSelf());
    EXPECT_TRUE(vip->hVip2Already->activeSelf());
    // The neighbouring tier keeps its buy button, so owning tier 1 does not hide the others.
    EXPECT_TRUE(vip->btnHVip1->activeSelf());
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, 26);
    // An owned tier starts no payment, from any panel.
    PanelVip::BuyTier(1, [] { ADD_FAILURE() << "owned tier bought again"; });
    PanelVip_Diamond::OpenPanel(false);
    w.Step();
    EXPECT_FALSE(PanelVip_Diamond::self->btnVIP_YG->activeSelf());
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(VipTiersTest, OpenedByALevelWinThePanelPausesAndAPurchaseGoesOnWithTheWin) {
    // The rest of the win: the chapter-end dialogue is asked for, and it or the clear screen shows (each holds
    // a pause of its own; it is put away here).
    auto wentOn = [](size_t asked, int clears) {
        const auto& requests = PanelStoryDialog::requests;
        const bool dialogueAsked = requests.size() == asked + 1 && requests.back().path == DialogPath::Path_ChapterEnd;
        bool next = false;
        if (PanelStoryDialog::bePanelActive()) {
            next = true;
            // Hiding the panel that came next also lets go of its pause, so this helper has to run
            // before a test checks that the game is no longer paused.
            PanelStoryDialog::self->gameObject().SetActive(false);
        } else if (PanelGameSuccess::openCalls == clears + 1) {
            next = true;
            if (PanelGameSuccess::self) PanelGameSuccess::self->gameObject().SetActive(false);
        }
        return dialogueAsked && next;
    };
    // Both counts are static and keep growing across tests, so they are noted here and compared by
    // difference.
    size_t asked = PanelStoryDialog::requests.size();
    int clears = PanelGameSuccess::openCalls;
    PanelVip_ZhiZun::OpenPanel(true, false);
    w.Step();
    ASSERT_TRUE(PanelVip_ZhiZun::bePanelActive()) << w.log().Dump();
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    EXPECT_EQ(PanelStoryDialog::requests.size(), asked) << "nothing goes on while the offer shows";
    // Unscaled: the tap still lands while the game is paused.
    w.Step(30);
    Tap(PanelVip_ZhiZun::self, "Frame/YG/BtnBuy");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 27);
    Answer("success");
    EXPECT_TRUE(data->saveVip3);
    EXPECT_FALSE(PanelVip_ZhiZun::bePanelActive());
    EXPECT_TRUE(wentOn(asked, clears));
    EXPECT_FALSE(TimeScale::GetCurIsPause()) << "the offer's own pause is released";

    // Declined from the win: closing alone goes on, once.
    asked = PanelStoryDialog::requests.size();
    clears = PanelGameSuccess::openCalls;
    PanelVip::OpenPanel(true);
    w.Step();
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    PanelVip::self->BtnBack();
    EXPECT_TRUE(wentOn(asked, clears));
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    // The panel is closed by now; if the handler carried the win on a second time, the number of
    // requests would rise to asked + 2.
    PanelVip::self->BtnBack();
    EXPECT_EQ(PanelStoryDialog::requests.size(), asked + 1) << "a second close goes on no further";
}

TEST_F(VipTiersTest, PriceLabelsWriteTheFullPriceWhileTheDigitsShowWholeYuan) {
    struct Case {
        float price;
        const char* priceText;
        const char* buyText;
        int digits;
    };
    // Texts keep the decimals the price has and drop empty ones, so 10 is not written as 10.0. The
    // digits cut the fraction off: 12.9 shows 12 and 0.05 shows 0.
    const std::vector<Case> cases = {
        {12.9f, "黄金特权，仅需12.9元", "点击即为确认花费12.9元购买黄金特权", 12},
        {10.f, "黄金特权，仅需10元", "点击即为确认花费10元购买黄金特权", 10},
        {0.05f, "黄金特权，仅需0.05元", "点击即为确认花费0.05元购买黄金特权", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceText);
        // The price is changed before the panel opens, because the labels take it from there on
        // opening.
        PaymentData::self->DicData[25].Price = c.price;
        PanelVip_Gold::OpenPanel(false);
        w.Step();
        VipGold* label = PanelVip_Gold::self->GetComponentInChildren<VipGold>(true);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->uiPriceTX_YG->text, c.priceText);
        EXPECT_EQ(label->uiPriceTX_KS->text, c.priceText);
        EXPECT_EQ(label->uiBuyTX->text, c.buyText);
        EXPECT_EQ(label->costNum_YG->nums, c.digits);
        PanelVip_Gold::self->BtnBack();
        w.Step();
    }
    // The side-by-side panel draws its digits once, cut to whole yuan.
    PaymentData::self->DicData[26].Price = 29.99f;
    PanelVip::OpenPanel(false);
    w.Step(2);
    EXPECT_EQ(PanelVip::self->vip2AllCostNum->nums, 29);
}

TEST_F(VipTiersTest, RedeemCodesAndServerItemsGrantTheTierForRealOnce) {
    struct Case {
        const char* item;
        int tier;
        int diamonds;
        const char* word;
    };
    // The item ids 3, 4 and 83 stand for tiers 0, 1 and 2.
    for (const Case& c :
         {Case{"3", 0, 20, "黄金特权"}, Case{"4", 1, 100, "钻石特权"}, Case{"83", 2, 300, "至尊特权"}}) {
        SCOPED_TRACE(c.word);
        // Starting from zero, the balance afterwards is exactly what the tier gave.
        data->saveDiamond = 0;
        // The middle string names the item; the call returns the tier's display name when it was
        // granted.
        EXPECT_EQ(data->ShowKeyAchieve({"1", c.item, "1"}), c.word);
        EXPECT_TRUE(PanelVip::TierOwned(c.tier));
        EXPECT_EQ(data->saveDiamond, c.diamonds);
        // Owned: a second code gives nothing.
        EXPECT_EQ(data->ShowKeyAchieve({"1", c.item, "1"}), "");
        EXPECT_EQ(data->saveDiamond, c.diamonds);
    }
    // The same roles as in the grant test: plane 1 for tier 0, tanks 4 and 5 for tiers 1 and 2.
    // Level 1 shows that they became owned and not just that the flags were set.
    EXPECT_EQ(data->_saveFollowC[1].level, 1);
    EXPECT_EQ(data->_savePlayers[4].level, 1);
    EXPECT_EQ(data->_savePlayers[5].level, 1);
}
