#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/core/Pool.h"
#include "game/level/CameraMgr.h"
#include "game/player/FollowC1.h"
#include "game/player/FollowC2.h"
#include "game/player/FollowC3.h"
#include "game/player/FollowC4.h"
#include "game/player/FollowCNorAttOthersBullet.h"
#include "game/player/FollowCNormalAttack.h"
#include "game/player/FollowCSkillBullet.h"
#include "game/ui/UiMgr.h"
#include "tests/game/player/PlaneFixture.h"
#include "tests/support/UiDriver.h"

#include <cmath>
#include <string>

using namespace eng;

namespace {

using S = FollowC::StateEnum;

class PlaneSkillTest : public PlaneFixture {
protected:
    // The shown copy of a pooled template nearest to the tank, or null.
    GameObject* Shown(const std::string& tpl) const {
        const Pool* pool = data->objectPool.get();
        auto it = pool->targetDic.find(Pool::TemplateKey(PrefabRef(tpl)));
        if (it == pool->targetDic.end()) return nullptr;
        for (const auto& o : pool->targets[static_cast<size_t>(it->second)].spawnObjs)
            if (o && o->activeSelf()) return o.get();
        return nullptr;
    }
    static Vector3 GunEuler(const FollowC* p) { return p->gun->transform().localRotation().eulerAngles(); }
};

// Each launch hits for the missile's configured damage plus its growth at the plane's saved level, the first and
// a later launch alike, as a hard hit.
TEST_F(PlaneSkillTest, EveryMissileHitsForItsDamageAtThePlanesLevel) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->setisstandby(true);
    Enemy* t = AddGround("T", p->transform().position().z + 9.f, 100000);
    p->existShootBiont = t;
    const int level = data->_saveFollowC[0].level;
    for (int launch = 0; launch < 3; ++launch) {
        SCOPED_TRACE(launch);
        const int hp = t->curHp;
        p->FuturePlaneSkill();
        GameObject* m = Shown("Bullets/PlaneMissile0");
        ASSERT_NE(m, nullptr);
        auto* missile = m->GetComponent<FollowCSkillBullet>();
        EXPECT_FALSE(p->isskillalready) << "on its way down";
        ASSERT_TRUE(w.RunUntil([&] { return !m->activeSelf(); }, 300));
        EXPECT_EQ(hp - t->curHp, 120 + level * 12);
        EXPECT_EQ(missile->hurtval, 120 + level * 12);
        EXPECT_EQ(missile->hurttype, HurtType::HardHurt);
        EXPECT_TRUE(p->isskillalready);
    }
    // Without a target the missile goes straight back and the skill is ready again.
    p->existShootBiont = nullptr;
    p->FuturePlaneSkill();
    EXPECT_EQ(Shown("Bullets/PlaneMissile0"), nullptr) << "no target: no launch";
}

// A plane turned to face left launches its missile toward negative z.
TEST_F(PlaneSkillTest, AMissileLaunchedFacingLeftFliesTowardNegativeZ) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->setisstandby(true);
    Enemy* t = AddGround("T", p->transform().position().z - 9.f, 100000);
    p->existShootBiont = t;
    p->istoLeft = true;
    p->FuturePlaneSkill();
    GameObject* m = Shown("Bullets/PlaneMissile0");
    ASSERT_NE(m, nullptr);
    auto* missile = m->GetComponent<FollowCSkillBullet>();
    EXPECT_FLOAT_EQ(missile->leang, 180.f);
    EXPECT_EQ(missile->dir, Vector3(0.f, 0.f, -1.f));
    const float z0 = m->transform().position().z;
    w.RunFor(0.8f);
    EXPECT_LT(m->transform().position().z, z0);
    const int hp = t->curHp;
    ASSERT_TRUE(w.RunUntil([&] { return !m->activeSelf(); }, 300));
    EXPECT_LT(t->curHp, hp);
}

// The anger gauge fills with hits and, once full, clamps and empties while the plane has a target.
TEST_F(PlaneSkillTest, AFullAngerGaugeClampsAndEmptiesWithATarget) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->setisstandby(true);
    p->angryvaluefull = 100;
    p->angryvalue = 95;
    p->addAngryValue(p->angryadd);
    EXPECT_EQ(p->angryadd, 10);
    p->existShootBiont = nullptr;
    p->checkangryvalue();
    EXPECT_EQ(p->angryvalue, 100);
    p->existShootBiont = AddGround("T", p->transform().position().z + 8.f);
    p->checkangryvalue();
    EXPECT_EQ(p->angryvalue, 0);
}

