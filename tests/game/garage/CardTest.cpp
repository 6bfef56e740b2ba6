/*
 * Exercises the bonus cards in three places: the picker that switches held cards on before a
 * level, the HUD display that announces the cards in use, and the shop page that sells them. The
 * base fixture boots the game and sets card counts directly in the item store, which picker and
 * shop both read. The HUD tests instead set the in-use flags in the shared data and step through
 * the timing. Video availability and the log of opened purchase prompts are shared state too, so
 * tests set or clear them before relying on them.
 */
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/garage/CardControl.h"
#include "game/garage/CardControlEffect.h"
#include "game/garage/CardScrollView.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelRMBTips.h"
#include "game/ui/UiMgr.h"
#include "tests/game/garage/CarportFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/UiDriver.h"

#include <vector>

using namespace eng;

namespace {

// Item ids of the cards. The picker and the HUD tips address the same cards by slot, in this
// order: 0 is coin, 1 is shield, 2 is time.
constexpr int kCoinCard = 102;
constexpr int kShieldCard = 103;
constexpr int kTimeCard = 104;

} // namespace

class CardTest : public CarportFixture {
protected:
    void SetUp() override {
        // The list of openings is static and outlives a test, so it is emptied before anything can
        // open a prompt.
        PanelRMBTips::openings.clear();
        Boot();
        if (TarvicManager::self) TarvicManager::self->bePopTwice = true;
    }
    // Writes the count straight into the item, so a view drawn earlier is reopened or redrawn
    // before its text is checked. A failed ASSERT here leaves only this helper; the calling test
    // runs on.
    void Hold(int card, int count) {
        Item* item = ItemManager::GetInstance ? ItemManager::GetInstance->GetItem(card) : nullptr;
        ASSERT_NE(item, nullptr) << card;
        item->Count = count;
    }
    int Held(int card) const { return ItemManager::GetInstance->GetItem(card)->Count; }
    // The goal panel's picker, as the chapter goal panel holds it.
    CardControl* Picker() {
        GameObject* go = w.Instantiate("Panellevelgoal", &UiMgr::self->uiCanvas->transform());
        EXPECT_NE(go, nullptr);
        // The search includes inactive children, because the panel is switched on only afterwards.
        // The result can be null, which callers must assert.
        CardControl* cards = go ? go->GetComponentInChildren<CardControl>(true) : nullptr;
        if (go) go->SetActive(true);
        w.Step();
        return cards;
    }
    // In test mode the listed sites decide which videos are ready, so an empty list means none is.
    static void NoVideo() {
        ADControl::instance->beTestADSite = true;
        ADControl::instance->AdSiteInfo.clear();
    }
    AnalyticsRecorder records;
};

TEST_F(CardTest, ThePickerShowsTheHeldCountsAndStartsWithEveryCardOff) {
    Hold(kCoinCard, 2);
    Hold(kShieldCard, 0);
    Hold(kTimeCard, 7);
    CardControl* cards = Picker();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->cardNums.size(), 3u);
    EXPECT_EQ(cards->cardNums[0]->text, "2");
    EXPECT_EQ(cards->cardNums[1]->text, "0");
    EXPECT_EQ(cards->cardNums[2]->text, "7");
    cards->SetUseCard(0);
    cards->SetUseCard(2);
    EXPECT_TRUE(cards->beUseCardCoin && cards->beUseCardTime);

    // Cards used by a start, then the panel opened again: the counts are the new ones and the toggles off.
    Hold(kCoinCard, 1);
    Hold(kTimeCard, 6);
    // No frame runs between closing, reopening and the checks, so counts and toggles must be
    // renewed by the switching itself and not by a later update.
    cards->gameObject().SetActive(false);
    cards->gameObject().SetActive(true);
    EXPECT_FALSE(cards->beUseCardCoin || cards->beUseCardShield || cards->beUseCardTime);
    EXPECT_EQ(cards->cardNums[0]->text, "1");
    EXPECT_EQ(cards->cardNums[2]->text, "6");
    for (const auto& mark : cards->cardUses)
        EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(cards->useCardTip->activeSelf());
}

