/*
 * Checks what a repair costs and what it changes, in the prompt for a damaged vehicle and in the
 * one for a broken vehicle. A test writes a record's durability, the card count and the balances,
 * opens a prompt, presses its repair button and then compares the same live record, the balances
 * and the recorded spends. The damaged prompt pays with cards when enough are held and otherwise
 * with the price of the durability left; when the balance is short, both prompts open the purchase
 * prompt and change nothing.
 */
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/garage/PanelGameRepair.h"
#include "game/garage/PanelRepairTips.h"
#include "game/garage/RoleCostData.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelRMBTips.h"
#include "tests/game/garage/CarportFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/UiDriver.h"

#include <string>

using namespace eng;

namespace {

constexpr int kTankCard = 100;
constexpr int kPlaneCard = 101;

} // namespace

class RepairTest : public CarportFixture {
protected:
    void SetUp() override {
        // The list is static, so openings from an earlier test would otherwise be counted in this
        // one.
        PanelRMBTips::openings.clear();
        Boot();
        table = RoleCostData::self;
        ASSERT_NE(table, nullptr);
        // No purchase ends while a test looks at the prompt it asked for.
        if (TarvicManager::self) TarvicManager::self->bePopTwice = true;
    }
    // Returns the live record, not a copy, so a test can read the Hp a repair has written; level 3
    // makes the tank owned and turns up again in the spend log.
    Data::SavePlayer& Tank(int i, int hp, int maxHp) {
        Data::SavePlayer& rec = data->_savePlayers[i];
        rec.level = 3;
        rec.Hp = hp;
        rec.MaxHp = maxHp;
        return rec;
    }
    // Sets the count outright rather than adding to what is there.
    void Hold(int card, int count) {
        Item* item = ItemManager::GetInstance ? ItemManager::GetInstance->GetItem(card) : nullptr;
        ASSERT_NE(item, nullptr) << card;
        item->Count = count;
    }
    int Held(int card) const { return ItemManager::GetInstance->GetItem(card)->Count; }
    std::string Question() const { return PanelRepairTips::self->costword->text; }

    // Points at the shared table without owning it; a price changed through it is the price the
    // prompts use.
    RoleCostData* table = nullptr;
    AnalyticsRecorder records;
};

