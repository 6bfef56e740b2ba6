/*
 * Drives the level-up pop-up and the reward-list pop-up on the booted game and checks their
 * buttons, charges, numbers and closing. A test sets the ad switch, the owned tank and the coins
 * first, because the pop-up is opened on that state. It then opens the panel through its static
 * call, taps or calls a button, and reads the result back from the shared save data and the
 * panel's own fields.
 */
#include "game/core/GamePrefs.h"
#include "game/garage/PanelUpdate.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/PropertyDetials.h"
#include "game/garage/RoleCostData.h"
#include "game/level/PanelGameRelive.h"
#include "game/services/ADControl.h"
#include "game/ui/UIGameItemObj.h"
#include "game/ui/UiMgr.h"
#include "tests/game/garage/SettleFixture.h"

#include <vector>

using namespace eng;

namespace {

// The level-up and reward-list pop-ups of the shipped game over the garage.
class SettlePopupTest : public SettleFixture {
protected:
    void SetUp() override {
        Boot();
        Videos(true);
    }
    // The site list is the switch: with the level-up site in it the video is offered, and with an
    // empty list the paid button stands alone.
    void Videos(bool on) {
        ADControl* ad = ADControl::instance;
        ASSERT_NE(ad, nullptr);
        ad->beTestADSite = true;
        ad->AdSiteInfo = on ? std::vector<int>{static_cast<int>(WatchVideoSite::观看视频免费升级)} : std::vector<int>{};
    }
    PanelUpdate* up() const { return PanelUpdate::self; }
    // Which of the pop-up's level-up buttons show: the paid one, the video, the maximum level.
    std::vector<bool> Buttons() const {
        return {Shown(&up()->btnUPLV->gameObject()), Shown(up()->btnWatchVideo.get()), Shown(up()->btnMAXLV.get())};
    }
    static std::vector<GameItemData> Items(int n) {
        std::vector<GameItemData> list;
        // Alternates coins and diamonds in rising tens: Items(2) is 10 coins, then 20 diamonds.
        for (int i = 0; i < n; ++i)
            list.push_back({i % 2 ? LogmentItemEnum::Item_Diamond : LogmentItemEnum::Item_Coins, 10 * (i + 1)});
        return list;
    }
};

TEST_F(SettlePopupTest, TheFreeVideoLevelUpTakesThePaidButtonsPlaceOnceBelowLevelTen) {
    struct Case {
        int level;
        bool video;
        std::vector<bool> buttons;
    };
    const int top = RoleCostData::self->MaxLevel;
    // At level 9 the video replaces the paid button, at the top level all three are hidden, and at
    // level 3 with no video site the paid button is back.
    for (const Case& c : {Case{9, true, {false, true, true}}, Case{top, true, {false, false, false}},
                          Case{3, false, {true, false, true}}}) {
        SCOPED_TRACE(c.level);
        Videos(c.video);
        Own(RoleType::T_Tank, 1, c.level);
        PanelUpdate::OpenPanel(RoleType::T_Tank, 1, false);
        ASSERT_TRUE(PanelUpdate::bePanelActive()) << w.log().Dump();
        EXPECT_EQ(Buttons(), c.buttons);
        // Closes the panel so that the next case opens it afresh at its own level.
        up()->BtnBack();
    }
    // The video pays one level, and for this role the video never comes back.
    Videos(true);
    // The loop only looked at the video for tank 1 and never tapped it, so its single use is still
    // left here.
    Own(RoleType::T_Tank, 1, 4);
    PanelUpdate::OpenPanel(RoleType::T_Tank, 1, false);
    Tap(up()->btnWatchVideo.get());
    EXPECT_EQ(data->_savePlayers[1].level, 5);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true}));
    up()->BtnBack();
    // Reopening shows that the used video is remembered beyond one showing of the panel.
    PanelUpdate::OpenPanel(RoleType::T_Tank, 1, false);
    EXPECT_FALSE(Shown(up()->btnWatchVideo.get()));
    // Another role still has its own.
    Own(RoleType::T_Tank, 2, 4);
    PanelUpdate::OpenPanel(RoleType::T_Tank, 2, false);
    EXPECT_TRUE(Shown(up()->btnWatchVideo.get()));
}

TEST_F(SettlePopupTest, ThePaidLevelUpChargesTheNextLevelsPrice) {
    Videos(false);
    Own(RoleType::T_Tank, 1, 2);
    // The price is looked up by the current level: 2 gives the cost of going from 2 to 3.
    const CostDatas price = RoleCostData::self->GetRoleUpLVCost(2);
    ASSERT_EQ(price.costType, Constant::T_IitemType::Coins);
    // The 7 spare coins make the charge exact: any other price would leave a different remainder.
    data->saveCoin = price.costNum + 7;
    PanelUpdate::OpenPanel(RoleType::T_Tank, 1, false);
    Tap(&up()->btnUPLV->gameObject());
    EXPECT_EQ(data->_savePlayers[1].level, 3);
    EXPECT_EQ(data->saveCoin, 7);
    EXPECT_EQ(up()->curRoleLv, 3);
}

