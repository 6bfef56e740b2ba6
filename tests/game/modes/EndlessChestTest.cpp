#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelEndLessGetTreasure.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

using Row = PanelEndLessGetTreasure::EndLessRewardSuiPian;
constexpr LogmentItemEnum kTankFrag = LogmentItemEnum::Item_SP_RoleT_3;
constexpr LogmentItemEnum kPlaneFrag = LogmentItemEnum::Item_SP_RoleP_3;

// Fragments by wave: every fourth wave from a row's base, growing to its cap; the last matching row wins, and a
// row whose amount would be below 1 pays nothing.
TEST(EndlessChestRewardTest, FragmentsFollowTheRowsOfTheirWave) {
    const std::vector<Row> one{{kTankFrag, 2, 0, 3, 2}};
    struct Case {
        std::vector<Row> rows;
        int wave;
        LogmentItemEnum item;
        int amount;
    };
    const std::vector<Case> cases{
        {one, 2, kTankFrag, 2},
        {one, 6, kTankFrag, 3},
        {one, 10, kTankFrag, 4},
        {one, 14, kTankFrag, 4},
        {one, 4, LogmentItemEnum::Item_None, 0},
        {{}, 3, LogmentItemEnum::Item_None, 0},
        // Two rows matching the same wave: the later one pays.
        {{{kTankFrag, 1, 0, 5, 1}, {kPlaneFrag, 5, 0, 5, 2}}, 9, kPlaneFrag, 3},
        // Before the base wave the amount is lv + base - 1 = -1 and 0: nothing, not a debt.
        {{{kTankFrag, 10, 0, 3, 1}}, 2, LogmentItemEnum::Item_None, 0},
        {{{kTankFrag, 10, 0, 3, 1}}, 6, LogmentItemEnum::Item_None, 0},
        // A later row that would pay nothing clears the earlier one's payment.
        {{{kTankFrag, 1, 0, 5, 1}, {kPlaneFrag, 13, 0, 5, 1}}, 5, LogmentItemEnum::Item_None, 0},
    };
    for (const Case& c : cases) {
        const GameItemData got = PanelEndLessGetTreasure::SuiPianReward(c.rows, c.wave);
        EXPECT_EQ(got.itemEnum, c.item) << "wave " << c.wave;
        EXPECT_EQ(got.itemNum, c.amount) << "wave " << c.wave;
    }
}

TEST(EndlessChestRewardTest, VipFlagsRaiseTheCoinsWithTruncation) {
    struct Case {
        int n;
        bool v1, v2, v3;
        int want;
    };
    for (const Case& c : std::vector<Case>{{1000, true, true, true, 1300},
                                           {99, true, false, false, 103},
                                           {99, false, false, false, 99},
                                           {200, false, true, false, 220},
                                           {0, true, true, true, 0},
                                           {2000000000, true, true, true, 2147483647}})
        EXPECT_EQ(PanelEndLessGetTreasure::CoinsWithVip(c.n, c.v1, c.v2, c.v3), c.want) << c.n;
}

// The test level in play in endless mode with a manager at a chosen wave and a chest panel built in code.
class EndlessChestTest : public LevelFixture {
protected:
    void SetUp() override {
        StartPlayWithoutTargets();
        data->curGameMode = GameMode::无尽模式;
        GameObject* m = w.Create("EndLessModeMgr");
        mgr = m->AddComponent<EndLessModeMgr>();
        GameObject* p = w.Create("ChestPanel");
        p->SetActive(false);
        panel = p->AddComponent<PanelEndLessGetTreasure>();
        panel->showTreasureTM = 0.5f;
        panel->getRewardDelay = 0.25f;
        panel->showRewardTM = 2.f;
        for (int i = 0; i < PanelEndLessGetTreasure::kSlots; ++i) {
            GameObject* slot = w.Create("Slot" + std::to_string(i), &p->transform());
            panel->getRewardAni.emplace_back(slot);
            GameObject* label = w.Create("Num", &slot->transform());
            panel->rewardNumTX.emplace_back(label->AddComponent<Text>());
        }
        panel->rewardSuiPians = {{kTankFrag, 10, 0, 3, 1}, {kPlaneFrag, 1, 0, 4, 2}};
        panel->rewardDiamonds = {{1, 30, 0}, {-1, 10, 0}};
    }
    void OpenAt(int wave) {
        mgr->waveNum = wave;
        panel->gameObject().SetActive(true);
    }
    bool SlotShown(int i) const { return panel->getRewardAni[static_cast<size_t>(i)]->activeSelf(); }
    std::string SlotText(int i) const { return panel->rewardNumTX[static_cast<size_t>(i)]->text; }

    EndLessModeMgr* mgr = nullptr;
    PanelEndLessGetTreasure* panel = nullptr;
};

