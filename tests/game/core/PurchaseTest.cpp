/*
 * Exercises balance changes, affordability checks, role unlocks, level steps and maximum-level
 * purchases, then checks balances, role records, saved preferences, analytics records and panels.
 * A purchase in coins or diamonds either completes inside the call or opens a top-up prompt, whose
 * recorded success action the test runs itself. A price in real money goes to a simulated store,
 * which holds the charge until the test answers it and steps a frame, or first to a panel that
 * offers it. The store has to be registered before such a purchase, because the fixture's pointer
 * to it is null until then.
 */
#include "tests/game/core/GameStateFixture.h"

#include "engine/device/Application.h"
#include "engine/device/peers/ActivityPeer.h"
#include "engine/device/peers/PaymentTarvicPeer.h"

#include "game/core/Pool.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelPlaneUpdate.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/PanelTankUpdate.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/garage/PanelUpdate.h"
#include "game/level/PanelGameFail.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/services/LogmentMgr.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelEvents.h"

#include <climits>
#include <functional>

using eng::PlayerPrefs;
using Kind = Constant::T_IitemType;

namespace {

class PurchaseTest : public GameStateFixture {
protected:
    // The toast layer is linked to UiMgr by hand and kept in tips, because LevelUpAnis later reads
    // its animation list.
    PurchaseTest() {
        AddCatalogue();
        auto* ui = w.Create("UiMgr")->AddComponent<UiMgr>();
        tips = w.Create("PanelShowTips")->AddComponent<PanelShowTips>();
        ui->panelShowTips = tips;
    }
    // Lets the toast layer show the level-up animation from a UI pool.
    void ShowLevelUps() {
        tips->showRoleUpLvAni = eng::PrefabRef("UI/Tips/ShowRoleUpLvAni");
        data->uiPool = w.Create("UiPool")->AddComponent<Pool>();
    }
    // Level-up animations on the toast layer now.
    int LevelUpAnis() const {
        int n = 0;
        // List entries can be null, so each one is tested before its panel name is read. Other
        // special animations share the list and are left out by name.
        for (const auto& item : tips->specialAniList)
            if (item && UiPanelEvents::PanelName(*item) == "ShowRoleUpLvAni") ++n;
        return n;
    }
    // Opens both selection screens and gives each its own button bar. The bars record the argument
    // of each redraw in showBtnCalls, which is what the redraw tests compare.
    void ShowSelectionScreens() {
        selectTank = Open<PanelSelectTank>("PanelSelectTank");
        selectTank->tanksBtnContrl = w.Create("tankBar")->AddComponent<TanksBtnCntrl>();
        selectPlane = Open<PanelSelectPlane>("PanelSelectPlane");
        selectPlane->planeBtnContrl = w.Create("planeBar")->AddComponent<PlaneBtnContrl>();
    }
    // Calling back() on an empty vector is undefined, so a test must assert that a record exists
    // before it calls this.
    const ConsumeLog& LastConsume() const { return analytics.consumeLogs.back(); }
    // The phone's store, whose charges wait until the test answers them.
    void UsePhoneStore() {
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::ActivityPeer::Register();
        eng::PaymentTarvicPeer::Settings s;
        // With kHold a charge stays in pending(), so a test can check the state between the
        // request and the answer.
        s.payResult = eng::PaymentTarvicPeer::kHold;
        store = eng::PaymentTarvicPeer::Register(s);
    }
    // The pay points waiting for the store's answer, oldest first.
    std::vector<int> WaitingPayPoints() const {
        std::vector<int> out;
        for (const auto& p : store->pending())
            out.push_back(p.payPoint);
        return out;
    }
    // The store completes the oldest charge; its answer arrives in the next frame.
    void CompletePurchase() {
        // A failed ASSERT here leaves only this helper, not the calling test, so the caller's
        // later checks still run.
        ASSERT_TRUE(store->Answer("success"));
        w.Step();
        // The paying flag has to drop once the answer is handled, which is only after the frame
        // above.
        EXPECT_FALSE(payment->isPaying);
    }

