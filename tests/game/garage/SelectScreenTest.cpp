/*
 * Plays the tank and plane selection screens through taps and swipes, from browsing and buying to
 * starting a chapter. A test sets balances, levels or switches, opens a screen, waits until it
 * takes taps, and then compares the saved data, the visible buttons, the orders waiting at the
 * store and the two analytics logs. Spending in-game currency adds to the consume log and a store
 * purchase to the charge log, so the pair shows how something was paid for. Data written behind an
 * open screen needs a call to showDetials before the buttons reflect it.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/RoleCostData.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/ShowCostBtn.h"

#include "engine/ui/UiPointer.h"
#include "tests/support/UiDriver.h"

#include <algorithm>

#include <string>
#include <vector>

using eng::PlayerPrefs;

namespace {

class SelectScreenTest : public GarageFixture {
protected:
    PanelSelectTank* tanks() const { return PanelSelectTank::self; }
    PanelSelectPlane* planes() const { return PanelSelectPlane::self; }
    // A browsing step: the carousel swaps the role after 0.3 s and takes taps again after its settle time.
    void Browse(const eng::Behaviour* panel, const std::string& button) {
        Tap(panel, button);
        // Without the full wait the next tap would fall into the slide and be dropped.
        w.RunFor(1.2f);
    }
    void OpenPlaneScreen() {
        // Goes straight to the plane screen; being active is not enough, because taps are refused
        // until canClick is set.
        PanelSelectPlane::OpenPanel(true, false, false);
        ASSERT_TRUE(
            w.RunUntil([] { return PanelSelectPlane::bePanelActive() && PanelSelectPlane::self->canClick; }, 120));
    }
    std::string PromptText() const {
        const eng::Text* t = PanelRMBTips::self ? PanelRMBTips::self->promptText.get() : nullptr;
        return t ? t->text : std::string();
    }
    int Price(RoleType type, int roleI) const {
        return RoleCostData::self->GetRoleCost(type, roleI)->buyRoleCost.costNum;
    }
    // The amount of currency the pack grants, not what it costs in yuan; the id must be in the
    // payment table, as the result is dereferenced at once.
    int PackAmount(int sdk) const { return PaymentData::Find(sdk)->nums; }
};

} // namespace

TEST_F(SelectScreenTest, BrowsingWrapsAroundAndSavesTheIndexAtOnce) {
    OpenTankScreen();
    ASSERT_EQ(data->curPlayerI, 0);
    // One step left of index 0 lands on the last tank; two steps right then pass 0 and reach 1.
    Browse(tanks(), "BtnLeft");
    EXPECT_EQ(data->curPlayerI, Data::MaxPlayer - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("curPlayerI"), Data::MaxPlayer - 1);
    Browse(tanks(), "BtnRight");
    Browse(tanks(), "BtnRight");
    EXPECT_EQ(data->curPlayerI, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("curPlayerI"), 1);
    // A tank not owned shows its price and no level-up.
    EXPECT_TRUE(Shown(tanks(), "BtnStrip/BtnUnLock"));
    EXPECT_FALSE(Shown(tanks(), "BtnStrip/BtnUpdate"));

    OpenPlaneScreen();
    // The index is set by hand to the last plane, so that a single step right has to wrap.
    data->curFollowCI = Data::MaxFollowC - 1;
    Browse(planes(), "BtnRight");
    EXPECT_EQ(data->curFollowCI, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("curFollowCI"), 0);
    EXPECT_TRUE(Shown(planes(), "BtnStrip/BtnUpdate"));
}

TEST_F(SelectScreenTest, TapsDuringTheCarouselAreIgnored) {
    OpenTankScreen();
    Tap(tanks(), "BtnRight");
    // Still sliding: a second step is refused.
    Tap(tanks(), "BtnRight");
    w.RunFor(1.2f);
    // The index ends at 1 and not 2: the refused tap is dropped, not queued until the slide is
    // over.
    EXPECT_EQ(data->curPlayerI, 1);
}

TEST_F(SelectScreenTest, BuyingATankWithEnoughCoinsUnlocksItAndRecordsOneSpend) {
    data->saveCoin = Price(RoleType::T_Tank, 1) + 50;
    OpenTankScreen();
    Browse(tanks(), "BtnRight");
    Tap(tanks(), "BtnStrip/BtnUnLock");
    const Data::SavePlayer& tank = data->_savePlayers[1];
    EXPECT_EQ(tank.level, 1);
    EXPECT_EQ(tank.Hp, tank.MaxHp);
    EXPECT_EQ(data->saveCoin, 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 50);
    EXPECT_EQ(analytics.consumeLogs.size(), 1u);
    EXPECT_TRUE(analytics.chargeLogs.empty());
    EXPECT_EQ(Waiting(), 0);
    // The strip redraws in the owned form.
    EXPECT_FALSE(Shown(tanks(), "BtnStrip/BtnUnLock"));
    EXPECT_TRUE(Shown(tanks(), "BtnStrip/BtnUpdate"));
}

TEST_F(SelectScreenTest, ShortOfCoinsThePromptSellsCoinsAndOnlyTheStoresSuccessCompletesTheBuy) {
    data->saveCoin = 100;
    OpenTankScreen();
    Browse(tanks(), "BtnRight");
    Tap(tanks(), "BtnStrip/BtnUnLock");
    ASSERT_TRUE(PanelRMBTips::bePanelActive());
    EXPECT_EQ(PanelRMBTips::self->sdkId, 11);
    EXPECT_EQ(PromptText(), "您的金币不足，\n是否花费6元购买" + std::to_string(PackAmount(11)) + "金币");

    // Each refusal leaves the tank locked, the coins at 100 and the prompt open, which is why the
    // same button can be tapped again.
    for (const char* refused : {"fail", "cancel"}) {
        SCOPED_TRACE(refused);
        Tap(PanelRMBTips::self, "Frame/BtnBuy");
        // The order is still open here, and the count is asserted before the first entry is read.
        ASSERT_EQ(Waiting(), 1);
        EXPECT_EQ(store->pending()[0].payPoint, 11);
        Answer(refused);
        EXPECT_EQ(data->saveCoin, 100);
        EXPECT_EQ(data->_savePlayers[1].level, 0);
        EXPECT_TRUE(analytics.chargeLogs.empty());
        EXPECT_TRUE(PanelRMBTips::bePanelActive()) << "the prompt stays for another try";
    }
    Tap(PanelRMBTips::self, "Frame/BtnBuy");
    Answer("success");
    EXPECT_FALSE(PanelRMBTips::bePanelActive());
    EXPECT_EQ(data->_savePlayers[1].level, 1);
    // The pack is credited and the waiting tank purchase is then completed without another tap, so
    // the balance is 100 plus the pack minus the price, with one charge for the pack and one spend
    // for the tank.
    EXPECT_EQ(data->saveCoin, 100 + PackAmount(11) - Price(RoleType::T_Tank, 1));
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.consumeLogs.size(), 1u);
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(SelectScreenTest, ARealMoneyTankIsGrantedOnlyOnTheStoresSuccess) {
    OpenTankScreen();
    data->curPlayerI = 4;
    // Redraws the strip for tank 4; until then it would still offer what belongs to tank 0.
    tanks()->showDetials(true);
    const int sdk = RoleCostData::self->buyTankCost[4].buyRoleCost.SdkId;
    ASSERT_GT(sdk, 0);
    Tap(tanks(), "BtnStrip/BtnUnLock");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, sdk);
    Answer("cancel");
    EXPECT_EQ(data->_savePlayers[4].level, 0);
    Tap(tanks(), "BtnStrip/BtnUnLock");
    Answer("success");
    EXPECT_EQ(data->_savePlayers[4].level, 1);
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_TRUE(analytics.consumeLogs.empty());
}

TEST_F(SelectScreenTest, StartingNeedsAnOwnedTankThenLeadsThroughThePlaneScreen) {
    OpenTankScreen();
    Browse(tanks(), "BtnRight");
    Tap(tanks(), "BtnStart");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"角色尚未购买！"});
    EXPECT_FALSE(PanelSelectPlane::bePanelActive());
    // The refusal slides the screen back to an owned tank, and the next tap on start only counts
    // once that is over.
    w.RunFor(1.2f);
    EXPECT_EQ(data->curPlayerI, 0) << "back to the tank owned from the start";

    Tap(tanks(), "BtnStart");
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
    ASSERT_TRUE(PanelSelectPlane::bePanelActive());
    EXPECT_FALSE(planes()->showSelectChapter);
    w.RunFor(1.f);
    // Back returns to the tank screen; start again and on to the chapter hub.
    Tap(planes(), "BtnBack");
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
    w.RunFor(1.f);
    Tap(tanks(), "BtnStart");
    w.RunFor(1.f);
    ASSERT_FALSE(PanelSelectChapter::bePanelActive());
    data->curFollowCI = 2;
    planes()->showDetials(false);
    Tap(planes(), "BtnStart");
    EXPECT_TRUE(PanelSelectPlane::bePanelActive()) << "plane 2 is not owned";
    w.RunFor(1.f);
    EXPECT_EQ(data->curFollowCI, 0);
    Tap(planes(), "BtnStart");
    EXPECT_FALSE(PanelSelectPlane::bePanelActive());
    // The world pool loads first, then the chapter hub opens.
    EXPECT_TRUE(w.RunUntil([] { return PanelSelectChapter::bePanelActive(); }, 1200)) << w.log().Dump();
}

TEST_F(SelectScreenTest, FromTheHubBackNeverLeavesALockedRoleCurrent) {
    PanelSelectTank::OpenPanel(true, false, false);
    // self is tested first, as the panel may not exist yet when the condition first runs.
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectTank::self && PanelSelectTank::self->canClick; }, 120));
    data->_savePlayers[2].level = 3;
    // Tank 5 is locked while 0 and 2 are owned; going back settles on 0, the lowest index,
    // although tank 2 was raised to level 3.
    data->curPlayerI = 5;
    tanks()->showDetials(false);
    Tap(tanks(), "BtnBack");
    EXPECT_FALSE(PanelSelectTank::bePanelActive());
    EXPECT_EQ(data->curPlayerI, 0) << "the lowest owned tank";
}

TEST_F(SelectScreenTest, AFragmentUnlockSpendsTheFragmentsInsteadOfThePrice) {
    const RoleCost& cost = RoleCostData::self->buyTankCost[2];
    ASSERT_TRUE(cost.beUseDebris);
    data->saveCoin = 0;
    // One fragment short, with no coins either, so neither way of paying can succeed.
    data->tankDebris[2] = cost.costDedirsNum - 1;
    OpenTankScreen();
    data->curPlayerI = 2;
    tanks()->showDetials(false);
    const eng::Text* line = tanks()->tanksBtnContrl->unLockDebrisCost.get();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text,
              "(" + std::to_string(cost.costDedirsNum - 1) + "/" + std::to_string(cost.costDedirsNum) + "          )");
    // Too few: the price is asked for, and coins are short.
    Tap(tanks(), "BtnStrip/BtnUnLock");
    EXPECT_TRUE(PanelRMBTips::bePanelActive());
    Tap(PanelRMBTips::self, "Frame/BtnBack");
    EXPECT_FALSE(PanelRMBTips::bePanelActive());

    data->tankDebris[2] = cost.costDedirsNum + 3;
    tanks()->showDetials(false);
    Tap(tanks(), "BtnStrip/BtnUnLock");
    EXPECT_EQ(data->_savePlayers[2].level, 1);
    // Only the required number is taken: cost plus 3 leaves 3, and the balance and the spend log
    // stay untouched.
    EXPECT_EQ(data->tankDebris[2], 3);
    EXPECT_EQ(data->saveCoin, 0);
    EXPECT_TRUE(analytics.consumeLogs.empty());
}

TEST_F(SelectScreenTest, OnTheSelectionScreenMaximumLevelAndRepairTakeTurnsByTheRepairSwitchAndDurability) {
    OpenTankScreen();
    TarvicManager* tarvic = TarvicManager::self;
    ASSERT_TRUE(tarvic);
    const int maxLevel = RoleCostData::self->MaxLevel;
    struct Case {
        bool repairSwitch;
        int level;
        bool damaged;
        bool maxShown, repairShown;
    };
    // With the switch off the repair button shows even on an undamaged tank. With it on, level 3
    // at full Hp shows the maximum-level button, while one missing Hp or having reached the top
    // level brings the repair button back.
    const std::vector<Case> cases = {
        {false, 3, false, false, true},
        {true, 3, false, true, false},
        {true, 3, true, false, true},
        {true, maxLevel, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.repairSwitch << " level " << c.level << " damaged "
                                        << c.damaged);
        tarvic->beRepairBtn = c.repairSwitch;
        // UpRoleLv takes a difference, not a target, so staying at level 3 passes 0.
        data->UpRoleLv(RoleType::T_Tank, 0, c.level - data->_savePlayers[0].level);
        // Set after the level change, so the damage is measured from the MaxHp that then applies.
        data->_savePlayers[0].Hp = data->_savePlayers[0].MaxHp - (c.damaged ? 1 : 0);
        tanks()->showDetials(false);
        EXPECT_EQ(Shown(tanks(), "BtnStrip/BtnMaxLevel"), c.maxShown);
        EXPECT_EQ(Shown(tanks(), "BtnStrip/BtnRepair"), c.repairShown);
        // The level-up stays as a preview of the next price, capped below the maximum level.
        EXPECT_TRUE(Shown(tanks(), "BtnStrip/BtnUpdate"));
        // At the top level there is no next step to price, so the row of the level below is
        // expected: with a maximum of 10, for example, level 10 reads row 9.
        const CostDatas want = RoleCostData::self->GetRoleUpLVCost(std::min(c.level, maxLevel - 1));
        const eng::Text* price = tanks()->tanksBtnContrl->btnUpdate->costCoinsNum.get();
        ASSERT_TRUE(price);
        EXPECT_EQ(price->text, std::to_string(want.costNum));
    }
    // The switch lives in the shared manager and is put back for what runs after.
    tarvic->beRepairBtn = false;
}

TEST_F(SelectScreenTest, ARealMoneyPriceShowsTheCataloguePriceNotTheAmount) {
    OpenTankScreen();
    data->curPlayerI = 5;
    tanks()->showDetials(false);
    const CostDatas buy = RoleCostData::self->buyTankCost[5].buyRoleCost;
    ASSERT_EQ(buy.costType, Constant::T_IitemType::RMB);
    const ShowCostBtn* cost = tanks()->tanksBtnContrl->costUnLock.get();
    ASSERT_TRUE(cost);
    EXPECT_TRUE(cost->costRMBTF->gameObject().activeSelf());
    EXPECT_FALSE(cost->costCoinsTF->gameObject().activeSelf());
    // The catalogue price is looked up by pay point and cut to a whole number before it is
    // compared.
    EXPECT_EQ(cost->costRMBNum->nums, static_cast<int>(PaymentData::GetPrice(buy.SdkId)));
}

TEST_F(SelectScreenTest, ASwipeOverTheModelBrowses) {
    OpenTankScreen();
    const std::string area = "GameUI/UICanvas/" + tanks()->gameObject().name() + "/SlideArea";
    const auto centre = eng::UiPointer::ScreenCenterOf(area);
    ASSERT_TRUE(centre);
    // A finger moving left shows the next tank, one moving right the previous one.
    UiDriver::Drag(w, *centre, *centre - eng::Vector2(330.f, 0.f), 3);
    w.RunFor(1.2f);
    EXPECT_EQ(data->curPlayerI, 1);
    UiDriver::Drag(w, *centre, *centre + eng::Vector2(330.f, 0.f), 3);
    w.RunFor(1.2f);
    EXPECT_EQ(data->curPlayerI, 0);
    // A short move is no swipe.
    UiDriver::Drag(w, *centre, *centre + eng::Vector2(60.f, 0.f), 3);
    w.RunFor(1.2f);
    EXPECT_EQ(data->curPlayerI, 0);
}

TEST_F(SelectScreenTest, OpeningShowsTheTankTheNextChapterPushesOrTheBestOneAsked) {
    // With the role push on, chapter 3 pushes tank slot 2 (the table is one-based): it becomes current.
    TarvicManager::self->bePopRole = true;
    // Index 1 passed means index 2 comes next, which is chapter 3 when counted from one.
    data->savePassChapterI = 1;
    OpenTankScreen();
    EXPECT_EQ(data->curPlayerI, 2);
    EXPECT_EQ(tanks()->pushRoleI, 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("curPlayerI"), 2);
    EXPECT_TRUE(Shown(tanks(), "BtnStrip/BtnUnLock"));
    tanks()->exitPanel();

    // Back from the upgrade screen the role stays whatever the push says.
    data->curPlayerI = 0;
    // The push is still on and tank 2 still locked, yet this way of opening leaves tank 0 current.
    PanelSelectTank::OpenPanel(false, true, false);
    EXPECT_EQ(data->curPlayerI, 0);
    tanks()->exitPanel();

    // Once the pushed tank is owned, a request for the best tank is honoured and cleared.
    data->_savePlayers[2].level = 1;
    data->_savePlayers[4].level = 2;
    // A one-time request: with tank 2 owned the push no longer applies, tank 4 at level 2 beats
    // tank 2 at level 1, and opening the screen resets the flag.
    data->beChangeRole1 = true;
    OpenTankScreen();
    EXPECT_EQ(data->curPlayerI, 4);
    EXPECT_FALSE(data->beChangeRole1);
    TarvicManager::self->bePopRole = false;
}

TEST_F(SelectScreenTest, APlaneShortOfCoinsIsBoughtWithTheBigCoinPackWhenTheServerOffersIt) {
    // The switch makes the prompt offer coin pack 18 in place of pack 11.
    TarvicManager::self->ShowBigGold = true;
    data->saveCoin = 0;
    OpenPlaneScreen();
    Browse(planes(), "BtnRight");
    ASSERT_EQ(data->curFollowCI, 1);
    Tap(planes(), "BtnStrip/BtnUnLock");
    ASSERT_TRUE(PanelRMBTips::bePanelActive());
    EXPECT_EQ(PanelRMBTips::self->sdkId, 18);
    Tap(PanelRMBTips::self, "Frame/BtnBuy");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 18);
    Answer("fail");
    EXPECT_EQ(data->_saveFollowC[1].level, 0);
    Tap(PanelRMBTips::self, "Frame/BtnBuy");
    Answer("success");
    EXPECT_EQ(data->_saveFollowC[1].level, 1);
    EXPECT_EQ(data->saveCoin, PackAmount(18) - Price(RoleType::T_Plane, 1));
    EXPECT_EQ(analytics.chargeLogs.size(), 1u);
    // Owned: the plane can be started with.
    EXPECT_TRUE(Shown(planes(), "BtnStrip/BtnUpdate"));
    TarvicManager::self->ShowBigGold = false;
}