TEST_F(CardTest, SwitchingACardOnShowsItsTipAndSparkAndSwitchingItOffShowsNothing) {
    Hold(kShieldCard, 1);
    CardControl* cards = Picker();
    ASSERT_NE(cards, nullptr);
    cards->SetUseCard(1);
    EXPECT_TRUE(cards->beUseCardShield);
    EXPECT_TRUE(cards->cardUses[1]->activeSelf());
    EXPECT_TRUE(cards->useCardTip->activeSelf());
    EXPECT_EQ(cards->cardName->text, ItemManager::GetInstance->GetItem(kShieldCard)->name);
    EXPECT_EQ(cards->cardDetials->text, ItemManager::GetInstance->GetItem(kShieldCard)->description);
    Transform* spark = cards->cardParticle.get();
    EXPECT_TRUE(spark->gameObject().activeSelf());
    // The spark travels for moveTm and then hides; the extra 0.05 s covers the frame in which it
    // finishes. It must end moveDis to the right of its starting place.
    w.RunFor(cards->moveTm + 0.05f);
    EXPECT_FALSE(spark->gameObject().activeSelf());
    EXPECT_NEAR(spark->localPosition().x, cards->initParticlePos.x + cards->moveDis, 1e-3f);
    // The tip goes once its animation has played.
    ASSERT_TRUE(w.RunUntil([&] { return !cards->useCardTip->activeSelf(); }, 300));

    // The same call toggles the card off. The tip and the spark have both gone by now, so either
    // one showing below would have been brought back by switching off.
    cards->SetUseCard(1);
    EXPECT_FALSE(cards->beUseCardShield);
    EXPECT_FALSE(cards->cardUses[1]->activeSelf());
    EXPECT_FALSE(cards->useCardTip->activeSelf());
    EXPECT_FALSE(spark->gameObject().activeSelf());
}

TEST_F(CardTest, ACardNotHeldIsWonByAVideoAndSwitchedOnButOnlyWhenAVideoIsReady) {
    Hold(kTimeCard, 0);
    CardControl* cards = Picker();
    ASSERT_NE(cards, nullptr);
    ADControl::instance->beTestADSite = true;
    ADControl::instance->AdSiteInfo = {CardControl::kVideoSite};
    cards->SetUseCard(2);
    ASSERT_TRUE(w.RunUntil([&] { return cards->beUseCardTime; }, 600)) << w.log().Dump();
    // Switching a card on does not spend it: none held, one won by the video, and one still held
    // while in use.
    EXPECT_EQ(Held(kTimeCard), 1);
    EXPECT_EQ(cards->cardNums[2]->text, "1");

    Hold(kCoinCard, 0);
    NoVideo();
    cards->SetUseCard(0);
    w.RunFor(1.f);
    EXPECT_FALSE(cards->beUseCardCoin);
    EXPECT_EQ(Held(kCoinCard), 0);
    EXPECT_FALSE(cards->cardUses[0]->activeSelf());
}

// The HUD's card display, built in code: three tips with their sparks.
class CardEffectTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        GameObject* root = w.Create("CardControlEffect");
        // The root stays off while the component is added and its lists are filled, so it does not
        // start up half built. SetCardTip is what switches it on.
        root->SetActive(false);
        effect = root->AddComponent<CardControlEffect>();
        GameObject* group = w.Create("UseCardTip", &root->transform());
        effect->useCardTip = group;
        for (int i = 0; i < 3; ++i) {
            GameObject* tip = w.Create("Tip" + std::to_string(i), &group->transform());
            GameObject* spark = w.Create("Spark", &tip->transform());
            effect->cardTips.emplace_back(&tip->transform());
            effect->cardTipPartical.emplace_back(&spark->transform());
        }
        effect->cardTipAniDelay = 0.5f;
        effect->allCardTipShowTM = 1.f;
    }
    // Reads the tip's own switch, which can stay on while the whole group is hidden.
    bool TipShown(int i) const { return effect->cardTips[i]->gameObject().activeSelf(); }
    CardControlEffect* effect = nullptr;
};

