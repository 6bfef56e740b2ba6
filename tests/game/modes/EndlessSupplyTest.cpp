#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelSupply.h"
#include "game/player/FollowC.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelRMBTips.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

namespace {

// The offer rhythm: n = wave - base, halved by the flag when it divides, offered on multiples of 4.
TEST(EndlessSupplyRuleTest, ARoleIsOfferedOnItsWaveRhythm) {
    struct Case {
        int base, flag;
        std::vector<int> offered, not_offered;
    };
    const std::vector<Case> cases{
        {5, 2, {5, 13, 21}, {4, 7, 9, 11}},
        {0, 3, {0, 4, 8, 12, 16}, {3, 6, 9}},
        {2, 0, {2, 6, 10}, {0, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        for (int w : c.offered)
            EXPECT_TRUE(PanelSupply::OfferedAtWave(w, c.base, c.flag)) << c.base << "/" << c.flag << " at " << w;
        for (int w : c.not_offered)
            EXPECT_FALSE(PanelSupply::OfferedAtWave(w, c.base, c.flag)) << c.base << "/" << c.flag << " at " << w;
    }
}

TEST(EndlessSupplyRuleTest, TheRepairCostsMoreBelowHalfHp) {
    EXPECT_EQ(PanelSupply::RepairCost(0.2f, 0.7f), 5000);
    EXPECT_EQ(PanelSupply::RepairCost(0.5f, 0.5f), 3000);
    EXPECT_EQ(PanelSupply::RepairCost(1.f, 0.f), 3000);
}

// The test level in play in endless mode with a supply panel built in code and a damaged tank.
class EndlessSupplyTest : public LevelFixture {
protected:
    void SetUp() override {
        StartPlayWithoutTargets();
        RemoveLevelPlane();
        data->curGameMode = GameMode::无尽模式;
        mgr = w.Create("EndLessModeMgr")->AddComponent<EndLessModeMgr>();
        GameObject* p = w.Create("SupplyPanel");
        p->SetActive(false);
        panel = p->AddComponent<PanelSupply>();
        PanelSupply::self = panel;
        for (auto* b : {&panel->btnRepair, &panel->btnBuy, &panel->btnBack, &panel->BtnRepairTF, &panel->BtnBuyTF})
            *b = w.Create("Part", &p->transform());
        rec = data->GetSavePlayer(RoleType::T_Tank, data->curPlayerI);
        ASSERT_NE(rec, nullptr);
        ASSERT_GT(rec->MaxHp, 0);
        PanelRMBTips::openings.clear();
        if (TarvicManager::self) TarvicManager::self->beStationBuy = false;
    }
    void Damage(float ratio) { tank()->curHp = static_cast<int>(static_cast<float>(rec->MaxHp) * ratio); }
    void Open(int wave) {
        mgr->waveNum = wave;
        PanelSupply::OpenPanel();
        // The panel takes no clicks for its first moments.
        if (PanelSupply::bePanelActive()) w.RunFor(1.f);
    }

    EndLessModeMgr* mgr = nullptr;
    PanelSupply* panel = nullptr;
    Data::SavePlayer* rec = nullptr;
};

// Undamaged and nothing to sell: the visit passes without a panel.
TEST_F(EndlessSupplyTest, NothingToOfferKeepsThePanelClosed) {
    tank()->curHp = rec->MaxHp;
    Open(3);
    EXPECT_FALSE(PanelSupply::bePanelActive());
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

// The first supply panel ever at wave 1 repairs for free; the free repair is spent for good.
TEST_F(EndlessSupplyTest, TheFirstPanelAtWaveOneRepairsForFree) {
    PlayerPrefs::DeleteKey("BeHasRepairFree");
    Damage(0.3f);
    const int coins0 = data->saveCoin;
    Open(1);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    EXPECT_TRUE(panel->beSupplyRepair);
    EXPECT_TRUE(panel->beRepairFree);
    EXPECT_EQ(PlayerPrefs::GetInt("BeHasRepairFree"), 1);
    panel->BtnRepair();
    EXPECT_EQ(tank()->curHp, rec->MaxHp);
    EXPECT_EQ(data->saveCoin, coins0);
    EXPECT_FALSE(PanelSupply::bePanelActive());
    EXPECT_FALSE(TimeScale::GetCurIsPause());

    Damage(0.3f);
    Open(1);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    EXPECT_FALSE(panel->beRepairFree) << "free once only";
}

// The first panel ever at a later wave spends the free repair without giving it; a paid repair takes its coins,
// and too few coins opens the top-up prompt and repairs nothing.
TEST_F(EndlessSupplyTest, APaidRepairTakesCoinsOrAsksForATopUp) {
    PlayerPrefs::DeleteKey("BeHasRepairFree");
    Damage(0.2f);
    data->saveCoin = 2000;
    Open(3);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    EXPECT_FALSE(panel->beRepairFree);
    EXPECT_EQ(PlayerPrefs::GetInt("BeHasRepairFree"), 1);
    // No plane counts as a full one: the mean stays above a half.
    EXPECT_EQ(panel->repairCostNum, 3000);
    panel->BtnRepair();
    EXPECT_EQ(PanelRMBTips::openings.size(), 1u);
    EXPECT_LT(tank()->curHp, rec->MaxHp);
    EXPECT_EQ(data->saveCoin, 2000);
    EXPECT_TRUE(PanelSupply::bePanelActive());

    data->saveCoin = 6000;
    panel->BtnRepair();
    EXPECT_EQ(tank()->curHp, rec->MaxHp);
    EXPECT_EQ(data->saveCoin, 3000);
    EXPECT_FALSE(PanelSupply::bePanelActive());
}

// With purchases switched on, a role not owned is offered on its wave and hides the repair; an owned one never is.
TEST_F(EndlessSupplyTest, ARoleOfferReplacesTheRepair) {
    ASSERT_NE(TarvicManager::self, nullptr);
    TarvicManager::self->beStationBuy = true;
    // Tank 2 (item 13), from wave 4 every fourth wave.
    panel->supplyRoleList = {{13, 4, 0}};
    Data::SavePlayer* offered = data->GetSavePlayer(RoleType::T_Tank, 2);
    ASSERT_NE(offered, nullptr);
    offered->level = 0;
    Damage(0.5f);
    Open(8);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    EXPECT_FALSE(panel->beSupplyRepair);
    EXPECT_EQ(panel->buyRoleType, RoleType::T_Tank);
    EXPECT_EQ(panel->buyRoleI, 2);
    EXPECT_EQ(panel->supplyItemIndex, 2);
    panel->BtnBack();
    EXPECT_FALSE(PanelSupply::bePanelActive());

    offered->level = 1;
    Open(8);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    EXPECT_TRUE(panel->beSupplyRepair) << "an owned role is not offered";
    panel->BtnBack();
    tank()->curHp = rec->MaxHp;
    offered->level = 0;
    Open(9);
    EXPECT_FALSE(PanelSupply::bePanelActive()) << "off the rhythm and undamaged";
}

// With a plane the repair price and picture follow both ratios: the lower one is pictured, equal ratios the plane.
TEST_F(EndlessSupplyTest, TheRepairPriceAndPictureFollowTankAndPlane) {
    Data::SavePlayer* planeRec = data->GetSavePlayer(RoleType::T_Plane, data->curFollowCI);
    ASSERT_NE(planeRec, nullptr);
    if (planeRec->MaxHp <= 0) planeRec->MaxHp = 400;
    GameObject* planeGo = w.Create("FollowC");
    FollowC* plane = planeGo->AddComponent<FollowC>();
    struct Case {
        float tank, plane;
        int cost;
        bool tankPictured;
    };
    for (const Case c : {Case{0.2f, 0.7f, 5000, true}, Case{0.6f, 0.6f, 3000, false}, Case{0.9f, 0.3f, 3000, false}}) {
        Damage(c.tank);
        plane->curHp = static_cast<int>(static_cast<float>(planeRec->MaxHp) * c.plane);
        Open(4);
        ASSERT_TRUE(PanelSupply::bePanelActive());
        EXPECT_EQ(panel->repairCostNum, c.cost) << c.tank << "/" << c.plane;
        EXPECT_EQ(panel->supplyItemIndex, c.tankPictured ? data->curPlayerI : Data::MaxPlayer + data->curFollowCI);
        panel->BtnBack();
    }
    data->saveCoin = 10000;
    Open(4);
    panel->BtnRepair();
    EXPECT_EQ(plane->curHp, planeRec->MaxHp);
    EXPECT_EQ(tank()->curHp, rec->MaxHp);
}

// Clicks in the first 0.8 s after opening are refused; the panel then shows its buttons and takes them.
TEST_F(EndlessSupplyTest, ThePanelRefusesClicksWhileItOpens) {
    Damage(0.5f);
    mgr->waveNum = 2;
    PanelSupply::OpenPanel();
    ASSERT_TRUE(PanelSupply::bePanelActive());
    EXPECT_FALSE(panel->btnBack->activeSelf());
    panel->BtnBack();
    w.RunFor(0.5f);
    panel->BtnBack();
    EXPECT_TRUE(PanelSupply::bePanelActive());
    w.RunFor(0.4f);
    EXPECT_TRUE(panel->btnBack->activeSelf());
    EXPECT_TRUE(panel->BtnRepairTF->activeSelf());
    panel->BtnBack();
    EXPECT_FALSE(PanelSupply::bePanelActive());
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

} // namespace