// The control skill holds the plane still with the HUD's skill flag up, then lets it go.
TEST_F(PlaneSkillTest, TheControlSkillHoldsThePlaneAndReleasesItAfterItsTime) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->contrlskillcanmovetime = 1.f;
    p->DoControlSkill();
    EXPECT_TRUE(p->isstandby);
    EXPECT_EQ(p->curStateType, S::Stand);
    EXPECT_TRUE(UiMgr::self->IsPlayerInSkill);
    EXPECT_NE(Shown(p->skilleffect.path()), nullptr);
    w.RunFor(0.9f);
    EXPECT_TRUE(p->isstandby);
    w.RunFor(0.2f);
    EXPECT_FALSE(p->isstandby);
    EXPECT_FALSE(UiMgr::self->IsPlayerInSkill);
}

// The six planes: which class each is, what bullet it fires, how its gun stands and where its control skill's
// effect falls.
struct KindCase {
    int plane;
    const char* cls;
    Vector3 standGun;
    bool straightBullets;
    enum { AtTank, ViewMiddle, ViewEdge } skillAt;
};

class PlaneKindTest : public PlaneSkillTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PlaneKindTest, EachPlaneKindDiffersInGunControlSkillAndBullets) {
    const KindCase& c = GetParam();
    EnterWithPlane(c.plane);
    FollowC* p = plane();
    const std::string cls = c.cls;
    EXPECT_EQ(dynamic_cast<FollowC1*>(p) != nullptr, cls == "FollowC1");
    EXPECT_EQ(dynamic_cast<FollowC2*>(p) != nullptr, cls == "FollowC2");
    EXPECT_EQ(dynamic_cast<FollowC3*>(p) != nullptr, cls == "FollowC3");
    EXPECT_EQ(dynamic_cast<FollowC4*>(p) != nullptr, cls == "FollowC4");
    p->SetAnimParam(S::Stand);
    const Vector3 g = GunEuler(p);
    EXPECT_NEAR(g.x, c.standGun.x, 1e-3f);
    EXPECT_NEAR(g.y, c.standGun.y, 1e-3f);
    EXPECT_NEAR(g.z, c.standGun.z, 1e-3f);
    p->ang = 20.f;
    p->fixattackgunangle();
    EXPECT_NEAR(GunEuler(p).z, 110.f, 1e-2f) << "the attack angle of every kind";
    const PrefabRef bullet = p->normalAttack->bullet;
    ASSERT_TRUE(bullet);
    GameObject* copy =
        data->objectPool->SetSpawn(bullet, Vector3(0.f, 40.f, 0.f), Quaternion::identity(), nullptr, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<FollowCNorAttOthersBullet>() != nullptr, c.straightBullets);
    Pool::SetRecycleOrDestroy(copy);

