/*
 * Checks how flowers are earned at a level's end and spent in the exchange panel, judging by saved
 * counters, item counts, player records and toasts. The first test calls the award function
 * directly. The others share a fixture that opens the panel, after which a test sets the flower
 * balance, presses an exchange button and compares what was spent with what was granted. The
 * fixture brings up the item manager before the panel, because the balances are read through it.
 */
#include "tests/game/core/GameStateFixture.h"
#include "tests/game/garage/GarageFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ItemManager.h"
#include "game/services/LogmentMgr.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelFlowerExchange.h"
#include "game/shop/PanelFlowerGet.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using eng::PlayerPrefs;

namespace {

using FlowerAwardTest = GameStateFixture;

} // namespace

TEST_F(FlowerAwardTest, ALevelEndAwardsFlowersByChapterFewerOnceManyWereAwarded) {
    // Chapter 10 gives 10 / 5 = 2, so the award is 3 or 4 while 50 flowers are already counted. At
    // 60 the pair drops to 1 and 2, and at 101 to 1 alone, which matches whole-number division by
    // 2 and then by 3. Chapter 0 at 101 therefore yields 0.
    struct Case {
        bool event;
        int chapter;
        int total;
        std::set<int> want;
    };
    // Both ends of the range come up: chapter index / 5 + 1 and + 2.
    const std::vector<Case> cases = {
        {false, 10, 7, {0}},    {true, 0, 0, {1, 2}}, {true, 4, 0, {1, 2}}, {true, 10, 0, {3, 4}},
        {true, 10, 60, {1, 2}}, {true, 0, 101, {0}},  {true, 10, 101, {1}}, {true, 10, 50, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " total " + std::to_string(c.total));
        tarvic->beLaborDay = c.event;
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            // The award adds itself to this counter, so it is put back before each draw; otherwise
            // a total of 0 could climb to where the award shrinks. Sixty draws make it very
            // unlikely that one of two possible values never turns up.
            PlayerPrefs::SetInt("getFlowerNumInDay", c.total);
            const int n = PanelFlowerExchange::GetFlowerForEndLevel(c.chapter, false);
            seen.insert(n);
            EXPECT_EQ(PlayerPrefs::GetInt("getFlowerNumInDay"), c.total + n);
        }
        EXPECT_EQ(seen, c.want);
    }
    tarvic->beLaborDay = false;
    // The key is removed first and then looked up with HasKey, since reading it as a number could
    // not tell an untouched key from one written as 0.
    PlayerPrefs::DeleteKey("getFlowerNumInDay");
    PanelFlowerExchange::GetFlowerForEndLevel(3, true);
    EXPECT_FALSE(PlayerPrefs::HasKey("getFlowerNumInDay")) << "outside the event the key is not touched";
}

namespace {

// The shipped exchange panel over the title screen.
class FlowerExchangeTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // The item catalogue wakes with the world pool; the title screen has none yet.
        if (!ItemManager::GetInstance) {
            // The step lets the new manager come up before its static pointer is read below.
            w.Create("ItemManager")->AddComponent<ItemManager>();
            w.Step();
        }
        items = ItemManager::GetInstance;
        // A fatal failure in SetUp keeps the test body from running, so the tests use items and
        // item 140 without null checks of their own.
        ASSERT_TRUE(items && items->GetItem(140));
        PanelFlowerExchange::OpenPanel();
        w.Step();
        panel = PanelFlowerExchange::self;
        ASSERT_TRUE(PanelFlowerExchange::bePanelActive()) << w.log().Dump();
    }
    int Flowers() { return items->GetItem(140)->Count; }
    // Compares whole toast texts; a longer message that merely contains the word does not count.
    bool Toasted(const std::string& word) const {
        const std::vector<std::string> shown = Toasts();
        return std::find(shown.begin(), shown.end(), word) != shown.end();
    }
    // AddItem takes a change, not a balance: with 12 flowers held, SetFlowers(5) adds -7.
    void SetFlowers(int n) { items->AddItem(140, n - Flowers()); }
    // Tabs count from 0 here and from 1 in the button names, so Tab(2) taps BtnType3.
    void Tab(int i) { Tap(panel, "Frame/Tabs/BtnType" + std::to_string(i + 1)); }
    const FlowerExchangeData& Offer(int tab, int i) {
        return *panel->GetFlowerExchangeData(static_cast<ExchangeType>(tab), i);
    }

    ItemManager* items = nullptr;
    PanelFlowerExchange* panel = nullptr;
};

} // namespace

TEST_F(FlowerExchangeTest, EveryTabListsItsOffersAndThePictureOfItsKind) {
    for (int tab : {0, 1, 2}) {
        SCOPED_TRACE(tab);
        Tab(tab);
        EXPECT_EQ(static_cast<int>(panel->exchangeType), tab);
        for (int i = 0; i < 2; ++i) {
            const ExchangeShowItem& slot = panel->exchangeItemList[i];
            EXPECT_TRUE(slot.exchangeTF->activeSelf());
            EXPECT_EQ(slot.exchangeNeedNum->text, std::to_string(Offer(tab, i).needNum));
            EXPECT_FALSE(slot.exchangeItemName->text.empty());
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(slot.exchangeImg[k]->gameObject().activeSelf(), k == tab) << "picture " << k;
        }
    }
    // The tab is kept between openings.
    panel->BtnBack();
    PanelFlowerExchange::OpenPanel();
    // Tab 2 was the last one tapped, so a panel that fell back to its first tab on opening would
    // fail here.
    EXPECT_EQ(panel->exchangeType, ExchangeType::兑换道具);
}