// A wave before the fragment row's base: its slot stays hidden and the held fragments are untouched, while the
// coins are paid into the balance and the run's totals; the panel then closes and hands the tank back.
TEST_F(EndlessChestTest, AChestBeforeAFragmentRowsBasePaysNoFragments) {
    data->tankDebris[2] = 5;
    const int coins0 = data->saveCoin;
    OpenAt(2);
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_TRUE(tank()->IsDisControl);
    ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 3; }, 120));
    EXPECT_EQ(panel->paid[1].itemNum, 0);
    EXPECT_EQ(data->tankDebris[2], 5);
    EXPECT_EQ(data->endLessRewardItemData[1], 0);
    w.RunFor(1.f);
    EXPECT_FALSE(SlotShown(1));
    EXPECT_EQ(SlotText(1).find('-'), std::string::npos);
    ASSERT_GT(panel->paid[0].itemNum, 0);
    EXPECT_TRUE(SlotShown(0));
    EXPECT_EQ(SlotText(0), "X" + std::to_string(panel->paid[0].itemNum));
    EXPECT_EQ(data->saveCoin, coins0 + panel->paid[0].itemNum);
    EXPECT_EQ(data->endLessRewardItemData[0], panel->paid[0].itemNum);
    EXPECT_FALSE(SlotShown(2)) << "no diamonds after a wave without a boss";
    ASSERT_TRUE(w.RunUntil([&] { return !panel->gameObject().activeSelf(); }, 200));
    EXPECT_FALSE(data->beBtnDisable);
    EXPECT_FALSE(tank()->IsDisControl);
}

// The fragment row of a wave pays into the held fragments and the run's totals; slots appear one stagger apart.
TEST_F(EndlessChestTest, PaidSlotsAppearOneAfterAnother) {
    const int held = data->planeDebris[2];
    for (int i = 0; i < PanelEndLessGetTreasure::kSlots; ++i)
        panel->rewardIMG.emplace_back(
            w.Create("Icon", &panel->getRewardAni[static_cast<size_t>(i)]->transform())->AddComponent<Image>());
    OpenAt(5);
    ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 3; }, 120));
    // A paid slot shows its item's icon; an empty one keeps none.
    ASSERT_NE(Constant::self, nullptr);
    EXPECT_EQ(panel->rewardIMG[0]->sprite.path(), Constant::self->GetItemIcon(LogmentItemEnum::Item_Coins));
    EXPECT_EQ(panel->rewardIMG[1]->sprite.path(), Constant::self->GetItemIcon(kPlaneFrag));
    EXPECT_FALSE(panel->rewardIMG[1]->sprite.path().empty());
    EXPECT_TRUE(panel->rewardIMG[2]->sprite.path().empty()) << "no diamonds after a wave without a boss";
    EXPECT_EQ(panel->paid[1].itemEnum, kPlaneFrag);
    EXPECT_EQ(panel->paid[1].itemNum, 3);
    EXPECT_EQ(data->planeDebris[2], held + 3);
    EXPECT_EQ(data->endLessRewardItemData[1], 3);
    w.RunFor(0.3f);
    EXPECT_TRUE(SlotShown(0));
    EXPECT_FALSE(SlotShown(1));
    w.RunFor(0.25f);
    EXPECT_TRUE(SlotShown(1));
}

// The first clear of a boss wave ordinal pays its diamond row for certain and remembers it; later runs pay it only
// by chance (0 here), and no flowers come after a boss wave.
TEST_F(EndlessChestTest, TheFirstBossWaveOfAnOrdinalPaysItsDiamondsOnce) {
    const int diamonds0 = data->saveDiamond;
    data->beEndLessBoss = true;
    data->EndLessBossWave = 0;
    OpenAt(3);
    ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 3; }, 120));
    EXPECT_EQ(panel->paid[2].itemNum, 30);
    EXPECT_EQ(data->saveDiamond, diamonds0 + 30);
    EXPECT_TRUE(PlayerPrefs::HasKey("EndLessRewardDiamond1"));
    EXPECT_EQ(panel->paid[3].itemNum, 0);
    ASSERT_TRUE(w.RunUntil([&] { return !panel->gameObject().activeSelf(); }, 200));

    // A new run: the ordinal counts from 1 again and has been paid before.
    data->beEndLessBoss = true;
    data->EndLessBossWave = 0;
    OpenAt(3);
    ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 3; }, 120));
    EXPECT_EQ(panel->paid[2].itemNum, 0);
    EXPECT_EQ(data->EndLessBossWave, 1);
    // The second boss wave of that run is new on the device: the every-boss row pays for certain.
    ASSERT_TRUE(w.RunUntil([&] { return !panel->gameObject().activeSelf(); }, 200));
    data->beEndLessBoss = true;
    OpenAt(4);
    ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 3; }, 120));
    EXPECT_EQ(panel->paid[2].itemNum, 10);
    EXPECT_TRUE(PlayerPrefs::HasKey("EndLessRewardDiamond2"));
}