    // Its content loads and its clips' events find their methods.
    w.RunFor(8.f);
    for (const auto& line : w.log().lines())
        // The simulated device's ad layer reports its own start-up as an error.
        if ((line.level == LogLevel::Warning || line.level == LogLevel::Error) &&
            line.text.rfind("ShowAdAndVideo", 0) != 0)
            ADD_FAILURE() << line.text;
    // The control skill, the tank looking right.
    const Vector3 t = tank()->transform().position();
    const auto corners = CameraMgr::self->getCornersPos();
    p->DoControlSkill();
    GameObject* e = Shown(p->skilleffect.path());
    ASSERT_NE(e, nullptr);
    const Vector3 at = e->transform().position();
    EXPECT_EQ(e->transform().rotation(), Quaternion::identity());
    switch (c.skillAt) {
    case KindCase::AtTank:
        EXPECT_NEAR(at.z, t.z, 1e-3f);
        EXPECT_NEAR(at.y, t.y, 1e-3f);
        break;
    case KindCase::ViewMiddle:
        EXPECT_NEAR(at.z, (corners[0].z + corners[3].z) * 0.5f, 1e-3f);
        break;
    case KindCase::ViewEdge:
        EXPECT_NEAR(at.z, corners[0].z + 10.f, 1e-3f);
        EXPECT_NEAR(at.y, (corners[0].y - corners[3].y) * 0.5f + corners[3].y, 1e-3f);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedPlanes, PlaneKindTest,
                         ::testing::Values(KindCase{0, "FollowC", {0, 0, 90}, false, KindCase::AtTank},
                                           KindCase{1, "FollowC1", {0, 90, 0}, false, KindCase::AtTank},
                                           KindCase{2, "FollowC2", {0, 0, 90}, true, KindCase::AtTank},
                                           KindCase{3, "FollowC3", {0, 0, 90}, false, KindCase::AtTank},
                                           KindCase{4, "FollowC4", {0, 90, 0}, false, KindCase::ViewEdge},
                                           KindCase{5, "FollowC", {0, 0, 90}, true, KindCase::ViewMiddle}),
                         [](const auto& info) { return "Plane" + std::to_string(info.param.plane); });

// The HUD's plane skill button, tapped as a finger would: the control skill runs once and the button cools down.
TEST_F(PlaneSkillTest, TheHudsPlaneSkillButtonRunsTheControlSkillOnceUntilItHasCooledDown) {
    EnterWithPlane(0);
    FollowC* p = plane();
    Enemy* t = AddGround("T", tank()->transform().position().z + 2.f, 100000);
    ASSERT_TRUE(UiDriver::ClickPath(w, Hud("NomalPanel/SkillBtn1")));
    EXPECT_TRUE(p->isstandby);
    EXPECT_TRUE(UiMgr::self->IsPlayerInSkill);
    EXPECT_GT(hud()->followCSkillIsInCD[0], 0.f);
    w.Step(30);
    EXPECT_LT(t->curHp, 100000) << "the skill's strike hurt the enemy at the tank";
    const int effects = ActiveCopies(p->skilleffect.path());
    w.RunFor(p->contrlskillcanmovetime);
    EXPECT_FALSE(p->isstandby);
    ASSERT_TRUE(UiDriver::ClickPath(w, Hud("NomalPanel/SkillBtn1")));
    EXPECT_FALSE(p->isstandby) << "still cooling down";
    EXPECT_LE(ActiveCopies(p->skilleffect.path()), effects);
}

// The future plane with the tank looking left starts its sweep 10 inside the right edge, turned about the
// vertical axis.
TEST_F(PlaneSkillTest, TheFuturePlanesSweepStartsInsideTheFarEdgeWhenTheTankLooksLeft) {
    EnterWithPlane(4);
    FollowC* p = plane();
    tank()->SetRotation(false);
    ASSERT_FALSE(tank()->isLookRight);
    const auto corners = CameraMgr::self->getCornersPos();
    p->DoControlSkill();
    GameObject* e = Shown(p->skilleffect.path());
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->transform().position().z, corners[1].z - 10.f, 1e-3f);
    float deg = 0.f;
    Vector3 axis;
    e->transform().rotation().ToAngleAxis(deg, axis);
    EXPECT_NEAR(deg, 179.4f, 0.2f);
    EXPECT_NEAR(std::fabs(axis.y), 1.f, 1e-3f);
}

// The jet's straight bullets hurt the first enemy in their path, not only the plane's target.
TEST_F(PlaneSkillTest, StraightBulletsHurtTheFirstEnemyInTheirPath) {
    EnterWithPlane(2);
    FollowC* p = plane();
    p->setisstandby(true);
    const float z = p->transform().position().z;
    Enemy* first = AddGround("First", z + 5.f, 1000);
    Enemy* second = AddGround("Second", z + 9.f, 1000);
    const Vector3 from(0.f, first->GetShootTarPos().y, z);
    GameObject* b =
        data->objectPool->SetSpawn(PrefabRef("Bullets/PlaneBullet1"), from, Quaternion::identity(), nullptr, true);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return !b->activeSelf(); }, 120));
    EXPECT_EQ(first->curHp, 1000 - b->GetComponent<FollowCNorAttOthersBullet>()->hurtval);
    EXPECT_EQ(second->curHp, 1000);
}

} // namespace
