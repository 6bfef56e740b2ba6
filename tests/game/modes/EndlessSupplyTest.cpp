#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GamePlayers.h"
#include "game/core/TimeScale.h"
#include "game/garage/RoleCostData.h"
#include "game/level/CameraMgr.h"
#include "game/level/PanelTeach.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelSupply.h"
#include "game/player/FollowC.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelRMBTips.h"
#include "game/ui/UiMgr.h"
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

// The light behind the picture follows the pictured vehicle; the tip line names the chest's next reward role.
TEST(EndlessSupplyRuleTest, TheLightAndTipFollowThePictureAndTheWave) {
    const std::vector<std::pair<int, int>> lights{{0, 3}, {1, 2}, {2, 0},  {3, 3},  {6, 3}, {7, 1},
                                                  {8, 3}, {9, 0}, {11, 3}, {12, 0}, {4, 0}};
    for (const auto& [picture, light] : lights)
        EXPECT_EQ(PanelSupply::LightFor(picture), light) << picture;
    struct Case {
        int wave;
        bool plane1, tank4;
        int tip;
    };
    for (const Case c :
         {Case{1, false, false, 1}, Case{10, false, true, 1}, Case{10, true, false, 0}, Case{11, false, false, 2},
          Case{20, true, false, 2}, Case{20, true, true, 0}, Case{21, false, false, 0}})
        EXPECT_EQ(PanelSupply::TipFor(c.wave, c.plane1, c.tank4), c.tip) << c.wave;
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

// The free repair points the tutorial finger at the repair button; the repair plays its animation, refusing clicks
// until it has played through, and only then closes the panel and takes the finger away.
TEST_F(EndlessSupplyTest, TheFreeRepairIsPointedAtAndPlaysItsAnimationBeforeClosing) {
    if (!PanelTeach::self) {
        GameObject* teach = w.Create("PanelTeach", &UiMgr::self->uiCanvas->transform());
        teach->AddComponent<PanelTeach>();
        teach->SetActive(false);
    }
    PanelTeach* teach = PanelTeach::self;
    ASSERT_NE(teach, nullptr);
    GameObject* aniGo = w.Create("RepairAni", &panel->transform());
    aniGo->SetActive(false);
    Animator* ani = aniGo->AddComponent<Animator>();
    ani->controller = AssetRef<AnimatorController>("UI/Animators/EndLessSupplyRepair");
    ani->updateMode = AnimatorUpdateMode::UnscaledTime;
    panel->repairRoleAni = ani;
    PlayerPrefs::DeleteKey("BeHasRepairFree");
    Damage(0.3f);
    Open(1);
    ASSERT_TRUE(panel->beRepairFree);
    EXPECT_TRUE(teach->beShowFreeTeach);
    EXPECT_EQ(teach->freeTeachParent.get(), &panel->btnRepair->transform());
    EXPECT_FALSE(aniGo->activeSelf());

    panel->BtnRepair();
    EXPECT_EQ(tank()->curHp, rec->MaxHp);
    EXPECT_EQ(rec->Hp, rec->MaxHp) << "saved at once";
    EXPECT_FALSE(teach->beShowFreeTeach);
    EXPECT_TRUE(panel->beRepairRoleAni);
    EXPECT_TRUE(aniGo->activeSelf());
    panel->BtnBack();
    w.RunFor(0.6f);
    EXPECT_TRUE(PanelSupply::bePanelActive()) << "the animation plays on the paused game";
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    ASSERT_TRUE(w.RunUntil([] { return !PanelSupply::bePanelActive(); }, 120));
    EXPECT_FALSE(aniGo->activeSelf());
    EXPECT_FALSE(panel->beRepairRoleAni);
    EXPECT_FALSE(TimeScale::GetCurIsPause());

    // An animation taken away midway does not hold the panel open for good.
    PlayerPrefs::SetInt("BeHasRepairFree", 1);
    data->saveCoin = 10000;
    Damage(0.6f);
    Open(2);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    panel->BtnRepair();
    ASSERT_TRUE(panel->beRepairRoleAni);
    aniGo->SetActive(false);
    w.Step(2);
    EXPECT_FALSE(PanelSupply::bePanelActive());
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

// The texts name the price: the paid repair its coins, a role offer its name and real-money price.
TEST_F(EndlessSupplyTest, TheTextsNameWhatTheOfferCosts) {
    for (int i = 0; i < 3; ++i)
        panel->RepairTX.emplace_back(w.Create("Repair" + std::to_string(i), &panel->transform())->AddComponent<Text>());
    for (int i = 0; i < 2; ++i)
        panel->BuyTX.emplace_back(w.Create("Buy" + std::to_string(i), &panel->transform())->AddComponent<Text>());
    for (int i = 0; i < 4; ++i)
        panel->roleLightAni.emplace_back(w.Create("Light" + std::to_string(i), &panel->transform()));
    PlayerPrefs::SetInt("BeHasRepairFree", 1);
    Damage(0.2f);
    Open(2);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    EXPECT_FALSE(panel->RepairTX[0]->gameObject().activeSelf());
    EXPECT_TRUE(panel->RepairTX[2]->gameObject().activeSelf());
    EXPECT_EQ(panel->RepairTX[2]->text,
              "装备破损，是否花费" + std::to_string(panel->repairCostNum) + "金币，全部修复至满耐久？");
    ASSERT_EQ(panel->shownLight, PanelSupply::LightFor(panel->supplyItemIndex));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(panel->roleLightAni[static_cast<size_t>(i)]->activeSelf(), i == panel->shownLight) << i;
    panel->BtnBack();

    ASSERT_NE(TarvicManager::self, nullptr);
    TarvicManager::self->beStationBuy = true;
    panel->supplyRoleList = {{13, 4, 0}};
    data->GetSavePlayer(RoleType::T_Tank, 2)->level = 0;
    Open(4);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    ASSERT_FALSE(panel->beSupplyRepair);
    const std::string name = Constant::self->TankName(2);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(panel->BuyTX[1]->text, name + "，超强助战！");
    // Tank 2 sells for coins: its price is named in coins, not as a yuan price of nothing.
    const int price = RoleCostData::self->buyTankCost[2].buyRoleCost.costNum;
    ASSERT_GT(price, 0);
    EXPECT_EQ(panel->BuyTX[0]->text, name + "，仅需" + std::to_string(price) + "金币哦！");
    EXPECT_EQ(panel->shownLight, 0) << "tank 2 has the plain light";
}

// A bought tank replaces the one in play on the spot: it stands where the old one stood, the camera follows it and
// it becomes the tank in use. Too few coins opens the top-up prompt, changes nothing and leaves the panel open.
TEST_F(EndlessSupplyTest, ABoughtTankReplacesTheOneInPlayOnTheSpot) {
    ASSERT_NE(TarvicManager::self, nullptr);
    TarvicManager::self->beStationBuy = true;
    panel->BeChangeBuyRole = true;
    panel->supplyRoleList = {{13, 4, 0}};
    Data::SavePlayer* offered = data->GetSavePlayer(RoleType::T_Tank, 2);
    ASSERT_NE(offered, nullptr);
    offered->level = 0;
    const int price = RoleCostData::self->buyTankCost[2].buyRoleCost.costNum;
    ASSERT_EQ(RoleCostData::self->buyTankCost[2].buyRoleCost.costType, Constant::T_IitemType::Coins);
    const int before = data->curPlayerI;
    ASSERT_NE(before, 2);
    Ref<Player> old(tank());
    const Vector3 at = old->transform().position();
    Open(4);
    ASSERT_TRUE(PanelSupply::bePanelActive());

    data->saveCoin = price - 1;
    panel->BtnBuy();
    w.Step(3);
    EXPECT_EQ(PanelRMBTips::openings.size(), 1u);
    EXPECT_TRUE(PanelSupply::bePanelActive());
    EXPECT_EQ(Player::self, old.get());
    EXPECT_EQ(offered->level, 0);
    EXPECT_EQ(data->curPlayerI, before);

    data->saveCoin = price + 10;
    panel->BtnBuy();
    w.Step(3);
    EXPECT_FALSE(PanelSupply::bePanelActive());
    EXPECT_GT(offered->level, 0);
    EXPECT_EQ(data->saveCoin, 10);
    EXPECT_EQ(data->curPlayerI, 2);
    EXPECT_EQ(old.get(), nullptr) << "the old tank is gone";
    ASSERT_NE(Player::self, nullptr);
    EXPECT_NEAR(Player::self->transform().position().z, at.z, 0.01f);
    ASSERT_NE(CameraMgr::self, nullptr);
    EXPECT_EQ(CameraMgr::self->lookTarget.get(), &Player::self->transform());
}

// A bought plane replaces the one in play where it flies, and becomes the plane in use.
TEST_F(EndlessSupplyTest, ABoughtPlaneReplacesTheOneInPlayWhereItFlies) {
    ASSERT_NE(GamePlayers::self, nullptr);
    const int before = data->curFollowCI;
    ASSERT_LT(before, static_cast<int>(GamePlayers::self->followCs.size()));
    const Vector3 at = tank()->transform().position() + Vector3(0.f, 3.f, -1.5f);
    GameObject* made = GameObject::Instantiate(*GamePlayers::self->followCs[static_cast<size_t>(before)].get(), at,
                                               Quaternion::identity());
    ASSERT_NE(made, nullptr);
    w.Step(2);
    Ref<FollowC> old(made->GetComponent<FollowC>());
    ASSERT_EQ(FollowC::self, old.get());
    ASSERT_NE(TarvicManager::self, nullptr);
    TarvicManager::self->beStationBuy = true;
    panel->BeChangeBuyRole = true;
    // Plane 2 (item 18) from wave 4 every fourth wave.
    panel->supplyRoleList = {{18, 4, 0}};
    Data::SavePlayer* offered = data->GetSavePlayer(RoleType::T_Plane, 2);
    ASSERT_NE(offered, nullptr);
    offered->level = 0;
    ASSERT_NE(before, 2);
    data->saveCoin = RoleCostData::self->buyPlaneCost[2].buyRoleCost.costNum;
    Open(4);
    ASSERT_TRUE(PanelSupply::bePanelActive());
    ASSERT_EQ(panel->buyRoleType, RoleType::T_Plane);
    EXPECT_EQ(panel->supplyItemIndex, Data::MaxPlayer + 2);
    const Vector3 flying = old->transform().position();
    panel->BtnBuy();
    w.Step(3);
    EXPECT_FALSE(PanelSupply::bePanelActive());
    EXPECT_GT(offered->level, 0);
    EXPECT_EQ(data->curFollowCI, 2);
    EXPECT_EQ(data->saveCoin, 0);
    EXPECT_EQ(old.get(), nullptr) << "the old plane is gone";
    ASSERT_NE(FollowC::self, nullptr);
    EXPECT_NEAR(FollowC::self->transform().position().z, flying.z, 0.5f);
    EXPECT_EQ(Player::self, tank());
}

} // namespace
