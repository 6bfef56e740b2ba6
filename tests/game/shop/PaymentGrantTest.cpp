/*
 * Exercises what follows a payment: BuyPaymentItem takes a pay point and a count, then adds
 * catalogue currency, unlocks a role or hands over to the grant of a pack or VIP tier. The tests
 * call it directly, with no store in between, and compare balances, saved values and call
 * counters. Most use a small hand-made catalogue published through PaymentData::self, while the
 * last test lets the catalogue build itself from the item table.
 */
#include "tests/game/core/GameStateFixture.h"

#include "game/services/LogmentMgr.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelGiftYSQ.h"
#include "game/shop/PanelVip.h"
#include "game/shop/PaymentData.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The central state with a catalogue of the currency packs; every pack sells a different amount so a wrong
// entry shows.
class PaymentGrantTest : public GameStateFixture {
protected:
    // The world steps before the entries are written, so the component has started by then and the
    // test's own values stand. The balances of 100 coins and 10 diamonds are the base of the
    // expected totals in the tests.
    PaymentGrantTest() {
        catalogue = w.Create("PaymentData")->AddComponent<PaymentData>();
        w.Step();
        PaymentData::self = catalogue;
        for (auto [sdk, nums] :
             std::vector<std::pair<int, int>>{{11, 6000}, {12, 60}, {13, 130}, {14, 230}, {17, 20}, {18, 18000}})
            catalogue->DicData[sdk] = PaymentItem{sdk, 6.f, 0, nums, 0, "pack"};
        PanelGiftYSQ::buyBackCalls = 0;
        data->saveCoin = 100;
        data->saveDiamond = 10;
    }
    // Both values are static and outlive the fixture, so without this reset the next test would
    // inherit them.
    ~PaymentGrantTest() override {
        PaymentData::self = nullptr;
        PanelGiftYSQ::buyBackCalls = 0;
    }

    PaymentData* catalogue = nullptr;
};

} // namespace

TEST_F(PaymentGrantTest, CurrencyPacksAddTheirCatalogueAmountTimesTheCountAndSave) {
    struct Case {
        int sdk, num;
        int coins, diamonds;
    };
    // The last two columns are resulting balances, not amounts added: pay point 13 bought twice
    // gives 10 + 2 * 130 = 270 diamonds and leaves the coins at 100.
    const std::vector<Case> cases = {
        {11, 1, 6100, 10},
        {18, 1, 18100, 10},
        {12, 1, 100, 70},
        {13, 2, 100, 270},
        {14, 1, 100, 240},
        {17, 3, 100, 70},
        // Packs the caller grants itself, and unknown pay points, add nothing.
        {10, 1, 100, 10},
        {16, 1, 100, 10},
        {99, 1, 100, 10},
        {100, 1, 100, 10},
        {2, 1, 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pay point " << c.sdk << " x" << c.num);
        // Starting each row from the same balances keeps the rows independent of their order.
        data->saveCoin = 100;
        data->saveDiamond = 10;
        PaymentData::BuyPaymentItem(c.sdk, c.num);
        EXPECT_EQ(data->saveCoin, c.coins);
        EXPECT_EQ(data->saveDiamond, c.diamonds);
        // Coins are checked in storage after diamond grants too: pay point 18 leaves 18100 stored,
        // so the row for 12 passes only if its grant writes 100 again.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Coin"), c.coins);
    }
    // The extra amount counts on top.
    catalogue->DicData[13].ex_nums = 20;
    data->saveDiamond = 0;
    PaymentData::BuyPaymentItem(13, 1);
    EXPECT_EQ(data->saveDiamond, 150);
}

TEST_F(PaymentGrantTest, ACurrencyPackMissingFromTheCatalogueGrantsNothingAndSaysWhich) {
    catalogue->DicData.erase(13);
    // Clearing the log makes the count below cover this one call alone.
    w.log().Clear();
    PaymentData::BuyPaymentItem(13, 1);
    EXPECT_EQ(data->saveDiamond, 10);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error, "pay point 13"), 1) << w.log().Dump();
}

TEST_F(PaymentGrantTest, RolePayPointsUnlockOnlyARoleNotOwned) {
    struct Case {
        int sdk;
        RoleType type;
        int roleI;
    };
    for (const Case& c : {Case{6, RoleType::T_Tank, 3}, Case{7, RoleType::T_Tank, 4}, Case{8, RoleType::T_Plane, 3},
                          Case{9, RoleType::T_Plane, 4}}) {
        SCOPED_TRACE(c.sdk);
        Data::SavePlayer* rec = data->GetSavePlayer(c.type, c.roleI);
        // Level 0 means the role is locked; starting from an owned one would prove nothing about
        // the unlock.
        ASSERT_EQ(rec->level, 0);
        PaymentData::BuyPaymentItem(c.sdk, 1);
        EXPECT_EQ(rec->level, 1);
        EXPECT_EQ(rec->Hp, rec->MaxHp);
        EXPECT_GT(rec->MaxHp, 0);
        // Owned now: a second grant changes nothing.
        rec->level = 4;
        // Level 4 makes a repeated unlock visible, because writing level 1 again would lower it.
        PaymentData::BuyPaymentItem(c.sdk, 1);
        EXPECT_EQ(rec->level, 4);
    }
    // Only these roles: the other tanks stay locked.
    EXPECT_EQ(data->_savePlayers[5].level, 0);
    EXPECT_EQ(data->_savePlayers[6].level, 0);
}