    // These pointers stay null until their helper runs: the screens until ShowSelectionScreens,
    // the store until UsePhoneStore. WaitingPayPoints and CompletePurchase dereference the store
    // without a check.
    PanelShowTips* tips = nullptr;
    PanelSelectTank* selectTank = nullptr;
    PanelSelectPlane* selectPlane = nullptr;
    std::shared_ptr<eng::PaymentTarvicPeer> store;
};

} // namespace

TEST_F(PurchaseTest, BalanceChangesByKindLandWhereTheyBelongAndSave) {
    // One row per kind: num is a signed change, read fetches the balance that should have moved,
    // and want is its value after the change from the starting amounts set in the loop.
    struct Case {
        Kind kind;
        int num;
        std::function<int(PurchaseTest&)> read;
        int want;
    };
    // Coins at 300 with -1000 stop at 0 instead of reaching -700. Fragment kinds numbered 3 and 4
    // land at array indices 2 and 3, so 10 + 4 gives 14 in tankDebris[2].
    const std::vector<Case> cases = {
        {Kind::Coins, -1000, [](PurchaseTest& t) { return t.data->saveCoin; }, 0},
        {Kind::Coins, 250, [](PurchaseTest& t) { return t.data->saveCoin; }, 550},
        {Kind::Diamonds, -40, [](PurchaseTest& t) { return t.data->saveDiamond; }, 260},
        // Money has no balance: it maps to coins.
        {Kind::RMB, 5, [](PurchaseTest& t) { return t.data->saveCoin; }, 305},
        {Kind::Debris_Role1_3_TTC, 4, [](PurchaseTest& t) { return t.data->tankDebris[2]; }, 14},
        {Kind::Debris_Role1_4_ZDC, 4, [](PurchaseTest& t) { return t.data->tankDebris[3]; }, 14},
        {Kind::Debris_Role2_3_ZCJ, -3, [](PurchaseTest& t) { return t.data->planeDebris[2]; }, 7},
        {Kind::Debris_Role2_4_WLJ, 1, [](PurchaseTest& t) { return t.data->planeDebris[3]; }, 11},
        {Kind::小红花, 2, [](PurchaseTest& t) { return t.ItemCount(140); }, 12},
        {Kind::抽奖券_普通, 1, [](PurchaseTest& t) { return t.ItemCount(142); }, 11},
        {Kind::抽奖券_特殊, -4, [](PurchaseTest& t) { return t.ItemCount(143); }, 6},
        {Kind::抽奖券_大抽奖, 3, [](PurchaseTest& t) { return t.ItemCount(144); }, 13},
        // Energy belongs to the energy manager.
        {Kind::Enargy, 5, [](PurchaseTest& t) { return t.energy->curEnargy; }, 10},
    };
    for (const auto& c : cases) {
        // Balances are reset for every row, so each expected value depends on its own change
        // alone: 300 diamonds - 40 is 260 wherever the row stands in the table.
        data->saveCoin = 300;
        data->saveDiamond = 300;
        data->tankDebris = {0, 0, 10, 10, 0, 0, 0};
        data->planeDebris = {0, 0, 10, 10, 0, 0};
        for (int id : {140, 142, 143, 144})
            items->GetItem(id)->Count = 10;
        energy->curEnargy = 10;
        data->upateGameSaveData(c.kind, c.num);
        EXPECT_EQ(c.read(*this), c.want) << "kind " << static_cast<int>(c.kind);
        // The coin balance is checked for every kind, since a change to fragments or tickets must
        // also write out the coins set directly above. The next check requires that the write was
        // flushed and not just set in memory.
        EXPECT_EQ(PlayerPrefs::GetInt("Coin"), data->saveCoin);
        EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
    }
}