TEST(RepairCards, OneCardPerStarted200MissingHp) {
    // The count is the missing Hp divided by 200 and rounded up: 799 of 1000 misses 201 and takes
    // 2 cards, 800 misses exactly 200 and takes 1. Hp above the maximum counts as nothing missing.
    const struct {
        int hp, maxHp, cards;
    } cases[] = {{1000, 1000, 0}, {801, 1000, 1}, {800, 1000, 1}, {799, 1000, 2},
                 {0, 1000, 5},    {1, 1000, 5},   {0, 1001, 6},   {1200, 1000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PanelRepairTips::CardsNeeded(c.hp, c.maxHp), c.cards) << c.hp << "/" << c.maxHp;
}

TEST_F(RepairTest, EnoughCardsRepairWithCardsAndNoCurrency) {
    // 300 Hp are missing, which takes 2 cards, exactly the number held.
    Data::SavePlayer& rec = Tank(2, 700, 1000);
    Hold(kTankCard, 2);
    data->saveCoin = 50000;
    PanelRepairTips::OpenPanel(RoleType::T_Tank, 2);
    ASSERT_TRUE(PanelRepairTips::bePanelActive());
    EXPECT_EQ(PanelRepairTips::self->useCardRepir, 2);
    const std::string card = ItemManager::GetInstance->GetItem(kTankCard)->name;
    EXPECT_EQ(Question(), "是否消耗2张" + card + "修复？");
    EXPECT_EQ(PanelRepairTips::self->propCardNum->text, "拥有2");
    EXPECT_TRUE(PanelRepairTips::self->propCardImg[0]->activeSelf());
    EXPECT_FALSE(PanelRepairTips::self->propCardImg[1]->activeSelf());
    EXPECT_NEAR(PanelRepairTips::self->hpFillImg->fillAmount(), 0.7f, 1e-4f);

    PanelRepairTips::self->BtnRepair();
    EXPECT_EQ(rec.Hp, 1000);
    EXPECT_EQ(Held(kTankCard), 0);
    EXPECT_EQ(data->saveCoin, 50000);
    EXPECT_FALSE(PanelRepairTips::bePanelActive());
    EXPECT_TRUE(PanelRMBTips::openings.empty());
    ASSERT_EQ(records.consumeLogs.size(), 1u);
    EXPECT_EQ(records.consumeLogs[0].ConsumeCardNum, 2);
}

TEST_F(RepairTest, OneCardShortThePriceOfTheDurabilityLeftIsPaidAndNoCardIsUsed) {
    // 333 of 1000 is 33 percent once cut to a whole number, the figure the price is looked up
    // with; the missing 667 Hp would take 4 cards.
    Data::SavePlayer& rec = Tank(1, 333, 1000);
    Hold(kTankCard, 3); // four are needed
    data->saveCoin = 50000;
    data->saveDiamond = 50000;
    const CostDatas price = table->getRepairCost(33).value();
    PanelRepairTips::OpenPanel(RoleType::T_Tank, 1);
    EXPECT_EQ(PanelRepairTips::self->useCardRepir, 0);
    EXPECT_EQ(PanelRepairTips::self->costData, price);
    const std::string card = ItemManager::GetInstance->GetItem(kTankCard)->name;
    EXPECT_EQ(Question(),
              card + "不足\n是否花费" + std::to_string(price.costNum) + Constant::getObjStr(price.costType) + "修复？");
    // Both balances are noted first, as the table decides which one is charged.
    const int coins = data->saveCoin, diamonds = data->saveDiamond;
    PanelRepairTips::self->BtnRepair();
    EXPECT_EQ(rec.Hp, 1000);
    EXPECT_EQ(Held(kTankCard), 3);
    if (price.costType == Constant::T_IitemType::Coins)
        EXPECT_EQ(data->saveCoin, coins - price.costNum);
    else
        EXPECT_EQ(data->saveDiamond, diamonds - price.costNum);
    EXPECT_FALSE(PanelRepairTips::bePanelActive());
    ASSERT_EQ(records.consumeLogs.size(), 1u);
    EXPECT_EQ(records.consumeLogs[0].consumeItemLevel, 3);
}

TEST_F(RepairTest, AFullVehicleNeedsNoRepair) {
    Data::SavePlayer& rec = data->_saveFollowC[0];
    rec.Hp = rec.MaxHp = 400;
    PanelRepairTips::OpenPanel(RoleType::T_Plane, 0);
    EXPECT_EQ(Question(), "当前耐久已满");
    EXPECT_EQ(PanelRepairTips::self->costPropCardItemId, kPlaneCard);
    EXPECT_TRUE(PanelRepairTips::self->propCardImg[1]->activeSelf());
    // On a full vehicle the press has no effect: the prompt stays open and no spend is recorded.
    PanelRepairTips::self->BtnRepair();
    EXPECT_TRUE(PanelRepairTips::bePanelActive());
    EXPECT_TRUE(records.consumeLogs.empty());
}

// A short balance offers the pack of the currency the price is in; coins can never pay a diamond price.
TEST_F(RepairTest, AShortBalanceOffersThePackOfTheMissingCurrency) {
    const struct {
        Constant::T_IitemType kind;
        bool bigGold;
        int pack;
    } cases[] = {{Constant::T_IitemType::Diamonds, false, 13},
                 {Constant::T_IitemType::Diamonds, true, 13},
                 {Constant::T_IitemType::Coins, false, 11},
                 {Constant::T_IitemType::Coins, true, 18}};
    // Each band costs 999 against a balance of 10, so the payment falls short whatever durability
    // is left.
    for (auto& band : table->repairCost)
        band.costNum = 999;
    for (const auto& c : cases) {
        for (auto& band : table->repairCost)
            band.costType = c.kind;
        TarvicManager::self->ShowBigGold = c.bigGold;
        data->saveCoin = data->saveDiamond = 10;
        // No cards, or the 500 missing Hp could be paid with 3 of them and no price asked.
        Hold(kTankCard, 0);

        // The repair prompt of a damaged tank.
        Data::SavePlayer& rec = Tank(0, 500, 1000);
        PanelRMBTips::openings.clear();
        PanelRepairTips::OpenPanel(RoleType::T_Tank, 0);
        PanelRepairTips::self->BtnRepair();
        ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
        EXPECT_EQ(PanelRMBTips::openings[0].sdkId, c.pack) << static_cast<int>(c.kind) << c.bigGold;
        EXPECT_EQ(rec.Hp, 500);
        EXPECT_TRUE(PanelRepairTips::bePanelActive());
        // Closed before the broken prompt is tried, so each prompt is checked with the other one
        // out of the way.
        PanelRepairTips::self->exitPanel();

        // The prompt of a broken one.
        rec.Hp = 0;
        PanelRMBTips::openings.clear();
        PanelGameRepair::OpenPanel(RoleType::T_Tank, 0);
        PanelGameRepair::self->BtnRepair();
        ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
        EXPECT_EQ(PanelRMBTips::openings[0].sdkId, c.pack) << static_cast<int>(c.kind) << c.bigGold;
        EXPECT_EQ(rec.Hp, 0);
        EXPECT_EQ(data->saveCoin, 10);
        EXPECT_EQ(data->saveDiamond, 10);
        PanelGameRepair::self->exitPanel();
    }
}

TEST_F(RepairTest, ABrokenVehicleIsOfferedTheFullRepairAtTheBrokenPrice) {
    Data::SavePlayer& rec = Tank(4, 0, 900);
    data->saveCoin = data->saveDiamond = 50000;
    PanelGameRepair::OpenPanel(RoleType::T_Tank, 4);
    ASSERT_TRUE(PanelGameRepair::bePanelActive());
    const CostDatas broken = table->getRepairCost(0).value();
    EXPECT_EQ(PanelGameRepair::self->repairdata, broken);
    const std::string name = Constant::self ? Constant::self->tankNamesStr.at(4) : std::string();
    EXPECT_EQ(PanelGameRepair::self->repairWord->text, name + "已经完全破损，\n是否花费" +
                                                           std::to_string(broken.costNum) +
                                                           Constant::getObjStr(broken.costType) + "修复至满耐久？");
    PanelGameRepair::self->BtnRepair();
    // The refill goes to this tank's own MaxHp of 900.
    EXPECT_EQ(rec.Hp, 900);
    EXPECT_FALSE(PanelGameRepair::bePanelActive());
    ASSERT_EQ(records.consumeLogs.size(), 1u);
    // Once full, a second press only says so.
    PanelGameRepair::OpenPanel(RoleType::T_Tank, 4);
    PanelGameRepair::self->BtnRepair();
    EXPECT_TRUE(PanelGameRepair::bePanelActive());
    EXPECT_EQ(records.consumeLogs.size(), 1u);
}

TEST_F(RepairTest, ASavedHpBelowZeroIsPricedAsBroken) {
    // Hp times 100 would be -200000000000, far outside a 32-bit int, so this record checks that
    // the percentage and the bar both stop at 0 instead of wrapping.
    Data::SavePlayer& rec = Tank(3, -2000000000, 1);
    Hold(kTankCard, 0);
    PanelRepairTips::OpenPanel(RoleType::T_Tank, 3);
    EXPECT_EQ(PanelRepairTips::self->costData, table->getRepairCost(0).value());
    EXPECT_FLOAT_EQ(PanelRepairTips::self->hpFillImg->fillAmount(), 0.f);
    data->saveCoin = data->saveDiamond = 1000000;
    PanelRepairTips::self->BtnRepair();
    EXPECT_EQ(rec.Hp, 1);
}

TEST_F(RepairTest, WithAVideoReadyTheVideoButtonTakesTheBackButtonsPlaceButTheBackKeyStillCloses) {
    // Walks up to the root and puts each parent's name in front, giving a path such as
    // Root/Panel/Button for the click helper.
    auto pathOf = [](const Transform* t) {
        std::string path;
        for (; t; t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        return path;
    };
    ADControl::instance->beTestADSite = true;
    // Listing the prompt's site is what makes a video count as ready; clearing the list further
    // down takes it away again.
    ADControl::instance->AdSiteInfo = {PanelRepairTips::kVideoSite};
    Tank(0, 500, 1000);
    PanelRepairTips::OpenPanel(RoleType::T_Tank, 0);
    w.Step();
    // The same pointer serves after the prompt has closed and opened again, so closing must hide
    // the panel and not destroy it.
    PanelRepairTips* panel = PanelRepairTips::self;
    EXPECT_TRUE(panel->btnWatchVideo->activeSelf());
    EXPECT_FALSE(panel->btnBack->activeSelf());
    // The background does not close a prompt for a damaged vehicle.
    w.RunFor(0.6f);
    // The click has to land for the check after it to mean that the background was ignored and not
    // missed.
    EXPECT_TRUE(UiDriver::ClickPath(w, pathOf(&panel->bgBtn->transform())));
    w.RunFor(0.6f);
    EXPECT_TRUE(PanelRepairTips::bePanelActive());
    UiDriver::PressBack(w);
    w.RunFor(0.6f);
    EXPECT_FALSE(PanelRepairTips::bePanelActive());

    // With no video the back button is there instead, and a full vehicle's prompt closes on the background.
    ADControl::instance->AdSiteInfo.clear();
    Tank(0, 1000, 1000);
    PanelRepairTips::OpenPanel(RoleType::T_Tank, 0);
    w.RunFor(0.6f);
    EXPECT_FALSE(panel->btnWatchVideo->activeSelf());
    EXPECT_TRUE(panel->btnBack->activeSelf());
    EXPECT_TRUE(UiDriver::ClickPath(w, pathOf(&panel->bgBtn->transform())));
    w.RunFor(0.6f);
    EXPECT_FALSE(PanelRepairTips::bePanelActive());
}