TEST_F(FlowerExchangeTest, AVehicleIsExchangedOnceForExactlyItsFlowers) {
    Tab(0);
    // Held as a copy, so the price and item compared below stay the same whatever happens to the
    // panel's list.
    const FlowerExchangeData offer = Offer(0, 0);
    const auto role = LogmentMgr::GetLogmentItemRole(offer.itemEnum);
    ASSERT_TRUE(role);
    Data::SavePlayer* rec = data->GetSavePlayer(role->roleType, role->roleI);
    ASSERT_TRUE(rec && rec->level == 0);

    // One flower short must change neither the record nor the balance; the exact price then takes
    // the balance to 0. Together the two attempts fix the limit at needNum itself.
    SetFlowers(offer.needNum - 1);
    Tap(panel, "Frame/Slots/Slot0/BtnExchange");
    EXPECT_EQ(rec->level, 0);
    EXPECT_EQ(Flowers(), offer.needNum - 1);
    EXPECT_TRUE(Toasted(PanelFlowerExchange::kShortTip));

    SetFlowers(offer.needNum);
    Tap(panel, "Frame/Slots/Slot0/BtnExchange");
    EXPECT_EQ(rec->level, 1);
    EXPECT_EQ(rec->Hp, rec->MaxHp);
    EXPECT_EQ(Flowers(), 0);
    EXPECT_EQ(panel->flowerExchangeNum->text, "0");
    EXPECT_TRUE(PanelFlowerGet::bePanelActive());

    // Owned now: nothing is spent. The reward panel lies over the exchange until it closes.
    ASSERT_TRUE(w.RunUntil([] { return !PanelFlowerGet::bePanelActive(); }, 300));
    // More than the price is held on purpose: the refusal can then only come from ownership, and a
    // wrong spend would show in the balance.
    SetFlowers(offer.needNum + 5);
    Tap(panel, "Frame/Slots/Slot0/BtnExchange");
    EXPECT_EQ(Flowers(), offer.needNum + 5);
    EXPECT_TRUE(Toasted(PanelFlowerExchange::OwnedTip(LogmentMgr::GetLogmentItemName(offer.itemEnum))));
    EXPECT_EQ(rec->level, 1);
}

TEST_F(FlowerExchangeTest, PropsAreAddedAndOnlyTheFirstTwoOffersCanBeTaken) {
    Tab(2);
    const FlowerExchangeData offer = Offer(2, 1);
    const int held = items->GetItem(static_cast<int>(offer.itemEnum))->Count;
    // One flower above the price must leave 1, which tells a subtraction from a balance that is
    // simply cleared.
    SetFlowers(offer.needNum + 1);
    Tap(panel, "Frame/Slots/Slot1/BtnExchange");
    EXPECT_EQ(items->GetItem(static_cast<int>(offer.itemEnum))->Count, held + 1);
    EXPECT_EQ(Flowers(), 1);
    EXPECT_EQ(panel->flowerExchangeNum->text, "1");

    // A third offer in the list has no button; asking for it does nothing.
    panel->flowerExchangeLists[2].flowerExchangeDataList.push_back({LogmentItemEnum::Item_Card_Time, 1, 0});
    const int cards = items->GetItem(104)->Count;
    // The handler is called directly with the first index past the two slots and with one below
    // zero, so its own range check has to refuse both.
    panel->BtnExchange(2);
    panel->BtnExchange(-1);
    EXPECT_EQ(items->GetItem(104)->Count, cards);
    EXPECT_EQ(Flowers(), 1);
}

TEST_F(FlowerExchangeTest, TheRewardPanelClosesItselfAfterFourSeconds) {
    PanelFlowerGet::OpenPanel({RoleType::T_Plane, 2});
    w.Step();
    PanelFlowerGet* get = PanelFlowerGet::self;
    ASSERT_TRUE(PanelFlowerGet::bePanelActive()) << w.log().Dump();
    EXPECT_FALSE(get->beExit);
    get->ExitPanel();
    EXPECT_TRUE(PanelFlowerGet::bePanelActive()) << "it cannot be closed in its first second";
    EXPECT_EQ(get->RewardRoleIMG->sprite.path(), get->RewardRoleSPRs[1].path());
    // 3.8 seconds end just short of the four and the next 0.4 cross them. In between, beExit is
    // already true while the panel is still up: the flag permits closing but does not close
    // anything itself.
    w.RunFor(3.8f);
    EXPECT_TRUE(PanelFlowerGet::bePanelActive());
    EXPECT_TRUE(get->beExit);
    w.RunFor(0.4f);
    EXPECT_FALSE(PanelFlowerGet::bePanelActive());
}

TEST_F(FlowerExchangeTest, AVehicleTabOfferThatIsNoVehicleIsRefusedWithAnErrorAndSpendsNothing) {
    // The vehicle tab looks for a role to raise, and this prop has none, so the exchange must stop
    // before flowers are taken. The count of item 103 shows that it is not handed out as a prop
    // instead.
    panel->flowerExchangeLists[0].flowerExchangeDataList[1] = {LogmentItemEnum::Item_Card_Shield, 1, 3};
    panel->exchangeType = ExchangeType::兑换Brannoc;
    SetFlowers(10);
    const int cards = items->GetItem(103)->Count;
    // Cleared so that the single error expected below can only come from this call.
    w.log().Clear();
    panel->BtnExchange(1);
    EXPECT_EQ(Flowers(), 10);
    EXPECT_EQ(items->GetItem(103)->Count, cards);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Error, "is not a vehicle"), 1) << w.log().Dump();
}