// Waves 10 and 20 present their reward role while it is not owned, and pay no slots; claiming makes it owned.
TEST_F(EndlessChestTest, RewardRoleWavesGiveTheirRoleInsteadOfSlots) {
    struct Case {
        int wave;
        RoleType type;
        int roleI;
    };
    ShowTanks* tanks = w.Create("Tanks", &panel->transform())->AddComponent<ShowTanks>();
    ShowPlanes* planes = w.Create("Planes", &panel->transform())->AddComponent<ShowPlanes>();
    for (int i = 0; i < 7; ++i) {
        w.Create("Tank" + std::to_string(i), &tanks->transform());
        w.Create("Plane" + std::to_string(i), &planes->transform());
    }
    panel->showTanks = tanks;
    panel->showPlane = planes;
    for (const Case& c : {Case{10, RoleType::T_Plane, 1}, Case{20, RoleType::T_Tank, 4}}) {
        Data::SavePlayer* rec = data->GetSavePlayer(c.type, c.roleI);
        ASSERT_NE(rec, nullptr);
        rec->level = 0;
        const int coins0 = data->saveCoin;
        OpenAt(c.wave);
        ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 4; }, 120)) << c.wave;
        EXPECT_EQ(panel->mRole.roleType, c.type);
        EXPECT_EQ(panel->mRole.roleI, c.roleI);
        // Only the role's own showcase shows, with the role in it.
        const bool plane = c.type == RoleType::T_Plane;
        EXPECT_EQ(planes->gameObject().activeSelf(), plane) << c.wave;
        EXPECT_EQ(tanks->gameObject().activeSelf(), !plane) << c.wave;
        Transform& shown = plane ? planes->transform() : tanks->transform();
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(shown.children()[static_cast<size_t>(i)]->gameObject().activeSelf(), i == c.roleI) << c.wave;
        w.RunFor(3.f);
        EXPECT_TRUE(panel->gameObject().activeSelf()) << "the role view waits for its claim";
        EXPECT_EQ(data->saveCoin, coins0);
        panel->GetRewardRole();
        EXPECT_GT(rec->level, 0);
        EXPECT_FALSE(panel->gameObject().activeSelf());

        // Owned now: the same wave pays its slots.
        OpenAt(c.wave);
        ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 3; }, 120)) << c.wave;
        EXPECT_GT(data->saveCoin, coins0);
        ASSERT_TRUE(w.RunUntil([&] { return !panel->gameObject().activeSelf(); }, 200));
    }
}

// With the shipped chest animator the chest plays its opening through before anything is paid: the opened-chest
// effect comes after its delay, the slots only once "OpenBox" has ended.
TEST_F(EndlessChestTest, TheChestPaysOnlyOnceItsOpeningHasPlayedThrough) {
    GameObject* box = w.Create("Box", &panel->transform());
    Animator* ani = box->AddComponent<Animator>();
    ani->controller = AssetRef<AnimatorController>("UI/Animators/EndLessChest");
    panel->showTreasureAni = ani;
    panel->treasureOpen = w.Create("Open", &panel->transform());
    panel->delayTreasureOpen = 0.3f;
    const int coins0 = data->saveCoin;
    OpenAt(2);
    EXPECT_TRUE(ani->GetCurrentAnimatorStateInfo(0).IsName("ShowBox"));
    EXPECT_FALSE(panel->treasureOpen->activeSelf());
    ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 1; }, 120));
    EXPECT_TRUE(ani->GetCurrentAnimatorStateInfo(0).IsName("OpenBox"));
    w.RunFor(0.15f);
    EXPECT_FALSE(panel->treasureOpen->activeSelf()) << "the effect waits for its delay";
    w.RunFor(0.3f);
    EXPECT_TRUE(panel->treasureOpen->activeSelf());
    EXPECT_EQ(panel->openTreasureIndex, 1) << "still opening";
    EXPECT_EQ(data->saveCoin, coins0);
    ASSERT_TRUE(w.RunUntil([&] { return panel->openTreasureIndex == 3; }, 120));
    EXPECT_GE(ani->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
    EXPECT_GT(data->saveCoin, coins0);

    // Shown again, the chest starts closed.
    ASSERT_TRUE(w.RunUntil([&] { return !panel->gameObject().activeSelf(); }, 200));
    OpenAt(3);
    EXPECT_EQ(panel->openTreasureIndex, 0);
    EXPECT_TRUE(ani->GetCurrentAnimatorStateInfo(0).IsName("ShowBox"));
    EXPECT_FALSE(panel->treasureOpen->activeSelf());
}

} // namespace
