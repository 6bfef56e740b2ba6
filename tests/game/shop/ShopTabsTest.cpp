/*
 * Drives the shop panel and the role purchase prompt, then checks the save data, the analytics
 * logs and the charges waiting at the store. The first fixture opens the shop; the second builds
 * on it, closes the shop and goes to the tank screen, so both start with the same switches. A
 * money purchase takes two steps: a tap leaves one waiting charge, and Answer settles it, so
 * balances mean something only after the answer. Diamond, coin and fragment purchases settle
 * within the tap. Prices, switches and the channel id live in shared singletons, which a test must
 * set before it opens or redraws the panel that reads them.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Constant.h"
#include "game/core/InitSet.h"
#include "game/garage/PanelSelectTank.h"
#include "game/garage/RoleCostData.h"
#include "game/services/TarvicManager.h"
#include "game/shop/DiamondScrollView.h"
#include "game/shop/GiftScrollView.h"
#include "game/shop/GoldScrollView.h"
#include "game/shop/PanelBuyRoleTips.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PanelVip_Gold.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/shop/PaymentData.h"
#include "game/ui/UiMgr.h"
#include "tests/support/UiDriver.h"

#include <string>
#include <vector>

using Kind = Constant::T_IitemType;

namespace {

// The shipped shop over the title screen; purchases go to the phone's store, which holds each charge.
class ShopTabsTest : public GarageFixture {
protected:
    // The base fixture must run first, because the manager and the shop are reached through static
    // pointers. A failed ASSERT here keeps the test body from running, so tests use both pointers
    // without checking them again.
    void SetUp() override {
        GarageFixture::SetUp();
        tarvic = TarvicManager::self;
        ASSERT_TRUE(tarvic);
        // With this switch off a money card goes straight to the store. Tests that need a
        // confirmation or a pack's own panel in between turn it on themselves.
        tarvic->beGetBWC = false;
        tarvic->bePopTwice = true;
        PanelGameShop::OpenPanel();
        w.Step(2);
        shop = PanelGameShop::self;
        ASSERT_TRUE(shop && PanelGameShop::bePanelActive()) << w.log().Dump();
    }
    // Tab 0 holds coins, tab 1 diamonds and tab 2 gifts, the same indices ShowViewIndex takes. The
    // first two views are looked up as components on the tab's object, while the gift view has its
    // own pointer in the panel.
    GoldScrollView* Gold() { return shop->shopItemScrollView[0]->GetComponent<GoldScrollView>(); }
    DiamondScrollView* Diamonds() { return shop->shopItemScrollView[1]->GetComponent<DiamondScrollView>(); }
    GiftScrollView* Gifts() { return shop->giftScrollView.get(); }
    // Switches by index instead of tapping a title, then runs two frames before the caller reads
    // or taps the tab.
    void ShowTab(int tab) {
        PanelGameShop::ShowViewIndex(tab);
        w.Step(2);
    }
    // The pay points of the gift slots, in slot order, and which are marked bought.
    std::vector<std::pair<int, int>> Slots() const { return shop->giftScrollView->curSdkId; }

    TarvicManager* tarvic = nullptr;
    PanelGameShop* shop = nullptr;
};

} // namespace

// Covers three ways to a tab: opening, asking by index and tapping a title. Each must leave
// shopIndex and the visible view in agreement.
TEST_F(ShopTabsTest, TheShopOpensOnTheCoinTabAndItsTitlesSwitchTabs) {
    EXPECT_EQ(shop->shopIndex, 0);
    EXPECT_TRUE(shop->shopItemScrollView[0]->activeSelf());
    EXPECT_FALSE(shop->shopItemScrollView[1]->activeSelf());
    // The top bar's diamond button opens the shop, then asks for tab 1.
    PanelGameShop::OpenPanel();
    // The order matters: opening resets the shop to tab 0, so a request for another tab made
    // before OpenPanel would be lost.
    PanelGameShop::ShowViewIndex(1);
    // Exactly one tab may look selected. At i = 1 the view and the selected title are on and the
    // plain title is off; at 0 and 2 it is the other way round.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shop->shopItemScrollView[i]->activeSelf(), i == 1);
        EXPECT_EQ(shop->btnTitleListSelect[i]->activeSelf(), i == 1);
        EXPECT_EQ(shop->btnTitleList[i]->activeSelf(), i != 1);
    }
    w.Step(30);
    Tap(shop, "Frame/Titles/BtnGift");
    EXPECT_EQ(shop->shopIndex, 2);
    EXPECT_TRUE(shop->giftScrollView->gameObject().activeInHierarchy());
    // Opening again starts on the coin tab.
    PanelGameShop::OpenPanel();
    EXPECT_EQ(shop->shopIndex, 0);
}

// A panel that closes without removing its back action would leave the back key bound to a hidden
// panel, so the size of the action list is compared around each open and close.
TEST_F(ShopTabsTest, TheBackKeyClosesTheShopAndItsBackActionLivesWhileItShows) {
    // The shop is already open, so this count includes its own action and the closed state is one
    // less. The check for at least one keeps the unsigned subtraction below from wrapping round.
    const size_t actions = UiMgr::self->PanelAction.size();
    ASSERT_GE(actions, 1u);
    w.Step(30);
    Tap(shop, "Frame/BtnBack");
    EXPECT_FALSE(PanelGameShop::bePanelActive());
    EXPECT_EQ(UiMgr::self->PanelAction.size(), actions - 1);
    PanelGameShop::OpenPanel();
    w.Step(2);
    EXPECT_EQ(UiMgr::self->PanelAction.size(), actions);
    // The back key has to end in the same state as the back button: panel hidden and one action
    // fewer.
    UiDriver::PressBack(w);
    EXPECT_FALSE(PanelGameShop::bePanelActive());
    EXPECT_EQ(UiMgr::self->PanelAction.size(), actions - 1);
}

// Buys three cards with a known purse. Card 1 costs 60, so 100 diamonds leave 40 and the coins
// become 6000 + 300 = 6300; card 3 costs 180, so 200 leave 20; card 0 takes exactly the 20 there
// are, which shows that a purse equal to the price is enough.
TEST_F(ShopTabsTest, CoinCardsForDiamondsTakeThePriceAndPayTheCoinsWithTheirExtra) {
    GoldScrollView* gold = Gold();
    ASSERT_TRUE(gold);
    struct Case {
        int card;
        int diamonds;
        int wantCoins;
        int wantDiamonds;
        int wantItem;
    };
    // Card 1 promises "额外赠送300金币": the 300 are paid with the 6000.
    const std::vector<Case> cases = {
        {0, 20, 2000, 0, 35},
        {1, 100, 6300, 40, 35},
        {3, 200, 19800, 20, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        const GoldScrollView::GoldBuyData& card = gold->goldBuyDatas[c.card];
        EXPECT_EQ(card.costType, Kind::Diamonds);
        // Both balances are overwritten for each card, so the expected numbers are absolute and do
        // not depend on the cards bought before.
        data->saveCoin = 0;
        data->saveDiamond = c.diamonds;
        // Cleared for each card, so that the single entry required below can only come from this
        // tap.
        analytics.consumeLogs.clear();
        Tap(gold, "Card" + std::to_string(c.card) + "/BtnBuy");
        EXPECT_EQ(data->saveCoin, c.wantCoins);
        EXPECT_EQ(data->saveDiamond, c.wantDiamonds);
        // Reads the stored value back, since a purchase that changed only the field in memory
        // would be lost at the next start.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Coin"), c.wantCoins) << "saved";
        ASSERT_EQ(analytics.consumeLogs.size(), 1u);
        EXPECT_EQ(analytics.consumeLogs[0].itemID, c.wantItem);
        EXPECT_EQ(analytics.consumeLogs[0].consumeDiamond, card.costNum);
    }
    // The extra is written on the card as it is paid.
    const eng::Text* extra = gold->showTF[1].getNumTF.get();
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->text, "额外赠送300金币");
    // Card 0 has no extra, so its label is hidden. Card 1's large number stays at the base 6000,
    // with the extra 300 told only by the label.
    EXPECT_FALSE(gold->showTF[0].getNumTF->gameObject().activeSelf());
    EXPECT_EQ(gold->showTF[1].buyNumTF->nums, 6000);
    EXPECT_EQ(Waiting(), 0) << "no money is asked for";
}

// Being short must not take anything, and buying the offered pack must not buy the coins by
// itself: the player taps the card a second time for that.
TEST_F(ShopTabsTest, ACoinCardTooDearOffersTheDiamondPackThenBuysOnTheNextTap) {
    GoldScrollView* gold = Gold();
    // One less than the card's price of 60, the largest purse that still has to be refused.
    data->saveDiamond = 59;
    data->saveCoin = 0;
    // The list of openings is static, so it is emptied to make the count below belong to this tap
    // alone.
    PanelRMBTips::openings.clear();
    Tap(gold, "Card1/BtnBuy");
    EXPECT_EQ(data->saveDiamond, 59) << "nothing is taken";
    EXPECT_EQ(data->saveCoin, 0);
    ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
    EXPECT_EQ(PanelRMBTips::openings[0].sdkId, 13);
    EXPECT_EQ(PanelRMBTips::openings[0].itemEnum, LogmentItemEnum::Item_Coins18000);
    ASSERT_TRUE(PanelRMBTips::bePanelActive());
    Tap(PanelRMBTips::self, "Frame/BtnBuy");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 13);
    Answer("success");
    // The pack's size comes from the catalogue, so the test still holds when the catalogue's
    // amount changes.
    const int pack = PaymentData::Find(13)->nums;
    EXPECT_EQ(data->saveDiamond, 59 + pack);
    EXPECT_EQ(data->saveCoin, 0) << "the pack is granted, the coins wait for the next tap";
    Tap(gold, "Card1/BtnBuy");
    // The second tap takes the 60 from the enlarged purse, which leaves the pack's size minus one.
    EXPECT_EQ(data->saveDiamond, 59 + pack - 60);
    EXPECT_EQ(data->saveCoin, 6300);
}

// Runs each answer of the store through one card of the coin tab and one of the diamond tab. A
// refused charge must leave the balance, the saved value and the charge log untouched.
TEST_F(ShopTabsTest, MoneyCardsAreGrantedOnceOnSuccessAndNeverOnFailOrCancel) {
    struct Case {
        const char* answer;
        bool granted;
    };
    const std::vector<Case> cases = {{"success", true}, {"fail", false}, {"cancel", false}};
    GoldScrollView* gold = Gold();
    DiamondScrollView* diamonds = Diamonds();
    // Card 2 is the coin tab's money card. If the cards were reordered the test stops here, before
    // it taps a card that leaves no charge at the store.
    ASSERT_EQ(gold->goldBuyDatas[2].costType, Kind::RMB);
    const int coinPoint = gold->goldBuyDatas[2].sdkId;
    const int diamondPoint = diamonds->diamondBuyDatas[1].paymentID;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The coin tab's money card.
        ShowTab(0);
        // The zeros are saved as well as set. The first case succeeds and stores diamonds, so the
        // refused cases after it could otherwise read that older amount from the preferences.
        data->saveCoin = data->saveDiamond = 0;
        data->SetSaveData();
        analytics.chargeLogs.clear();
        Tap(gold, "Card2/BtnBuy");
        ASSERT_EQ(Waiting(), 1);
        EXPECT_EQ(store->pending()[0].payPoint, coinPoint);
        Answer(c.answer);
        EXPECT_EQ(data->saveCoin, c.granted ? PaymentData::Find(coinPoint)->nums : 0);
        ASSERT_EQ(analytics.chargeLogs.size(), c.granted ? 1u : 0u);
        // The log has an entry only after a grant, so reading index 0 in the refused cases would
        // run past its end.
        if (c.granted) {
            EXPECT_EQ(analytics.chargeLogs[0].sdkId, coinPoint);
        }

        // The diamond tab's card adds the catalogue's diamonds.
        ShowTab(1);
        // Emptied again between the two purchases of one case, so each is counted alone.
        analytics.chargeLogs.clear();
        Tap(diamonds, "Card1/BtnBuy");
        ASSERT_EQ(Waiting(), 1);
        Answer(c.answer);
        const int want = c.granted ? PaymentData::Find(diamondPoint)->nums : 0;
        EXPECT_EQ(data->saveDiamond, want);
        EXPECT_EQ(eng::PlayerPrefs::GetInt("Diamond"), want);
        EXPECT_EQ(analytics.chargeLogs.size(), c.granted ? 1u : 0u);
    }
    // The number printed on the card must equal what the catalogue grants, and this card promises
    // no extra.
    EXPECT_EQ(diamonds->showTF[1].buyNumTF->nums, PaymentData::Find(diamondPoint)->nums);
    EXPECT_FALSE(diamonds->showTF[1].getNumTF->gameObject().activeSelf());
}

// Entries not yet bought keep their order from the front, while bought ones are filled in from the
// back. With nothing bought, 4 stands before 25, so 4 takes slot 8 and 25 takes slot 7.
TEST_F(ShopTabsTest, TheGiftTabPutsBoughtEntriesLastInReverseOrder) {
    data->saveBuyGiftWDX_30 = true; // the plane pack
    data->saveVip1 = true;
    ShowTab(2);
    // Each pair is a pay point and its bought mark. The seven open packs close up over the gaps
    // left by 4 and 25.
    const std::vector<std::pair<int, int>> want = {{3, 0},  {26, 0}, {27, 0}, {5, 0}, {15, 0},
                                                   {21, 0}, {24, 0}, {25, 1}, {4, 1}};
    EXPECT_EQ(Slots(), want);
    GiftScrollView* gifts = Gifts();
    // Slot 8 holds a bought pack, so the bought sign replaces its buy button; slot 0 is still for
    // sale and keeps the button.
    EXPECT_TRUE(gifts->alreadyBuyTF[8]->activeSelf());
    EXPECT_FALSE(gifts->btnBuyTF[8]->activeSelf());
    EXPECT_TRUE(gifts->btnBuyTF[0]->activeSelf());
    EXPECT_EQ(gifts->priceNum[0]->nums, 30);
    // Off its channel the birthday pack's slot is hidden; its price badge is not drawn as digits.
    EXPECT_FALSE(gifts->showItemObj[3]->activeSelf());
    EXPECT_FALSE(gifts->priceNum[3]->gameObject().activeSelf());
    EXPECT_TRUE(gifts->specialpriceTF->gameObject().activeSelf());
    // A grant redraws the tab while it shows.
    PaymentData::BuyPaymentItem(26, 1);
    // 26 comes after 4 and 25 in the unsold order, so it is filled in third from the back: 4 stays
    // in slot 8, 25 in slot 7, and 26 lands in slot 6.
    EXPECT_EQ(Slots()[6], std::make_pair(26, 1));
}

// The same slot can lead to the store or to a panel, depending on beGetBWC. The number of waiting
// charges tells the two apart: one when the store was asked, none when a panel opened.
TEST_F(ShopTabsTest, GiftSlotsBuyAtOnceOrOpenTheirPanelUnderTheConfirmationSwitch) {
    ShowTab(2);
    // Buttons are addressed by slot while packs move between slots, so the pay point is confirmed
    // before each tap that relies on it.
    ASSERT_EQ(Slots()[2].first, 25);
    // Directly: the store is asked and the grant marks the slot bought.
    Tap(Gifts(), "Slot2/BtnBuy");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 25);
    analytics.chargeLogs.clear();
    Answer("success");
    EXPECT_TRUE(data->saveVip1);
    EXPECT_EQ(analytics.chargeLogs.size(), 1u);
    // The purchase moves the pack from slot 2 to the last one, which is why the next call uses 8.
    // It goes to the handler directly because a bought slot's button is hidden.
    EXPECT_EQ(Slots()[8], std::make_pair(25, 1));
    // A bought slot does nothing.
    Gifts()->BtnBuy(8);
    EXPECT_EQ(Waiting(), 0);

    // With the switch the pack's own panel opens instead; the birthday pack is still bought at once.
    tarvic->beGetBWC = true;
    // The counter is static and may already hold earlier openings, so only its increase is
    // compared.
    const int packOpens = PanelGiftRole1CJ::openCalls;
    Gifts()->BtnBuy(0);
    EXPECT_EQ(PanelGiftRole1CJ::openCalls, packOpens + 1);
    // Clearing the mark puts the pack back on sale, but a direct write goes past the grant that
    // redraws the tab. ShowGift rebuilds the order, and 25 returns to slot 2.
    data->saveVip1 = false;
    Gifts()->ShowGift();
    ASSERT_EQ(Slots()[2].first, 25);
    Gifts()->BtnBuy(2);
    EXPECT_TRUE(PanelVip_Gold::bePanelActive());
    EXPECT_EQ(Waiting(), 0);
    ASSERT_EQ(Slots()[5].first, 5);
    Gifts()->BtnBuy(5);
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 5);
}

namespace {

// The role prompt on the tank garage, with the role cost table of the shipped game rewritten per case.
class RoleTipsTest : public ShopTabsTest {
protected:
    // The shop opened by the base is closed through its own back button before the tank screen
    // opens. The cost table is kept by pointer, so a test's edits reach the prompt the next time
    // it opens.
    void SetUp() override {
        ShopTabsTest::SetUp();
        PanelGameShop::self->BtnBack();
        OpenTankScreen();
        costs = RoleCostData::self;
        ASSERT_TRUE(costs);
    }
    // Goes through the static pointer on each call, so it reads whichever prompt is current and
    // must not be called before one has been opened.
    std::string Word() const { return PanelBuyRoleTips::self->buyWord->text; }
    RoleCostData* costs = nullptr;
};

} // namespace

// With 30 fragments of 30 needed and 10000 coins against a price of 500, both could pay. The
// fragments must win, and having exactly enough counts as enough.
TEST_F(RoleTipsTest, FragmentsBuyTheRoleWhenTheyAreEnoughEvenIfCoinsWouldDo) {
    RoleCost& cost = costs->buyTankCost[2];
    // The three values are the kind, the pay point and the amount. A coin price leaves the pay
    // point at 0, and a money price leaves the amount at 0.
    cost.buyRoleCost = {Kind::Coins, 0, 500};
    cost.beUseDebris = true;
    cost.debrisType = Kind::Debris_Role1_3_TTC;
    cost.costDedirsNum = 30;
    data->saveCoin = 10000;
    data->tankDebris[2] = 30;
    PanelBuyRoleTips::OpenPanel(RoleType::T_Tank, 2);
    ASSERT_TRUE(PanelBuyRoleTips::bePanelActive()) << w.log().Dump();
    EXPECT_TRUE(PanelBuyRoleTips::self->beBuyUseDebris);
    EXPECT_EQ(Word(), "是否花费30推土机Brannoc碎片购买？");
    EXPECT_TRUE(PanelBuyRoleTips::self->buyTX->activeSelf());
    EXPECT_FALSE(PanelBuyRoleTips::self->buyCon->activeSelf());
    w.Step(30);
    Tap(PanelBuyRoleTips::self, "Frame/BtnBuy");
    EXPECT_FALSE(PanelBuyRoleTips::bePanelActive());
    // A level of 0 means the role is not owned; buying it sets level 1.
    EXPECT_EQ(data->_savePlayers[2].level, 1);
    EXPECT_EQ(data->tankDebris[2], 0);
    EXPECT_EQ(data->saveCoin, 10000) << "the coins are kept";

    // One fragment short: the coin price is asked and taken.
    data->tankDebris[2] = 29;
    // The role was just bought, so it is put back to not owned before the prompt is tried again.
    // With 29 fragments the coins pay: 10000 - 500 leaves 9500, and no fragments are taken.
    data->_savePlayers[2].level = 0;
    PanelBuyRoleTips::OpenPanel(RoleType::T_Tank, 2);
    EXPECT_FALSE(PanelBuyRoleTips::self->beBuyUseDebris);
    EXPECT_EQ(Word(), "是否花费500金币购买？");
    w.Step(30);
    Tap(PanelBuyRoleTips::self, "Frame/BtnBuy");
    EXPECT_EQ(data->_savePlayers[2].level, 1);
    EXPECT_EQ(data->saveCoin, 9500);
    EXPECT_EQ(data->tankDebris[2], 29);
}

// The sentence and the button show one price in two ways. The button's digits are whole numbers
// cut off, not rounded: 12.9 shows 12 and 0.01 shows 0, so only the sentence tells the exact
// price.
TEST_F(RoleTipsTest, AMoneyPriceIsWrittenInFullWhileItsDigitsShowWholeYuan) {
    struct Case {
        float price;
        const char* word;
        int digits;
    };
    const std::vector<Case> cases = {
        {12.9f, "是否花费12.9元购买？", 12}, {0.01f, "是否花费0.01元购买？", 0}, {30.f, "是否花费30元购买？", 30}};
    RoleCost& cost = costs->buyTankCost[4];
    cost.beUseDebris = false;
    // A money price names pay point 7 and carries no amount; the yuan come from that catalogue
    // entry, which the loop rewrites.
    cost.buyRoleCost = {Kind::RMB, 7, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Written before the prompt opens, as the text and the digits are checked right after
        // opening, with no further redraw.
        PaymentData::self->DicData[7].Price = c.price;
        PanelBuyRoleTips::OpenPanel(RoleType::T_Tank, 4);
        EXPECT_EQ(Word(), c.word);
        EXPECT_EQ(PanelBuyRoleTips::self->btnBuy->costRMBNum->nums, c.digits);
    }
    // The money road asks the store for the role's pay point.
    w.Step(30);
    Tap(PanelBuyRoleTips::self, "Frame/BtnBuy");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 7);
    Answer("cancel");
    EXPECT_EQ(data->_savePlayers[4].level, 0);
    EXPECT_TRUE(PanelBuyRoleTips::bePanelActive()) << "a declined payment leaves the prompt open";
}

TEST_F(RoleTipsTest, TheTankGaragesStartOffersThePromptForARoleNotOwnedOnPushChannels) {
    tarvic->bePopRole = true;
    tarvic->channelId = "5000000";
    // The selected role is the one the prompt must be about, which roleI confirms below.
    data->curPlayerI = 3;
    PanelSelectTank::self->BtnStart(true);
    w.Step();
    EXPECT_TRUE(PanelBuyRoleTips::bePanelActive());
    EXPECT_EQ(PanelBuyRoleTips::self->roleI, 3);
    EXPECT_TRUE(PanelSelectTank::bePanelActive()) << "the garage stays";
}

// Each tab keeps its own count of views: after the coin tab's video has brought its label from 5
// to 4, the diamond tab still starts at 5.
TEST_F(ShopTabsTest, AFreeVideoPaysWhatTheTabShowsAndCountsDownTodaysViews) {
    // The editor plays a video at once.
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    struct Case {
        int tab;
        int wantCoins, wantDiamonds;
    };
    for (const Case& c : {Case{0, GoldScrollView::kVideoCoins, 0}, Case{1, 0, DiamondScrollView::kVideoDiamonds}}) {
        SCOPED_TRACE(c.tab);
        ShowTab(c.tab);
        data->saveCoin = data->saveDiamond = 0;
        // The same label is read before and after the video, so the change of its text also shows
        // that the open tab was redrawn.
        const eng::Text* times = c.tab == 0 ? Gold()->watchVideoTime.get() : Diamonds()->watchVideoTime.get();
        ASSERT_TRUE(times);
        EXPECT_EQ(times->text, "今日剩余5次");
        EXPECT_EQ(c.tab == 0 ? Gold()->watchVideoReward->nums : Diamonds()->watchVideoReward->nums,
                  c.tab == 0 ? c.wantCoins : c.wantDiamonds)
            << "the number shown is the reward paid";
        if (c.tab == 0)
            Gold()->OnClickToShowVideo();
        else
            Diamonds()->OnClickToShowVideo();
        w.Step(2);
        EXPECT_EQ(data->saveCoin, c.wantCoins);
        EXPECT_EQ(data->saveDiamond, c.wantDiamonds);
        EXPECT_EQ(times->text, "今日剩余4次");
    }
}

// The confirmation stands between the card and the store. No charge may wait until it is accepted,
// and accepting it must charge the card's own pay point, not another pack's.
TEST_F(ShopTabsTest, UnderTheConfirmationSwitchAMoneyCardIsConfirmedFirstAndChargedOnce) {
    tarvic->beGetBWC = true;
    GoldScrollView* gold = Gold();
    const int point = gold->goldBuyDatas[2].sdkId;
    data->saveCoin = 0;
    Tap(gold, "Card2/BtnBuy");
    EXPECT_EQ(Waiting(), 0) << "the confirmation asks first";
    ASSERT_TRUE(PanelGiftNoNormal::bePanelActive());
    // Emptied just before the confirming tap, so a charge logged twice, once by the card and once
    // by the confirmation, would show as two entries.
    analytics.chargeLogs.clear();
    Tap(PanelGiftNoNormal::self, "Frame/BtnBuy");
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, point);
    Answer("success");
    EXPECT_EQ(data->saveCoin, PaymentData::Find(point)->nums);
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_EQ(analytics.chargeLogs[0].sdkId, point);
}

// In these cases the birthday pack follows the channel alone, shown on 0002160 whatever the other
// two switches say. The cent pack needs its show switch on and its disappear switch off, so the
// fourth case hides it although it is switched on.
TEST_F(ShopTabsTest, TheSwitchesOfTheBirthdayAndCentPacksDecideWhetherTheirSlotsShow) {
    struct Case {
        const char* channel;
        bool show001, gone001;
        bool wantBirthday, wantCent;
    };
    const std::vector<Case> cases = {
        {"", false, false, false, false},       {"0002160", false, false, true, false},
        {"0001582", true, false, false, true},  {"0002160", true, true, true, false},
        {"2000000", false, true, false, false},
    };
    ShowTab(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + (c.show001 ? " show" : "") + (c.gone001 ? " gone" : ""));
        tarvic->channelId = c.channel;
        tarvic->beShowGift001 = c.show001;
        InitSet::self->beDisappear001 = c.gone001;
        // Writing the switches redraws nothing by itself, so the tab is rebuilt for each case.
        Gifts()->ShowGift();
        // A hidden pack keeps its place in the order, so slots 5 and 7 can be checked in the cases
        // where nothing shows there.
        ASSERT_EQ(Slots()[5].first, 5);
        ASSERT_EQ(Slots()[7].first, 21);
        EXPECT_EQ(Gifts()->showItemObj[5]->activeSelf(), c.wantBirthday);
        EXPECT_EQ(Gifts()->showItemObj[7]->activeSelf(), c.wantCent);
        // Both cost less than a yuan: their badges stand under the buy buttons instead of digits.
        EXPECT_EQ(Gifts()->specialPrice001TF->parent(), &Gifts()->btnBuyTF[7]->transform());
        EXPECT_FALSE(Gifts()->priceNum[7]->gameObject().activeSelf());
    }
    tarvic->channelId.clear();
    InitSet::self->beDisappear001 = false;
    // Bought, the cent pack's badge goes.
    data->saveBuyGift_001 = true;
    Gifts()->ShowGift();
    EXPECT_FALSE(Gifts()->specialPrice001TF->gameObject().activeSelf());
    // As the only pack bought, it moves from slot 7 to the very end.
    EXPECT_EQ(Slots()[8], std::make_pair(21, 1));
}

// beTestGiftInShop opens the pack's panel even though the fixture leaves the confirmation switch
// off, and the store is not asked.
TEST_F(ShopTabsTest, TheTestSwitchOpensAPacksPanelFromTheGiftTabToo) {
    InitSet::self->beTestGiftInShop = true;
    ShowTab(2);
    ASSERT_EQ(Slots()[4].first, 27);
    Gifts()->BtnBuy(4);
    EXPECT_TRUE(PanelVip_ZhiZun::bePanelActive());
    EXPECT_FALSE(PanelVip_ZhiZun::self->beGameSuccessPop);
    EXPECT_EQ(Waiting(), 0);
    // Put back by hand, because the switch sits in a shared object that this fixture's SetUp does
    // not reset.
    InitSet::self->beTestGiftInShop = false;
}

// A tank and a plane take their name, head picture and price from different tables. The two cases
// use different role numbers and heads, so a prompt that mixed up the kinds would fail.
TEST_F(RoleTipsTest, ThePromptNamesTheRoleAndShowsTheHeadOfItsKind) {
    struct Case {
        RoleType type;
        int roleI;
        size_t head;
    };
    for (const Case& c : {Case{RoleType::T_Tank, 3, 1}, Case{RoleType::T_Plane, 2, 0}}) {
        SCOPED_TRACE(c.roleI);
        PanelBuyRoleTips::OpenPanel(c.type, c.roleI);
        PanelBuyRoleTips* tips = PanelBuyRoleTips::self;
        ASSERT_TRUE(PanelBuyRoleTips::bePanelActive());
        const std::string name =
            c.type == RoleType::T_Tank ? Constant::self->TankName(c.roleI) : Constant::self->PlaneName(c.roleI);
        // Without this check two empty names would compare equal and the next line would pass with
        // nothing shown.
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(tips->roleName->text, name);
        EXPECT_EQ(tips->roleHeadImg->sprite.path(), tips->headimg[c.head].path());
        const CostDatas& price =
            (c.type == RoleType::T_Tank ? costs->buyTankCost : costs->buyPlaneCost)[c.roleI].buyRoleCost;
        EXPECT_EQ(tips->roleCost.buyRoleCost, price);
        // The back key closes it.
        UiDriver::PressBack(w);
        EXPECT_FALSE(PanelBuyRoleTips::bePanelActive());
    }
}
