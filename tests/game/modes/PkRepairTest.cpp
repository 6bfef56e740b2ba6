/*
 * Tests the repair prompt that comes between the PK entry screen and the search for a rival when
 * the tank is worn. After BootPk, OpenWorn wears the tank down and taps start, which brings the
 * prompt up; the tests then tap its buttons and look at durability, money and open panels.
 * Expected prices are read from the repair table with PriceAt, and Afford and Held work in
 * whichever currency that price names, so no amount or currency is fixed here.
 */
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/garage/RoleCostData.h"
#include "game/modes/PanelMatchRival.h"
#include "game/modes/PanelPKRepairTips.h"
#include "game/services/ADControl.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "tests/game/modes/PkPanelFixture.h"

using namespace eng;

namespace {

class PkRepairTest : public PkPanelFixture {
protected:
    // The entry screen's start with a worn tank opens the prompt.
    PanelPKRepairTips* OpenWorn(int hp, int maxHp) {
        SetTank(hp, maxHp);
        PanelBattlePKGoal* entry = OpenEntry();
        if (!entry) return nullptr;
        Tap(entry->btnStart.get());
        EXPECT_TRUE(PanelPKRepairTips::bePanelActive());
        return PanelPKRepairTips::self;
    }
    static CostDatas PriceAt(int percent) { return RoleCostData::self->getRepairCost(percent).value(); }
    // Only the currency of the price is filled, and the other stays at 0. Enough means 7 more than
    // the price, so a balance of 7 afterwards proves that exactly the price was taken; short means
    // 1 less.
    void Afford(const CostDatas& c, bool enough) {
        data->saveCoin = data->saveDiamond = 0;
        (c.costType == Constant::T_IitemType::Coins ? data->saveCoin : data->saveDiamond) =
            enough ? c.costNum + 7 : c.costNum - 1;
    }
    int Held(const CostDatas& c) const {
        return c.costType == Constant::T_IitemType::Coins ? data->saveCoin : data->saveDiamond;
    }
};

TEST_F(PkRepairTest, ThePromptShowsTheDurabilityAndThePriceOfTheRepairTable) {
    BootPk();
    PanelPKRepairTips* p = OpenWorn(45, 120);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nowHpTX->text, "45");
    EXPECT_EQ(p->maxHpTX->text, "120");
    // The bar shows the exact share, 0.375, while the price is looked up by the whole percent
    // below it, 37.
    EXPECT_NEAR(p->hpFillImg->fillAmount(), 45.f / 120.f, 1e-4f);
    // 45 of 120 is 37 %.
    const CostDatas price = PriceAt(37);
    EXPECT_EQ(p->costword->text,
              "耐久不足50%\n是否花费" + std::to_string(price.costNum) + Constant::getObjStr(price.costType) + "修复？");
    // Whether a video is ready depends on the ad service, so the expected state is asked for here.
    // The back button shows exactly when the video button does not.
    const bool video = ADControl::instance && ADControl::instance->HasAd(static_cast<WatchVideoSite>(-10));
    EXPECT_EQ(p->btnWatchVideo->activeSelf(), video);
    EXPECT_EQ(p->btnBack->activeSelf(), !video);
    // The background closes the prompt only at full durability.
    Tap(p->bgBtn.get());
    EXPECT_TRUE(PanelPKRepairTips::bePanelActive());
}

TEST_F(PkRepairTest, APaidRepairFillsTheTankAndThePlayerPressesStartAgain) {
    BootPk();
    PanelPKRepairTips* p = OpenWorn(40, 100);
    ASSERT_NE(p, nullptr);
    const CostDatas price = PriceAt(40);
    Afford(price, true);
    Tap(p->btnRepair.get());
    EXPECT_EQ(data->_savePlayers[0].Hp, 100);
    EXPECT_EQ(Held(price), 7);
    EXPECT_FALSE(PanelPKRepairTips::bePanelActive());
    EXPECT_TRUE(PanelBattlePKGoal::bePanelActive());
    EXPECT_FALSE(PanelMatchRival::bePanelActive());
    // The repair itself does not go on to the match. At 100 of 100 the same start button now
    // passes the prompt by.
    Tap(PanelBattlePKGoal::self->btnStart.get());
    EXPECT_TRUE(PanelMatchRival::bePanelActive());
}

TEST_F(PkRepairTest, ShortOfMoneyThePackOfTheMissingCurrencyIsOfferedAndNothingIsRepaired) {
    BootPk();
    PanelPKRepairTips* p = OpenWorn(20, 100);
    ASSERT_NE(p, nullptr);
    const CostDatas price = PriceAt(20);
    Afford(price, false);
    // Both records are static, so they are emptied to make entry 0 the one this tap caused.
    PanelRMBTips::openings.clear();
    PaymentData::grants.clear();
    Tap(p->btnRepair.get());
    EXPECT_EQ(data->_savePlayers[0].Hp, 20);
    EXPECT_EQ(Held(price), price.costNum - 1);
    ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
    // The pack follows from the currency of the price, so it is looked up, not written as a
    // number.
    const int pack = PanelRMBTips::GetSdkIdByShortage(price.costType);
    EXPECT_EQ(PanelRMBTips::openings[0].sdkId, pack);
    // Buying the pack only buys the pack; the player presses repair again.
    ASSERT_TRUE(PanelRMBTips::openings[0].successAction);
    PanelRMBTips::openings[0].successAction();
    ASSERT_FALSE(PaymentData::grants.empty());
    EXPECT_EQ(data->_savePlayers[0].Hp, 20);
    EXPECT_TRUE(PanelPKRepairTips::bePanelActive());
}

TEST_F(PkRepairTest, AtFullDurabilityThereIsNothingToRepair) {
    BootPk();
    SetTank(100, 100);
    // The prompt is opened directly, because the entry screen's start goes straight to the search
    // for a rival at full durability.
    PanelPKRepairTips::OpenPanel(RoleType::T_Tank, 0);
    PanelPKRepairTips* p = PanelPKRepairTips::self;
    ASSERT_TRUE(PanelPKRepairTips::bePanelActive());
    EXPECT_EQ(p->costword->text, "当前耐久已满");
    // With 500 of each, a total of 1000 afterwards shows that neither currency was charged.
    data->saveCoin = data->saveDiamond = 500;
    p->BtnRepair();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"耐久已满，无需修复！"});
    EXPECT_EQ(data->saveCoin + data->saveDiamond, 1000);
    Tap(p->bgBtn.get());
    EXPECT_FALSE(PanelPKRepairTips::bePanelActive());

    // More than the maximum (a maximum lowered by the content) counts as full, not as a repair without a price.
    SetTank(120, 100);
    PanelPKRepairTips::OpenPanel(RoleType::T_Tank, 0);
    EXPECT_EQ(p->costword->text, "当前耐久已满");
    p->BtnRepair();
    EXPECT_EQ(Toasts(), std::vector<std::string>{"耐久已满，无需修复！"});
    // The surplus is kept: 120 is not cut down to the maximum of 100.
    EXPECT_EQ(data->_savePlayers[0].Hp, 120);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "PanelPKRepairTips"), 0);
}

} // namespace
