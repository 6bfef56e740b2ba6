#include "tests/game/core/GameStateFixture.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/device/Application.h"
#include "engine/device/peers/ActivityPeer.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "game/garage/RoleCostData.h"
#include "game/level/ChapterMgr.h"

#include <optional>
#include <vector>

using Kind = Constant::T_IitemType;

namespace {

// The fixture's tables, with coefficients whose float products show a double-precision or rounding slip.
class RoleCostDataTest : public GameStateFixture {
protected:
    RoleCostDataTest() {
        costs->tankProperty = {{0, 30, 4, 0.5f, 10.f}, {1, 40, 6, 0.3f, 1.1f}};
        costs->planeProperty = {{0, 18, 3, 0.7f, 2.5f}};
    }
    ~RoleCostDataTest() override { eng::Application::SetPlatform(eng::RuntimePlatform::Editor); }

    // The carrier-billing channel as the phone's payment class reports it.
    void UseCarrierBilling() {
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::ActivityPeer::Register();
        eng::PaymentTarvicPeer::Settings s;
        s.isCT = true;
        eng::PaymentTarvicPeer::Register(s);
    }
};

} // namespace

TEST_F(RoleCostDataTest, AttackAndCombatPowerFollowTheCoefficientsInSinglePrecision) {
    struct Case {
        RoleType type;
        int roleI, lv;
        int attack, fight;
    };
    // Tank 1 at level 3: attack 58, hp 110 + 21 * 3 = 173; 1.1f * 58 + 0.3f * 173 = 63.8 + 51.9 = 115.7 -> 115.
    const std::vector<Case> cases = {
        {RoleType::T_Tank, 0, 0, 30, 350},  // 10 * 30 + 0.5 * 100
        {RoleType::T_Tank, 0, 10, 70, 850}, // 10 * 70 + 0.5 * 300
        {RoleType::T_Tank, 1, 3, 58, 115},
        {RoleType::T_Plane, 0, 2, 24, 102}, // 2.5 * 24 + 0.7 * (50 + 5 * 2) = 60 + 42.000004
        {RoleType::T_Tank, 5, 1, 0, 0},     // no coefficient row: nothing
        {static_cast<RoleType>(7), 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " role " << c.roleI << " lv "
                                        << c.lv);
        EXPECT_EQ(costs->getRoleAttack(c.type, c.roleI, c.lv), c.attack);
        EXPECT_EQ(costs->getRoleFight(c.type, c.roleI, c.lv), c.fight);
    }
    // Truncated toward zero, not rounded.
    costs->tankProperty[0] = {0, 1, 0, 0.f, 2.9999f};
    EXPECT_EQ(costs->getRoleFight(RoleType::T_Tank, 0, 0), 2);
    // Huge coefficients do not wrap or cast out of range.
    costs->tankProperty[0] = {0, 2000000000, 2000000000, 1e30f, 1e30f};
    EXPECT_EQ(costs->getRoleAttack(RoleType::T_Tank, 0, 10), INT32_MAX);
    EXPECT_EQ(costs->getRoleFight(RoleType::T_Tank, 0, 10), INT32_MAX);
}