TEST_F(PaymentGrantTest, PackAndVipPayPointsGoToTheirOwnGrants) {
    struct Case {
        int sdk;
        std::function<int()> count;
    };
    const std::vector<Case> cases = {
        {3, [] { return PanelGiftRole1CJ::buyBackCalls; }},      {4, [] { return PanelGiftRole2WD::buyBackCalls; }},
        {5, [] { return PanelGiftVSTLW::buyBackCalls; }},        {15, [] { return PanelGiftYSQ::buyBackCalls; }},
        {24, [] { return PanelGiftSpecialGold::buyBackCalls; }},
    };
    for (const Case& c : cases) {
        // The counters are static and may already be above zero, so only the difference across the
        // call counts.
        const int before = c.count();
        PaymentData::BuyPaymentItem(c.sdk, 1);
        EXPECT_EQ(c.count(), before + 1) << "pay point " << c.sdk;
    }
    PaymentData::BuyPaymentItem(25, 1);
    PaymentData::BuyPaymentItem(26, 1);
    PaymentData::BuyPaymentItem(27, 1);
    // Comparing the whole list needs it to be empty at the start, and it ties pay points 25, 26
    // and 27 to the tiers 0, 1 and 2 in that order.
    EXPECT_EQ(PanelVip::grants, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(data->saveVip1 && data->saveVip2 && data->saveVip3);
    // The packs' own grants paid their coins and diamonds: the birthday pack 5000 and 10, the red packet 20000
    // and 300, the gold bundle 30000 and 150; each VIP tier its diamonds.
    EXPECT_EQ(data->saveCoin, 100 + 5000 + 20000 + 30000);
    // The sums come to 55100 coins and 890 diamonds; the other two packs in the loop contribute
    // neither currency.
    EXPECT_EQ(data->saveDiamond, 10 + 10 + 300 + 150 + 20 + 100 + 300);
}

TEST_F(PaymentGrantTest, TheCentPackGrantsEachTimeAndKeepsItsFlag) {
    PaymentData::BuyPaymentItem(21, 1);
    PaymentData::BuyPaymentItem(21, 1);
    EXPECT_TRUE(data->saveBuyGift_001);
    // The flag records the purchase without blocking the next one, so both calls pay 5 diamonds
    // and 5000 coins.
    EXPECT_EQ(data->saveDiamond, 10 + 2 * 5);
    EXPECT_EQ(data->saveCoin, 100 + 2 * 5000);
    // The grant has already flushed its writes when it returns, so a paid item does not depend on
    // a later save.
    EXPECT_FALSE(eng::PlayerPrefs::Current()->HasUnsavedChanges());
}

TEST_F(PaymentGrantTest, AnOpenShopRedrawsItsGiftTabAfterEveryGrant) {
    PanelGameShop* shop = Open<PanelGameShop>("PanelGameShop");
    data->_savePlayers[3].level = 2;
    PaymentData::BuyPaymentItem(6, 1); // owned already: nothing granted, the tab still redrawn
    PaymentData::BuyPaymentItem(99, 1);
    EXPECT_EQ(shop->showGiftScrollViewCalls, 2);
    shop->gameObject().SetActive(false);
    PaymentData::BuyPaymentItem(11, 1);
    // The count stays at 2 because a shop that exists but is inactive is not redrawn.
    EXPECT_EQ(shop->showGiftScrollViewCalls, 2);
}

TEST(PaymentPrice, PricesReadAsDecimalsWithoutTrailingZeros) {
    struct Case {
        float yuan;
        const char* text;
    };
    // Several of these prices have no exact float value: 19.99f is stored slightly below 19.99 and
    // 1.05f slightly below 1.05, so cutting off after two decimals would give 19.98 and 1.04. The
    // text has to be rounded before trailing zeros are dropped.
    const std::vector<Case> cases = {
        {6.f, "6"},    {0.1f, "0.1"},     {0.01f, "0.01"}, {12.5f, "12.5"}, {30.f, "30"},
        {0.3f, "0.3"}, {19.99f, "19.99"}, {0.f, "0"},      {100.f, "100"},  {1.05f, "1.05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaymentData::PriceText(c.yuan), c.text) << c.yuan;
}

// The catalogue the shipped item table builds.
TEST(PaymentCatalogue, TheItemTableSellsEveryCurrencyPackAndSkipsRowsWithoutAPayPoint) {
    TestWorld w;
    LogmentMgr* mgr = w.Create("LogmentMgr")->AddComponent<LogmentMgr>();
    PaymentData* catalogue = w.Create("PaymentData")->AddComponent<PaymentData>();
    w.Step(2);
    ASSERT_EQ(PaymentData::self, catalogue);
    ASSERT_FALSE(mgr->logmentItemData.empty()) << w.log().Dump();
    for (int sdk : {11, 12, 13, 14, 17, 18}) {
        const PaymentItem* item = PaymentData::Find(sdk);
        ASSERT_TRUE(item) << sdk;
        EXPECT_GT(item->nums, 0) << sdk;
        EXPECT_GT(item->Price, 0.f) << sdk;
    }
    // DicData is keyed by pay point, so two items sharing one would leave it smaller than the
    // list.
    EXPECT_EQ(catalogue->DicData.size(), catalogue->paymentItems.size());
    EXPECT_FALSE(PaymentData::Find(0));
    for (const PaymentItem& item : catalogue->paymentItems)
        EXPECT_GT(item.sdkId, 0);
}