TEST_F(PurchaseTest, BalancesNeverWrapOrGoBelowZero) {
    // One below the limit, so that adding 10 would overflow a signed int. The balance has to stop
    // at INT_MAX instead of turning negative.
    data->saveCoin = INT_MAX - 1;
    data->upateGameSaveData(LogmentItemEnum::Item_Coins, 10);
    EXPECT_EQ(data->saveCoin, INT_MAX);
    data->tankDebris[3] = 2;
    // Cleared so that the count below covers the fragment change alone, whatever the coin change
    // logged.
    w.log().Clear();
    // 2 - 5 would be -3, so the fragments are held at 0 and the refused amount leaves one warning.
    // This overload takes an item id instead of a kind.
    data->upateGameSaveData(LogmentItemEnum::Item_SP_RoleT_4, -5);
    EXPECT_EQ(data->tankDebris[3], 0);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 1);
    // An id nobody keeps changes nothing but still saves.
    data->saveCoin = 7;
    data->upateGameSaveData(LogmentItemEnum::Item_Lottery, 100);
    EXPECT_EQ(data->saveCoin, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 7);
}

TEST_F(PurchaseTest, BalanceChangeRedrawsOpenSelectionScreens) {
    ShowSelectionScreens();
    data->upateGameSaveData(Kind::Coins, 10);
    // Comparing with a one-element list checks two things: each bar was redrawn exactly once, and
    // with the argument false.
    EXPECT_EQ(selectTank->tanksBtnContrl->showBtnCalls, std::vector<bool>{false});
    EXPECT_EQ(selectPlane->planeBtnContrl->showBtnCalls, std::vector<bool>{false});
    // A closed screen must be left alone: after the second change the tank bar still has 1 call,
    // while the open plane screen has 2.
    selectTank->gameObject().SetActive(false);
    data->upateGameSaveData(Kind::Coins, 10);
    EXPECT_EQ(selectTank->tanksBtnContrl->showBtnCalls.size(), 1u);
    EXPECT_EQ(selectPlane->planeBtnContrl->showBtnCalls.size(), 2u);
}