TEST_F(SettlePopupTest, ThePopupShowsTheNowAndNextNumbersAndTheirRiseWithALevel) {
    Videos(false);
    Own(RoleType::T_Tank, 1, 2);
    data->saveCoin = 1000000;
    PanelUpdate::OpenPanel(RoleType::T_Tank, 1, false);
    const PropertyDetials* numbers = up()->propertyDetials.get();
    ASSERT_NE(numbers, nullptr) << "the shipped pop-up has its numbers";
    // Copied as strings, because the level-up rewrites the same text objects.
    const std::string nextAttack = numbers->nextAttackNum->text;
    const std::string nextWear = numbers->nextWearNum->text;
    // The two numbers must differ at first, or the later match would prove nothing.
    EXPECT_NE(numbers->nowAttackNum->text, nextAttack);
    Tap(&up()->btnUPLV->gameObject());
    ASSERT_EQ(data->_savePlayers[1].level, 3);
    EXPECT_EQ(numbers->nowAttackNum->text, nextAttack) << "the next level is now";
    EXPECT_EQ(numbers->nowWearNum->text, nextWear);
}

TEST_F(SettlePopupTest, AVehicleLevelledUpOverTheRevivePanelStaysBrokenForItsRevive) {
    Videos(false);
    Own(RoleType::T_Tank, 1, 2);
    // Zero HP marks the tank as broken before the panel opens.
    data->_savePlayers[1].Hp = 0;
    data->saveCoin = 100000;
    // A revive panel standing over the level.
    GameObject* relive = w.Create("PanelGameRelive", &UiMgr::self->uiCanvas->transform());
    relive->AddComponent<PanelGameRelive>();
    w.Step();
    ASSERT_TRUE(PanelGameRelive::bePanelActive());
    PanelUpdate::OpenPanel(RoleType::T_Tank, 1, false);
    // Calls the handler directly, so the result does not depend on which of the two open panels
    // would receive a tap.
    up()->BtnUpLv();
    EXPECT_EQ(data->_savePlayers[1].level, 3);
    EXPECT_EQ(data->_savePlayers[1].Hp, 0);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(GamePrefs::GetInt("Player1Hp", -1), 0);
    // Without it a level-up raises the HP with the new maximum.
    relive->SetActive(false);
    // Same tank, same panel, still at 0 HP: only the hidden revive panel differs, so it alone
    // decides whether HP rises.
    up()->BtnUpLv();
    EXPECT_EQ(data->_savePlayers[1].level, 4);
    EXPECT_GT(data->_savePlayers[1].Hp, 0);
}

TEST_F(SettlePopupTest, TheRewardListShowsWhatFitsItsSlotsThenClosesOnceByItself) {
    int calls = 0;
    PanelVideoGet::OpenPanel("", Items(8), false, [&calls] { ++calls; });
    PanelVideoGet* pop = PanelVideoGet::self;
    ASSERT_NE(pop, nullptr) << w.log().Dump();
    ASSERT_TRUE(PanelVideoGet::bePanelActive());
    int shown = 0;
    float total = 0.f;
    for (const auto& slot : pop->gameItemList)
        if (slot->gameObject().activeSelf()) {
            ++shown;
            // Only active slots count, since their delays add up to the time before the closing
            // delay begins.
            total += slot->delayShowTM;
        }
    EXPECT_EQ(shown, static_cast<int>(pop->gameItemList.size())) << "eight items, five slots";
    // Confirms that eight items really exceed the slots, so the list was cut short.
    EXPECT_LT(pop->gameItemList.size(), 8u);
    // No tip and no close button: it goes after the slots' delays and its own.
    w.RunFor(total + pop->delayClosePanel - 0.1f);
    EXPECT_TRUE(PanelVideoGet::bePanelActive());
    EXPECT_EQ(calls, 0);
    w.RunFor(0.3f);
    EXPECT_FALSE(PanelVideoGet::bePanelActive());
    EXPECT_EQ(calls, 1);
    // Two more seconds would expose a callback that fires again after closing.
    w.RunFor(2.f);
    EXPECT_EQ(calls, 1);

    // With a tip and a button it waits for the button, and two items show two slots.
    PanelVideoGet::OpenPanel("恭喜获得", Items(2), true, [&calls] { ++calls; });
    EXPECT_TRUE(pop->gameItemList[1]->gameObject().activeSelf());
    EXPECT_FALSE(pop->gameItemList[2]->gameObject().activeSelf());
    w.RunFor(5.f);
    EXPECT_TRUE(PanelVideoGet::bePanelActive());
    EXPECT_TRUE(pop->rewardTipObj->activeSelf());
    EXPECT_EQ(pop->rewardTip->text, "恭喜获得");
    ASSERT_TRUE(Shown(pop->btnClose.get()));
    Tap(pop->btnClose.get());
    EXPECT_FALSE(PanelVideoGet::bePanelActive());
    EXPECT_EQ(calls, 2);
}

} // namespace