TEST_F(CardEffectTest, TheTipsOfTheCardsInUsePopInOneAfterAnotherAndLeaveTogether) {
    data->beUseCardAddCoin = true;
    data->beUseCardShield = false;
    data->beUseCardAddTime = true;
    effect->SetCardTip();
    EXPECT_TRUE(effect->gameObject().activeSelf());
    EXPECT_TRUE(effect->useCardTip->activeSelf());
    w.Step();
    EXPECT_TRUE(TipShown(0));
    EXPECT_FALSE(TipShown(1));
    EXPECT_FALSE(TipShown(2));
    EXPECT_LT(effect->cardTips[0]->localScale().x, 1.3f);
    // The unused shield card takes no turn, so the time card's tip follows after one delay of 0.5
    // s, not two: still hidden at about 0.45 s, shown at about 0.55 s.
    w.RunFor(0.45f);
    EXPECT_FALSE(TipShown(2));
    w.RunFor(0.1f);
    EXPECT_TRUE(TipShown(2));
    EXPECT_TRUE(effect->cardTipPartical[2]->gameObject().activeSelf());
    EXPECT_FALSE(TipShown(1));
    EXPECT_FALSE(effect->beShowPlayerShield);
    // The second tip's pop-in lasts 0.4 s; the group stays a second more.
    w.RunFor(0.45f);
    EXPECT_TRUE(effect->beCardTipAniOver);
    EXPECT_NEAR(effect->cardTips[2]->localScale().x, 1.f, 1e-3f);
    // The second pop-in runs from 0.5 s to 0.9 s and the group stays 1 s longer, until about 1.9
    // s. The checks fall on either side, near 1.75 s and 1.95 s.
    w.RunFor(0.75f);
    EXPECT_TRUE(effect->useCardTip->activeSelf());
    w.RunFor(0.2f);
    EXPECT_FALSE(effect->useCardTip->activeSelf());
}

TEST_F(CardEffectTest, WithNoCardInUseNothingShows) {
    data->beUseCardAddCoin = data->beUseCardShield = data->beUseCardAddTime = false;
    effect->SetCardTip();
    EXPECT_FALSE(effect->gameObject().activeSelf());
    // This is the group's own switch, so the root being off would not be enough to pass.
    EXPECT_FALSE(effect->useCardTip->activeSelf());
}

TEST_F(CardEffectTest, TheShieldLastsItsTimeCountedFromTheFirstEnemyInView) {
    data->beUseCardAddCoin = data->beUseCardAddTime = false;
    data->beUseCardShield = true;
    data->playerShieldCardTime = 3;
    data->bePlayerShieldStartTime = false;
    effect->SetCardTip();
    w.Step();
    EXPECT_TRUE(TipShown(1));
    EXPECT_TRUE(effect->beShowPlayerShield);
    // Nothing in view yet: the shield time does not run.
    w.RunFor(5.f);
    EXPECT_TRUE(data->beUseCardShield);
    EXPECT_FLOAT_EQ(effect->showShieldTM, 0.f);
    data->bePlayerShieldStartTime = true;
    // The 5 s already waited exceed the 3 s limit but do not count. From the flag on, 2.9 s is
    // still inside the limit and 3.05 s is past it.
    w.RunFor(2.9f);
    EXPECT_TRUE(data->beUseCardShield);
    w.RunFor(0.15f);
    EXPECT_FALSE(data->beUseCardShield);
    EXPECT_FALSE(effect->beShowPlayerShield);
}

class CardShopTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // The card page is the shop's fourth tab.
        PanelGameShop::OpenPanel();
        ASSERT_TRUE(PanelGameShop::bePanelActive()) << w.log().Dump();
        ASSERT_TRUE(UiDriver::ClickPath(w, "GameUI/UICanvas/Shop(Clone)/Frame/Titles/BtnCard")) << w.log().Dump();
        w.Step(2);
        // Inactive children are not searched here, so the page is found only if the click really
        // brought up its tab.
        shop = PanelGameShop::self->gameObject().GetComponentInChildren<CardScrollView>();
        ASSERT_NE(shop, nullptr) << "the card tab shows the card page";
    }
    // Finds the first offer of a card in the given currency, or -1. The index also selects the
    // offer's texts and is what BtnBuy takes.
    int OfferOf(int card, Constant::T_IitemType kind) const {
        for (size_t i = 0; i < shop->shopCardItemList.size(); ++i)
            if (shop->shopCardItemList[i].cardItem == card && shop->shopCardItemList[i].costType == kind)
                return static_cast<int>(i);
        return -1;
    }
    CardScrollView* shop = nullptr;
};

TEST_F(CardShopTest, BuyingAnOfferAddsItsCardsAtOnceAndRewritesTheCounts) {
    Hold(kShieldCard, 1);
    shop->ShowDetials();
    const int i = OfferOf(kShieldCard, Constant::T_IitemType::Diamonds);
    ASSERT_GE(i, 0);
    // A copy, so the price and card count compared below are those from before the purchase.
    const ShopCardItem offer = shop->shopCardItemList[i];
    EXPECT_EQ(shop->shopCardNums[i]->text, "拥有1个");
    EXPECT_EQ(shop->shopCardBuyCost[i]->text, std::to_string(offer.costNum));
    data->saveDiamond = offer.costNum + 5;
    shop->BtnBuy(i);
    EXPECT_EQ(Held(kShieldCard), 1 + offer.getNum);
    EXPECT_EQ(data->saveDiamond, 5);
    EXPECT_EQ(shop->shopCardNums[i]->text, "拥有" + std::to_string(1 + offer.getNum) + "个");
    ASSERT_EQ(records.consumeLogs.size(), 1u);
    // Despite its name, the logged field carries the kind of currency paid, not a number of cards.
    EXPECT_EQ(records.consumeLogs[0].ConsumeCardNum, static_cast<int>(CostTypeEnum::Cost_Diamond));
}

// Short of the price, the prompt offers the pack of the currency the offer costs.
TEST_F(CardShopTest, AShortBalanceOffersThePackOfTheMissingCurrency) {
    // The bigGold switch changes only the coin pack, from 11 to 18; a diamond shortage leads to
    // pack 13 either way.
    const struct {
        Constant::T_IitemType kind;
        bool bigGold;
        int pack;
    } cases[] = {{Constant::T_IitemType::Diamonds, false, 13},
                 {Constant::T_IitemType::Diamonds, true, 13},
                 {Constant::T_IitemType::Coins, false, 11},
                 {Constant::T_IitemType::Coins, true, 18}};
    for (const auto& c : cases) {
        TarvicManager::self->ShowBigGold = c.bigGold;
        data->saveCoin = data->saveDiamond = 0;
        const int i = OfferOf(kTimeCard, c.kind);
        ASSERT_GE(i, 0);
        Hold(kTimeCard, 0);
        // Openings pile up across the rounds of the loop, so the list is emptied to let each
        // purchase account for exactly one prompt.
        PanelRMBTips::openings.clear();
        shop->BtnBuy(i);
        ASSERT_EQ(PanelRMBTips::openings.size(), 1u);
        EXPECT_EQ(PanelRMBTips::openings[0].sdkId, c.pack) << static_cast<int>(c.kind) << c.bigGold;
        EXPECT_EQ(static_cast<int>(PanelRMBTips::openings[0].itemEnum), kTimeCard);
        EXPECT_EQ(Held(kTimeCard), 0);
    }
}