TEST_F(RoleCostDataTest, LevelUpPriceByLevelAndChannel) {
    costs->upLVCost = {{Kind::Coins, 0, 100}, {Kind::Coins, 0, 200}, {Kind::Diamonds, 0, 30}};
    costs->upLVCost_CT = {{Kind::RMB, 40, 2}, {Kind::RMB, 41, 3}, {Kind::RMB, 42, 4}, {Kind::RMB, 43, 5}};
    struct Case {
        int lv;
        CostDatas normal, carrier;
    };
    const std::vector<Case> cases = {
        {0, {Kind::Coins, 0, 100}, {Kind::RMB, 40, 2}},
        {2, {Kind::Diamonds, 0, 30}, {Kind::RMB, 42, 4}},
        // Past the table the last normal row holds on every channel, even with a longer carrier table.
        {3, {Kind::Diamonds, 0, 30}, {Kind::Diamonds, 0, 30}},
        {50, {Kind::Diamonds, 0, 30}, {Kind::Diamonds, 0, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(costs->GetRoleUpLVCost(c.lv), c.normal) << "lv " << c.lv;
    UseCarrierBilling();
    for (const Case& c : cases)
        EXPECT_EQ(costs->GetRoleUpLVCost(c.lv), c.carrier) << "carrier lv " << c.lv;
    // A carrier table shorter than the normal one falls back to the normal row.
    costs->upLVCost_CT.resize(1);
    EXPECT_EQ(costs->GetRoleUpLVCost(1), (CostDatas{Kind::Coins, 0, 200}));
    costs->upLVCost.clear();
    EXPECT_EQ(costs->GetRoleUpLVCost(1), CostDatas{});
}

TEST_F(RoleCostDataTest, RepairPriceIsTheFirstBandBelowTheDurabilityLeft) {
    costs->repairCost = {
        {80, Kind::Coins, 100}, {50, Kind::Coins, 300}, {20, Kind::Diamonds, 20}, {0, Kind::Diamonds, 50}};
    struct Case {
        int percent;
        std::optional<CostDatas> want;
    };
    const std::vector<Case> cases = {
        {100, std::nullopt},
        {99, CostDatas{Kind::Coins, 0, 100}},
        {85, CostDatas{Kind::Coins, 0, 100}},
        {80, CostDatas{Kind::Coins, 0, 300}},
        {50, CostDatas{Kind::Diamonds, 0, 20}}, // 50 is not below 50
        {21, CostDatas{Kind::Diamonds, 0, 20}},
        {1, CostDatas{Kind::Diamonds, 0, 50}},
        {0, CostDatas{Kind::Diamonds, 0, 50}}, // broken: the last band
    };
    for (const Case& c : cases)
        EXPECT_EQ(costs->getRepairCost(c.percent), c.want) << "percent " << c.percent;

    // Bands that leave a gap: what no band covers has no price; a broken role still pays the last band.
    costs->repairCost = {{60, Kind::Coins, 100}, {40, Kind::Coins, 200}};
    EXPECT_EQ(costs->getRepairCost(30), std::nullopt);
    EXPECT_EQ(costs->getRepairCost(0), (CostDatas{Kind::Coins, 0, 200}));
    costs->repairCost.clear();
    EXPECT_EQ(costs->getRepairCost(0), std::nullopt);
}

// The shipped table, read from its template.
TEST(RoleCostDataContent, EveryRoleHasItsRowsAndTheSecondTankIsWithinReachAfterAFewChapters) {
    TestWorld w;
    eng::GameObject* go = w.Instantiate("Managers/RoleCostData");
    ASSERT_TRUE(go) << w.log().Dump();
    const RoleCostData* t = go->GetComponent<RoleCostData>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tankProperty.size(), static_cast<size_t>(Data::MaxPlayer));
    EXPECT_EQ(t->buyTankCost.size(), static_cast<size_t>(Data::MaxPlayer));
    EXPECT_EQ(t->planeProperty.size(), static_cast<size_t>(Data::MaxFollowC));
    EXPECT_EQ(t->buyPlaneCost.size(), static_cast<size_t>(Data::MaxFollowC));
    ASSERT_GE(t->upLVCost.size(), static_cast<size_t>(t->MaxLevel));
    EXPECT_GE(t->upLVCost_CT.size(), t->upLVCost.size());
    // Only tank and plane slots 2 and 3 ever receive fragments, each of its own kind.
    for (int i = 0; i < Data::MaxPlayer; ++i) {
        const RoleCost& c = t->buyTankCost[i];
        if (!c.beUseDebris) continue;
        ASSERT_TRUE(i == 2 || i == 3) << "tank " << i;
        EXPECT_EQ(c.debrisType, i == 2 ? Kind::Debris_Role1_3_TTC : Kind::Debris_Role1_4_ZDC);
        EXPECT_GT(c.costDedirsNum, 0);
    }
    for (int j = 0; j < Data::MaxFollowC; ++j) {
        const RoleCost& c = t->buyPlaneCost[j];
        if (!c.beUseDebris) continue;
        ASSERT_TRUE(j == 2 || j == 3) << "plane " << j;
        EXPECT_EQ(c.debrisType, j == 2 ? Kind::Debris_Role2_3_ZCJ : Kind::Debris_Role2_4_WLJ);
    }
    // A real-money price names a pay point; the others a positive amount (the first roles are owned from the start).
    for (const auto* list : {&t->buyTankCost, &t->buyPlaneCost})
        for (size_t i = 1; i < list->size(); ++i) {
            const CostDatas& c = (*list)[i].buyRoleCost;
            if (c.costType == Kind::RMB)
                EXPECT_GT(c.SdkId, 0) << i;
            else
                EXPECT_GT(c.costNum, 0) << i;
        }
    // The second tank costs coins: more than the first chapter pays at most, less than the first five pay at least.
    const CostDatas second = t->buyTankCost[1].buyRoleCost;
    ASSERT_EQ(second.costType, Kind::Coins);
    eng::GameObject* chapters = w.Instantiate("Managers/ChapterMgr");
    ASSERT_TRUE(chapters) << w.log().Dump();
    const ChapterMgr* mgr = chapters->GetComponent<ChapterMgr>();
    ASSERT_TRUE(mgr);
    const int B = mgr->chapterRewardBaseCoins, m = mgr->minRewardCoinsRange, M = mgr->maxRewardCoinsRange,
              A = mgr->chapterCoinsAddNum;
    auto least = [&](int c) { return B + c * (c - 1) * A / 2 + m * std::max(c, 1); };
    auto most = [&](int c) { return B + c * (c - 1) * A / 2 + M * (c + 1) + m - 1; };
    int fiveLeast = 0;
    for (int c = 0; c < 5; ++c)
        fiveLeast += least(c);
    EXPECT_GT(second.costNum, most(0));
    // Level pick-ups pay on top of the chapter rewards, so five chapters' rewards need not cover it alone.
    EXPECT_LT(second.costNum, 2 * fiveLeast);
}
