/*
 * Checks what happens when a currency runs short: which pack is offered, how it is worded, and
 * which of the caller's two actions runs for each ending. In these tests beGetBWC leads to the
 * confirmation panel; with it off, bePopTwice chooses between the shortage prompt and asking the
 * store at once. The switches therefore have to be set before Ask. The success action also notes
 * how many charges are logged at that moment, which tells a charge recorded before it from one
 * recorded after. The last test replaces these counting actions with a real purchase on the plane
 * screen.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "game/garage/PanelSelectPlane.h"
#include "game/garage/RoleCostData.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"
#include "tests/support/UiDriver.h"

#include <string>
#include <vector>

using Kind = Constant::T_IitemType;

namespace {

// The shortage prompt and the confirmation of the shipped game, each request counting its caller's actions.
class ShortageTest : public GarageFixture {
protected:
    // The starting state is the shortage prompt without the confirmation; tests for the other
    // roads change these two switches.
    void SetUp() override {
        GarageFixture::SetUp();
        tarvic = TarvicManager::self;
        ASSERT_TRUE(tarvic);
        tarvic->bePopTwice = true;
        tarvic->beGetBWC = false;
    }
    // The counters belong to the fixture and add up over several requests in one test, so three
    // declined prompts read as 3.
    void Ask(int sdk) {
        PanelRMBTips::OpenPanel(
            sdk, LogmentItemEnum::Item_Diamond,
            [this] {
                ++succeeded;
                // The size is taken inside the action because afterwards both orders look alike,
                // with one charge in the log.
                chargesAtSuccess.push_back(static_cast<int>(analytics.chargeLogs.size()));
            },
            [this] { ++declined; });
        w.Step();
    }
    std::string Text(const eng::Behaviour* panel, const std::string& child) const {
        std::string path;
        for (const eng::Transform* t = &panel->transform(); t; t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        eng::GameObject* g = eng::GameObject::Find(path + "/" + child);
        const eng::Text* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }

    TarvicManager* tarvic = nullptr;
    int succeeded = 0;
    int declined = 0;
    std::vector<int> chargesAtSuccess;
};

} // namespace

// The big-gold switch matters only for coins, moving them from pack 11 to 18. Diamonds stay at 13,
// and the kinds without a pack of their own here fall back to 1.
TEST_F(ShortageTest, ThePackFollowsTheMissingCurrency) {
    struct Case {
        Kind missing;
        bool bigGold;
        int want;
    };
    const std::vector<Case> cases = {
        {Kind::Diamonds, false, 13}, {Kind::Diamonds, true, 13}, {Kind::Coins, false, 11},
        {Kind::Coins, true, 18},     {Kind::RMB, false, 1},      {Kind::Debris_Role1_3_TTC, true, 1},
    };
    for (const Case& c : cases) {
        tarvic->ShowBigGold = c.bigGold;
        EXPECT_EQ(PanelRMBTips::GetSdkIdByShortage(c.missing), c.want)
            << "kind " << static_cast<int>(c.missing) << " big gold " << c.bigGold;
    }
}

TEST_F(ShortageTest, TheQuestionNamesTheMissingCurrencyThePriceAndTheAmount) {
    Ask(13);
    ASSERT_TRUE(PanelRMBTips::bePanelActive());
    const PaymentItem* pack = PaymentData::Find(13);
    ASSERT_TRUE(pack);
    // The expected sentence is built from the catalogue entry, so it follows changes of price and
    // amount; the fixed wording and the line break are what is tested.
    EXPECT_EQ(Text(PanelRMBTips::self, "Frame/Prompt"), "您的钻石不足，\n是否花费" +
                                                            PaymentData::PriceText(pack->Price) + "元购买" +
                                                            std::to_string(pack->nums) + "钻石");
    EXPECT_TRUE(Shown(PanelRMBTips::self, "Frame/NomalBtns"));
    EXPECT_FALSE(Shown(PanelRMBTips::self, "Frame/VideoBtns"));
    // A price in jiao keeps its decimals.
    EXPECT_EQ(PanelRMBTips::QuestionText(Kind::Coins, 0.1f, 500), "您的金币不足，\n是否花费0.1元购买500金币");
    EXPECT_EQ(PanelRMBTips::QuestionText(Kind::Diamonds, 6.f, 60), "您的钻石不足，\n是否花费6元购买60钻石");
}

TEST_F(ShortageTest, AReadyVideoOfTheMissingCurrencyShowsTheVideoButtons) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    ADControl* ad = ADControl::instance;
    ASSERT_TRUE(ad);
    ad->beTestADSite = true;
    // Only the coin shortage placement is listed, which is what lets the second request below
    // differ from the first.
    ad->AdSiteInfo = {static_cast<int>(WatchVideoSite::缺少金币弹窗)};
    Ask(11);
    EXPECT_TRUE(Shown(PanelRMBTips::self, "Frame/VideoBtns"));
    EXPECT_FALSE(Shown(PanelRMBTips::self, "Frame/NomalBtns"));
    EXPECT_TRUE(Shown(PanelRMBTips::self, "Frame/VideoBtns/BtnVideoCoin"));
    EXPECT_FALSE(Shown(PanelRMBTips::self, "Frame/VideoBtns/BtnVideoDiamond"));
    // Only the coin placement has a video: a diamond shortage shows the normal buttons.
    Ask(13);
    EXPECT_FALSE(Shown(PanelRMBTips::self, "Frame/VideoBtns"));
    EXPECT_TRUE(Shown(PanelRMBTips::self, "Frame/NomalBtns"));
    ad->beTestADSite = false;
}

// A refusal by the store is not a decline by the player: neither action runs and the prompt stays
// open, so the loop can tap the same button again without a new request.
TEST_F(ShortageTest, TheStoresAnswerDecidesAndTheChargeIsRecordedBeforeTheCallersAction) {
    Ask(13);
    for (const char* refused : {"fail", "cancel"}) {
        Tap(PanelRMBTips::self, "Frame/BtnBuy");
        ASSERT_EQ(Waiting(), 1) << refused;
        Answer(refused);
        // Neither counter goes below zero, so a sum of 0 proves both are 0.
        EXPECT_EQ(succeeded + declined, 0) << refused;
        EXPECT_TRUE(analytics.chargeLogs.empty()) << refused;
    }
    Tap(PanelRMBTips::self, "Frame/BtnBuy");
    Answer("success");
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(declined, 0);
    // One charge was already logged when the success action ran.
    EXPECT_EQ(chargesAtSuccess, std::vector<int>{1});
    ASSERT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_FALSE(PanelRMBTips::bePanelActive());
}

// The two buttons and the back key must all end in the same place: the prompt closed, one decline
// counted and no charge left at the store.
TEST_F(ShortageTest, ClosingThePromptInAnyWayRunsOnlyTheDeclineAction) {
    for (const std::string way : {"Frame/BtnBack", "Frame/NomalBtns/BtnBack1", "back key"}) {
        Ask(11);
        ASSERT_TRUE(PanelRMBTips::bePanelActive()) << way;
        if (way == "back key")
            UiDriver::PressBack(w);
        else
            Tap(PanelRMBTips::self, way);
        EXPECT_FALSE(PanelRMBTips::bePanelActive()) << way;
    }
    EXPECT_EQ(declined, 3);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(ShortageTest, WithoutTheSecondQuestionTheStoreIsAskedAtOnce) {
    tarvic->bePopTwice = false;
    Ask(18);
    EXPECT_FALSE(PanelRMBTips::bePanelActive());
    ASSERT_EQ(Waiting(), 1);
    EXPECT_EQ(store->pending()[0].payPoint, 18);
    Answer("success");
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(chargesAtSuccess, std::vector<int>{1});
    EXPECT_EQ(declined, 0);
}

// The order is the reverse of the prompt's: the success action sees an empty charge log, and the
// single charge is recorded after it.
TEST_F(ShortageTest, OnTheConfirmationRoadTheChargeFollowsTheCallersAction) {
    tarvic->beGetBWC = true;
    tarvic->bePopTwice = false;
    Ask(13);
    EXPECT_FALSE(PanelRMBTips::bePanelActive());
    ASSERT_TRUE(PanelGiftNoNormal::bePanelActive());
    // The picture is chosen by pay point, so that of a neighbouring pack must be off.
    EXPECT_TRUE(Shown(PanelGiftNoNormal::self, "Frame/Gifts/Gift13"));
    EXPECT_FALSE(Shown(PanelGiftNoNormal::self, "Frame/Gifts/Gift12"));
    EXPECT_EQ(Text(PanelGiftNoNormal::self, "Frame/BuyText"),
              "点击即为确认花费" + PaymentData::PriceText(PaymentData::Find(13)->Price) + "元购买" +
                  std::to_string(PaymentData::Find(13)->nums) + "钻石");
    Tap(PanelGiftNoNormal::self, "Frame/BtnBuy");
    Answer("cancel");
    EXPECT_EQ(succeeded, 0);
    // A cancelled charge leaves the confirmation open, so the purchase can be tried again from the
    // same panel.
    EXPECT_TRUE(PanelGiftNoNormal::bePanelActive());
    Tap(PanelGiftNoNormal::self, "Frame/BtnBuy");
    Answer("success");
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(chargesAtSuccess, std::vector<int>{0});
    EXPECT_EQ(analytics.chargeLogs.size(), 1u);
    EXPECT_FALSE(PanelGiftNoNormal::bePanelActive());
    // Declining the confirmation runs nothing.
    Ask(11);
    Tap(PanelGiftNoNormal::self, "Frame/BtnBack");
    EXPECT_FALSE(PanelGiftNoNormal::bePanelActive());
    // Unlike the shortage prompt, going back from here does not run the caller's decline action.
    EXPECT_EQ(declined, 0);
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(ShortageTest, ConfirmationPricesKeepTheirDecimals) {
    PaymentData::self->DicData[12].Price = 0.1f;
    // The extra amount is added to the pack's own in the sentence, which is why 500 appears in the
    // sum expected for pay point 11.
    PaymentData::self->DicData[11].ex_nums = 500;
    struct Case {
        int sdk;
        std::string want;
    };
    // Pay point 10 is sold by name without an amount, 21 names two goods at once, and 3 has no
    // sentence, so its result is empty.
    const std::vector<Case> cases = {
        {12, "点击即为确认花费0.1元购买" + std::to_string(PaymentData::Find(12)->nums) + "钻石"},
        {11, "点击即为确认花费" + PaymentData::PriceText(PaymentData::Find(11)->Price) + "元购买" +
                 std::to_string(PaymentData::Find(11)->nums + 500) + "金币"},
        {10, "点击即为确认花费" + PaymentData::PriceText(PaymentData::Find(10)->Price) + "元购买一键满级"},
        {21, "点击即为确认花费0.01元购买5钻石，5000金币"},
        {3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelGiftNoNormal::BuyText(c.sdk), c.want) << c.sdk;
    // A pay point without a picture leaves the sentence as it was.
    tarvic->beGetBWC = true;
    Ask(12);
    ASSERT_TRUE(PanelGiftNoNormal::bePanelActive());
    // Kept so that the text can be compared after the panel is opened for pay point 3; the
    // sentence must survive while the earlier picture goes.
    const std::string shown = Text(PanelGiftNoNormal::self, "Frame/BuyText");
    PanelGiftNoNormal::OpenPanel(3, RoleType::T_Tank, 0, {});
    EXPECT_EQ(Text(PanelGiftNoNormal::self, "Frame/BuyText"), shown);
    EXPECT_FALSE(Shown(PanelGiftNoNormal::self, "Frame/Gifts/Gift12"));
}

TEST_F(ShortageTest, OnTheUnicomChannelBuyOpensTheShopOnTheMissingCurrencysTab) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Editor);
    tarvic->channelId = "2000000";
    for (auto [sdk, tab] : std::vector<std::pair<int, int>>{{13, 1}, {11, 0}}) {
        // The shop may still be open from the first round. Hiding it makes the check below prove
        // that this tap opened it; before the first round it may not exist yet.
        if (PanelGameShop::self) PanelGameShop::self->gameObject().SetActive(false);
        Ask(sdk);
        Tap(PanelRMBTips::self, "Frame/BtnBuy");
        EXPECT_FALSE(PanelRMBTips::bePanelActive());
        ASSERT_TRUE(PanelGameShop::bePanelActive());
        EXPECT_EQ(PanelGameShop::self->shopIndex, tab);
        EXPECT_TRUE(PanelGameShop::self->shopItemScrollView[tab]->activeSelf());
    }
    // Handing the player over to the shop settles nothing, so neither of the caller's actions
    // runs.
    EXPECT_EQ(succeeded + declined, 0);
    tarvic->channelId.clear();
}

// Follows a shortfall that one pack cannot cover. With a price of 100 and a pack of 60 the purse
// would go from 39 to 99, still one short, then to 159, and buying the role would leave 59.
TEST_F(ShortageTest, APackSmallerThanTheShortfallAsksAgainInsteadOfSellingTheRoleCheap) {
    const CostDatas price = RoleCostData::self->buyPlaneCost[3].buyRoleCost;
    ASSERT_EQ(price.costType, Kind::Diamonds);
    const int pack = PaymentData::Find(13)->nums;
    // Keeps the starting purse below from going negative and makes sure a single pack cannot pay
    // the price.
    ASSERT_LT(pack, price.costNum);
    data->saveDiamond = price.costNum - pack - 1;
    PanelSelectPlane::OpenPanel(false, false, false);
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectPlane::self && PanelSelectPlane::self->canClick; }, 120));
    data->curFollowCI = 3;
    // The selected role was changed by a direct write, so the details are redrawn before the
    // unlock button is used.
    PanelSelectPlane::self->showDetials(false);
    Tap(PanelSelectPlane::self, "BtnStrip/BtnUnLock");
    ASSERT_TRUE(PanelRMBTips::bePanelActive());
    Tap(PanelRMBTips::self, "Frame/BtnBuy");
    Answer("success");
    // One short of the price: the diamonds stay and the prompt asks for another pack.
    EXPECT_EQ(data->saveDiamond, price.costNum - 1);
    EXPECT_EQ(data->_saveFollowC[3].level, 0);
    ASSERT_TRUE(PanelRMBTips::bePanelActive());
    Tap(PanelRMBTips::self, "Frame/BtnBuy");
    Answer("success");
    EXPECT_EQ(data->_saveFollowC[3].level, 1);
    EXPECT_EQ(data->saveDiamond, price.costNum - 1 + pack - price.costNum);
    // Two packs were charged but diamonds were spent once, so the first, insufficient pack did not
    // log a purchase of the role.
    EXPECT_EQ(analytics.chargeLogs.size(), 2u);
    EXPECT_EQ(analytics.consumeLogs.size(), 1u);
}