TEST_F(PurchaseTest, WhetherACostCanBePaid) {
    data->saveCoin = 100;
    data->saveDiamond = 20;
    items->GetItem(143)->Count = 2;
    struct Case {
        Kind kind;
        int amount;
        bool want;
    };
    // Coins, diamonds and the special ticket are compared with the holding, and an exact match is
    // enough: 100 of 100 passes, 101 does not. Real money is refused even for 0, as no balance can
    // pay it. Energy, fragments and flowers are accepted at 1000 without regard to what is held.
    const std::vector<Case> cases = {
        {Kind::Coins, 100, true},
        {Kind::Coins, 101, false},
        {Kind::Diamonds, 20, true},
        {Kind::Diamonds, 21, false},
        {Kind::RMB, 0, false},
        {Kind::Enargy, 1000, true},
        {Kind::Debris_Role1_3_TTC, 1000, true},
        {Kind::小红花, 1000, true},
        {Kind::抽奖券_特殊, 2, true},
        {Kind::抽奖券_特殊, 3, false},
        {Kind::抽奖券_普通, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data->costMenoyEnough(c.kind, c.amount), c.want)
            << "kind " << static_cast<int>(c.kind) << " amount " << c.amount;
    // By item id through its kind; ids of no kind count as coins.
    EXPECT_TRUE(data->costMenoyEnough(LogmentItemEnum::Item_Diamond, 20));
    // 101 fails here because only 100 coins are held, which shows the fallback to coins. The next
    // check passes at 1000, so that id does resolve to a kind of its own.
    EXPECT_FALSE(data->costMenoyEnough(LogmentItemEnum::Item_Card_Cion, 101));
    EXPECT_TRUE(data->costMenoyEnough(LogmentItemEnum::Item_Heart, 1000));
}

TEST_F(PurchaseTest, LevelUpKeepsTheMissingDurability) {
    ShowLevelUps();
    // A reference into the saved records, so the checks below see what UpRoleLv wrote without
    // fetching the record again.
    auto& tank = data->_savePlayers[2];
    // Level 3 with 50 durability missing and the trial flag set. The level-up must raise the
    // maximum, keep the gap of 50 and clear the flag.
    tank = {3, TankHp(2, 3) - 50, TankHp(2, 3), 0, true};
    data->UpRoleLv(RoleType::T_Tank, 2, 1);
    EXPECT_EQ(tank.level, 4);
    EXPECT_EQ(tank.MaxHp, TankHp(2, 4));
    EXPECT_EQ(tank.Hp, TankHp(2, 4) - 50);
    EXPECT_FALSE(tank.beTryByVideo);
    EXPECT_EQ(LevelUpAnis(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Player2Level"), 4);

    // Unlocking gives full durability and no level-up animation.
    data->UpRoleLv(RoleType::T_Plane, 4, 1);
    EXPECT_EQ(data->_saveFollowC[4].level, 1);
    EXPECT_EQ(data->_saveFollowC[4].Hp, PlaneHp(4, 1));
    EXPECT_EQ(LevelUpAnis(), 1);

    // Adding 100 levels stops at kMaxLevel, and durability is computed for that level, not for the
    // requested one.
    data->UpRoleLv(RoleType::T_Tank, 5, 100);
    EXPECT_EQ(data->_savePlayers[5].level, kMaxLevel);
    EXPECT_EQ(data->_savePlayers[5].MaxHp, TankHp(5, kMaxLevel));

    // A role index past the end changes nothing.
    data->UpRoleLv(RoleType::T_Plane, Data::MaxFollowC, 1);
    // MaxFollowC is one past the last valid plane index. The log is not cleared in this test, so
    // this one warning is the total for all calls above, including the capped level-up.
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning), 1);
}

TEST_F(PurchaseTest, LevelUpRedrawsEveryOpenRoleScreen) {
    ShowSelectionScreens();
    auto* tankUp = Open<PanelTankUpdate>("PanelTankUpdate");
    // Each screen needs its own button bar, because the redraw goes through the bar and the bar
    // keeps the call record.
    tankUp->tanksBtnCntrl = w.Create("b1")->AddComponent<TanksBtnCntrl>();
    auto* planeUp = Open<PanelPlaneUpdate>("PanelPlaneUpdate");
    planeUp->planeBtnContrl = w.Create("b2")->AddComponent<PlaneBtnContrl>();
    auto* offer = Open<PanelUpdate>("PanelUpdate");
    auto* success = Open<PanelGameSuccess>("PanelGameSuccess");
    success->settleBtnContrl = w.Create("s1")->AddComponent<SettleBtnContrl>();
    auto* fail = Open<PanelGameFail>("PanelGameFail");
    fail->settleBtnContrl = w.Create("s2")->AddComponent<SettleBtnContrl>();
    auto* pk = Open<PanelBattleSettle>("PanelBattleSettle");
    pk->settleBtnContrl = w.Create("s3")->AddComponent<SettleBtnContrl>();
    auto* shop = Open<PanelGameShop>("PanelGameShop");
    // The fail screen is closed on purpose as the counterexample: it has a bar like the others,
    // but must show 0 updates.
    fail->gameObject().SetActive(false);

    // A tank level-up also has to redraw the plane screens. The selection bars are redrawn with
    // false and the upgrade bars with true, so the two arguments must not be swapped.
    data->UpRoleLv(RoleType::T_Tank, 1, 1);
    EXPECT_EQ(selectTank->tanksBtnContrl->showBtnCalls, std::vector<bool>{false});
    EXPECT_EQ(tankUp->tanksBtnCntrl->showBtnCalls, std::vector<bool>{true});
    EXPECT_EQ(selectPlane->planeBtnContrl->showBtnCalls, std::vector<bool>{false});
    EXPECT_EQ(planeUp->planeBtnContrl->showBtnCalls, std::vector<bool>{true});
    EXPECT_EQ(offer->showDetialsCalls, 1);
    EXPECT_EQ(success->settleBtnContrl->updateBtnCalls, 1);
    EXPECT_EQ(fail->settleBtnContrl->updateBtnCalls, 0);
    EXPECT_EQ(pk->settleBtnContrl->updateBtnCalls, 1);
    EXPECT_EQ(shop->showGiftScrollViewCalls, 1);
}

TEST_F(PurchaseTest, UnlockPaidWithCoins) {
    data->saveCoin = 5000;
    int successes = 0;
    // The failure action fails the test if it runs, so a covered price must take the success path
    // alone. The price is 4000, which leaves 1000 of the 5000 coins.
    data->unLockGameRoleBuy(
        RoleType::T_Tank, 3, [&] { ++successes; }, [] { FAIL() << "failure action ran"; });
    EXPECT_EQ(data->saveCoin, 1000);
    EXPECT_EQ(data->_savePlayers[3].level, 1);
    EXPECT_EQ(data->_savePlayers[3].Hp, TankHp(3, 1));
    EXPECT_EQ(successes, 1);
    ASSERT_EQ(analytics.consumeLogs.size(), 1u);
    // Purchase ids of the first tanks run on from 11, so tank 3 is 11 + 3 = 14. In this record
    // ConsumeCardNum holds the currency type and consumeDiamond the price, here in coins.
    EXPECT_EQ(LastConsume().itemID, 14);
    EXPECT_EQ(LastConsume().ConsumeCardNum, static_cast<int>(CostTypeEnum::Cost_Coins));
    EXPECT_EQ(LastConsume().consumeDiamond, 4000);
    EXPECT_EQ(LastConsume().consumeType, ItemTypeEnum::Item_Buy);
    EXPECT_EQ(LastConsume().consumeItemLevel, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Player3Level"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 1000);
}

TEST_F(PurchaseTest, ShortMoneyOpensThePromptOfItsKind) {
    // wantPrompt is the id of the top-up that should open, wantItem the analytics id of the role
    // being bought. The bigGold switch turns the coin prompt from 11 into 18, but leaves the
    // diamond prompt at 13.
    struct Case {
        RoleType type;
        int roleI;
        bool bigGold;
        int wantPrompt;
        int wantItem;
    };
    // Tanks cost coins, planes diamonds (see the fixture's table).
    const std::vector<Case> cases = {{RoleType::T_Tank, 2, false, 11, 13},
                                     {RoleType::T_Tank, 5, true, 18, 78},
                                     {RoleType::T_Plane, 1, false, 13, 17},
                                     {RoleType::T_Plane, 5, true, 13, 130}};
    for (const auto& c : cases) {
        // These lists are static and outlive a row, so without clearing them the size checks and
        // index 0 would refer to earlier rows.
        PanelRMBTips::openings.clear();
        PaymentData::grants.clear();
        analytics.consumeLogs.clear();
        tarvic->ShowBigGold = c.bigGold;
        data->saveCoin = 10;
        data->saveDiamond = 10;
        int successes = 0;
        data->unLockGameRoleBuy(c.type, c.roleI, [&] { ++successes; }, {});
        // Each row uses a different role, so this record still has level 0 although earlier rows
        // ended with an unlock.
        auto* rec = data->GetSavePlayer(c.type, c.roleI);
        ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
        EXPECT_EQ(PanelRMBTips::openings[0].sdkId, c.wantPrompt);
        EXPECT_EQ(static_cast<int>(PanelRMBTips::openings[0].itemEnum), c.wantItem);
        EXPECT_EQ(rec->level, 0);
        EXPECT_EQ(successes, 0);
        EXPECT_TRUE(analytics.consumeLogs.empty());

        // A completed top-up that covers the price completes the purchase at once (this fixture has no
        // catalogue, so the pack's amount is put in by hand).
        data->saveCoin = data->saveDiamond = 100000;
        // Runs what the prompt would run after payment. It first grants the pack once, as the pair
        // of prompt id and 1, and then finishes the unlock that was refused before.
        PanelRMBTips::openings[0].successAction();
        EXPECT_EQ(PaymentData::grants, (std::vector<std::pair<int, int>>{{c.wantPrompt, 1}}));
        EXPECT_EQ(rec->level, 1);
        EXPECT_EQ(successes, 1);
        ASSERT_EQ(analytics.consumeLogs.size(), 1u);
        EXPECT_EQ(LastConsume().itemID, c.wantItem);
    }
}

TEST_F(PurchaseTest, MoneyPricedUnlockGoesToTheStoreOrTheOffer) {
    UsePhoneStore();
    // The second value is the pay point, so the store has to receive 7.
    costs->buyTankCost[4].buyRoleCost = {Kind::RMB, 7, 30};
    struct Case {
        // Either bwc or testGift sends the purchase to the offer panel. If that panel is already
        // open, the purchase goes to the store instead, as in the last row.
        bool bwc, testGift, offerOpen, wantStore;
    };
    const std::vector<Case> cases = {{false, false, false, true},
                                     {true, false, false, false},
                                     {false, true, false, false},
                                     {true, false, true, true}};
    for (const auto& c : cases) {
        // purchases() keeps earlier rows' charges, so the offer branch compares with this count
        // instead of expecting zero.
        const size_t purchasesBefore = store->purchases().size();
        analytics.chargeLogs.clear();
        // The same tank is bought in each row, so its record goes back to level 0 first.
        data->_savePlayers[4] = {};
        tarvic->beGetBWC = c.bwc;
        initSet->beTestGiftInShop = c.testGift;
        // The offer panel is there, shown or not.
        PanelTryUseRole* offer = Open<PanelTryUseRole>("PanelTryUseRole");
        if (!c.offerOpen) offer->gameObject().SetActive(false);
        int successes = 0;
        data->unLockGameRoleBuy(RoleType::T_Tank, 4, [&] { ++successes; }, {});
        // Neither route may unlock the tank inside the call: the store has not answered and the
        // offer has not been accepted.
        EXPECT_EQ(data->_savePlayers[4].level, 0);
        if (c.wantStore) {
            // Only this row's charge can be waiting, because earlier store rows have answered
            // theirs through CompletePurchase.
            ASSERT_EQ(WaitingPayPoints(), std::vector<int>{7});
            EXPECT_FALSE(offer->buyRole) << "no buy offer";
            CompletePurchase();
            EXPECT_EQ(data->_savePlayers[4].level, 1);
            EXPECT_EQ(successes, 1);
            ASSERT_EQ(analytics.chargeLogs.size(), 1u);
            EXPECT_EQ(analytics.chargeLogs[0].sdkId, 7);
            EXPECT_EQ(analytics.chargeLogs[0].level, 1);
        } else {
            EXPECT_EQ(store->purchases().size(), purchasesBefore);
            ASSERT_TRUE(PanelTryUseRole::bePanelActive());
            EXPECT_EQ(offer->roleI, 4);
            EXPECT_TRUE(offer->buyRole);
            EXPECT_FALSE(offer->successPop);
            EXPECT_FALSE(offer->beStrong);
            ASSERT_TRUE(offer->successAction);
            // The offer must carry the caller's success action, so running it raises the counter
            // from 0 to 1.
            offer->successAction();
            EXPECT_EQ(successes, 1);
        }
        // Destroyed at once so that the next row starts with a new panel and does not see this
        // row's buyRole flag or open state.
        eng::Object::DestroyImmediate(&offer->gameObject());
    }
}

TEST_F(PurchaseTest, LevelStepPaidFreeShortOrWithMoney) {
    UsePhoneStore();
    auto& tank = data->_savePlayers[0];
    // Level 1 steps cost 400 coins in the fixture's table.
    data->saveCoin = 100;
    // The third argument makes the step free: 100 coins are too few for 400, yet the level rises
    // and no coins leave. The analytics record still shows the full price of 400.
    data->upLVGameRoleBuy(RoleType::T_Tank, 0, true, {}, {});
    EXPECT_EQ(tank.level, 2);
    EXPECT_EQ(data->saveCoin, 100);
    ASSERT_EQ(analytics.consumeLogs.size(), 1u);
    EXPECT_EQ(LastConsume().itemID, 67);
    EXPECT_EQ(LastConsume().consumeDiamond, 400);
    EXPECT_EQ(LastConsume().consumeType, ItemTypeEnum::Item_UpRole);
    EXPECT_EQ(LastConsume().consumeItemLevel, 2);

    // The same step without the free flag, from level 2, is refused with 100 coins, so the level
    // stays and a prompt opens.
    data->upLVGameRoleBuy(RoleType::T_Tank, 0, false, {}, {});
    EXPECT_EQ(tank.level, 2);
    ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
    EXPECT_EQ(static_cast<int>(PanelRMBTips::openings[0].itemEnum), 67);
    // The top-up only grants; the player asks for the level again.
    PanelRMBTips::openings[0].successAction();
    EXPECT_EQ(tank.level, 2);
    EXPECT_EQ(PaymentData::grants.size(), 1u);

    // The step from level 2 costs 600, so 1000 coins leave 400.
    data->saveCoin = 1000;
    int successes = 0;
    data->upLVGameRoleBuy(RoleType::T_Tank, 0, false, [&] { ++successes; }, {});
    EXPECT_EQ(tank.level, 3);
    EXPECT_EQ(data->saveCoin, 400);
    EXPECT_EQ(successes, 1);

    // Index 3 is the price of the step from level 3, the tank's level at this point.
    costs->upLVCost[3] = {Kind::RMB, 22, 6};
    // The free flag does not waive a price in real money: the level stays at 3 until the store
    // answers.
    data->upLVGameRoleBuy(RoleType::T_Tank, 0, true, [&] { ++successes; }, {});
    EXPECT_EQ(tank.level, 3);
    ASSERT_EQ(WaitingPayPoints(), std::vector<int>{22});
    CompletePurchase();
    EXPECT_EQ(tank.level, 4);
    EXPECT_EQ(successes, 2);
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, 22);
    // The charge record carries the level reached, 4, and not the level at the time of the
    // request.
    EXPECT_EQ(analytics.chargeLogs[0].level, 4);
}

TEST_F(PurchaseTest, MaximumLevelPurchase) {
    UsePhoneStore();
    // The maximum level costs 500 diamonds here, so 600 leaves 100, which is too little for the
    // tank bought next.
    data->saveDiamond = 600;
    data->maxLVGameRoleBuy(RoleType::T_Plane, 0, {}, {});
    EXPECT_EQ(data->_saveFollowC[0].level, kMaxLevel);
    EXPECT_EQ(data->saveDiamond, 100);
    ASSERT_EQ(analytics.consumeLogs.size(), 1u);
    EXPECT_EQ(LastConsume().itemID, 62);
    EXPECT_EQ(LastConsume().ConsumeCardNum, static_cast<int>(CostTypeEnum::Cost_Diamond));
    EXPECT_EQ(LastConsume().consumeItemLevel, kMaxLevel);

    // Short: the prompt carries the maximum-level item and only grants.
    data->maxLVGameRoleBuy(RoleType::T_Tank, 1, {}, {});
    ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
    EXPECT_EQ(PanelRMBTips::openings[0].sdkId, 13);
    EXPECT_EQ(static_cast<int>(PanelRMBTips::openings[0].itemEnum), 58);
    PanelRMBTips::openings[0].successAction();
    EXPECT_EQ(data->_savePlayers[1].level, 0);

    // Money with the confirmation switch: the confirmation for pay point 10 comes first.
    costs->maxLevelCost = {Kind::RMB, 10, 30};
    tarvic->beGetBWC = true;
    data->maxLVGameRoleBuy(RoleType::T_Tank, 2, {}, {});
    EXPECT_TRUE(store->purchases().empty());
    ASSERT_EQ(PanelGiftNoNormal::openings.size(), 1u);
    EXPECT_EQ(PanelGiftNoNormal::openings[0].sdkId, 10);
    EXPECT_EQ(PanelGiftNoNormal::openings[0].roleI, 2);
    // Accepting the confirmation gives the level and writes the charge record without any store
    // charge. That record has level 1, although the tank is now at kMaxLevel.
    PanelGiftNoNormal::openings[0].successAction();
    EXPECT_EQ(data->_savePlayers[2].level, kMaxLevel);
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].level, 1);
    EXPECT_EQ(static_cast<int>(analytics.chargeLogs[0].itemEnum), 59);

    // Once the confirmation is open, it buys through the store.
    Open<PanelGiftNoNormal>("PanelGiftNoNormal");
    data->maxLVGameRoleBuy(RoleType::T_Tank, 3, {}, {});
    // The confirmation switch is still on, so only the open panel explains why this purchase
    // reaches the store. The charge is left unanswered.
    EXPECT_EQ(WaitingPayPoints(), std::vector<int>{10});
}

TEST_F(PurchaseTest, RoleItemIdsOfTheAnalyticsTable) {
    using T = LogmentMgr::RoleLogmentType;
    struct Case {
        RoleType type;
        int roleI;
        T kind;
        int want;
    };
    // Ids run on by role within a kind for the first roles: tank 0's level step is 67, so tank 4's
    // is 67 + 4 = 71. Later roles have ids outside those runs, such as 78 and 81 for tank 5. An
    // index without an entry falls back to the first role's purchase id, 11 for tanks and 16 for
    // planes, whatever kind was asked for.
    const std::vector<Case> cases = {
        {RoleType::T_Tank, 0, T::Buy, 11},     {RoleType::T_Tank, 4, T::UpLv, 71},
        {RoleType::T_Plane, 2, T::Relive, 44}, {RoleType::T_Plane, 4, T::Repair, 56},
        {RoleType::T_Tank, 5, T::MaxLv, 81},   {RoleType::T_Tank, 6, T::Buy, 120},
        {RoleType::T_Plane, 5, T::UpLv, 134},  {RoleType::T_Plane, 6, T::Buy, 130},
        {RoleType::T_Tank, 9, T::UpLv, 11},    {RoleType::T_Plane, -1, T::Buy, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(LogmentMgr::GetRoleEnumType(c.type, c.roleI, c.kind)), c.want)
            << static_cast<int>(c.type) << " " << c.roleI << " " << static_cast<int>(c.kind);
}

TEST_F(PurchaseTest, RecordsReachTheDebugLogOnlyUnderTheLogSwitch) {
    // Enough coins for both unlocks, so each one writes a purchase record and none ends in a
    // prompt.
    data->saveCoin = 100000;
    data->unLockGameRoleBuy(RoleType::T_Tank, 1, {}, {});
    EXPECT_FALSE(w.log().Contains("ConsumeLog"));
    initSet->showLog = true;
    data->unLockGameRoleBuy(RoleType::T_Tank, 2, {}, {});
    EXPECT_TRUE(w.log().Contains("ConsumeLog itemID=13 capterLevel=-9999 capterMaxLevel=1 ConsumeCardNum=2"))
        << w.log().Dump();
    // Both purchases are counted, because the switch affects the debug text and not the analytics
    // records.
    EXPECT_EQ(analytics.consumeLogs.size(), 2u);
}
