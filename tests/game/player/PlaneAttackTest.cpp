#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/FollowCBullet.h"
#include "tests/game/player/PlaneFixture.h"

#include <vector>

using namespace eng;

namespace {

using S = FollowC::StateEnum;

class PlaneAttackTest : public PlaneFixture {
protected:
    // The plane's base numbers for its bullets' roll.
    void SetDamage(int base, float lo, float hi) {
        Data::PlayerProperty& p = data->FollowCPropertys[static_cast<size_t>(plane()->id)];
        p.BaseDamage = base;
        p.DamageAddWithLevel = 0;
        p.MinDamagePercent = lo;
        p.MaxDamagePercent = hi;
    }
    // A target in reach ahead of the plane; its HP losses are read off its curHp.
    Enemy* TargetInReach(int hp = 100000) { return AddGround("T", plane()->transform().position().z + 8.f, hp); }
};

// One burst: a wait, then shotnum volleys a shot interval apart, then Move; the next burst only after
// pershoottime.
TEST_F(PlaneAttackTest, ABurstFiresItsVolleysOnScheduleAndEndsInMove) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->shootnum = 3;
    p->shootcountstime = 0.2f;
    p->delayshoottime = 0.5f;
    p->pershoottime = 10.f;
    p->shootnumtomissile = 100;
    TargetInReach();
    // The search sets Attack; the state's poll starts the burst in the next frame.
    ASSERT_TRUE(w.RunUntil([&] { return p->lastshoottime > 0.f; }, 60));
    const float start = p->lastshoottime;
    EXPECT_EQ(p->curStateType, S::Attack);
    std::vector<float> shots;
    float moveAt = -1.f;
    int seen = Volleys();
    for (int i = 0; i < 120; ++i) {
        w.Step();
        if (Volleys() != seen) {
            seen = Volleys();
            shots.push_back(Tool::time - start);
        }
        if (moveAt < 0.f && p->curStateType == S::Move) moveAt = Tool::time - start;
    }
    ASSERT_EQ(shots.size(), 3u);
    const float want[] = {0.5f, 0.7f, 0.9f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(shots[i], want[i], 0.04f) << i;
    EXPECT_NEAR(moveAt, 1.1f, 0.04f);
    EXPECT_EQ(p->count2missile, 3);
    EXPECT_EQ(MissilesLaunched(), 0);
    // The same target within pershoottime is not attacked again.
    EXPECT_NE(p->curStateType, S::Attack);
}

// A burst of no shots fires nothing and goes straight to Move after its wait.
TEST_F(PlaneAttackTest, ABurstOfNoShotsFiresNothing) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->shootnum = 0;
    p->delayshoottime = 0.3f;
    p->pershoottime = 10.f;
    TargetInReach();
    ASSERT_TRUE(w.RunUntil([&] { return p->lastshoottime > 0.f; }, 60));
    w.RunFor(0.25f);
    EXPECT_EQ(p->curStateType, S::Attack);
    w.RunFor(0.1f);
    EXPECT_EQ(p->curStateType, S::Move);
    EXPECT_EQ(Volleys(), 0);
    EXPECT_EQ(p->count2missile, 0);
}

// Every bullet rolls its damage between the two percents of the plane's damage, truncated.
TEST_F(PlaneAttackTest, BulletsHitThePlanesTargetWithRolledDamage) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->shootnumtomissile = 1000;
    struct Case {
        int base;
        float lo, hi;
        int min, max;
    };
    for (const Case& c : {Case{100, 0.8f, 1.2f, 80, 120}, Case{7, 0.5f, 0.5f, 3, 3}}) {
        SCOPED_TRACE(c.base);
        SetDamage(c.base, c.lo, c.hi);
        EXPECT_EQ(p->GetDamage(), c.base);
        Enemy* t = TargetInReach();
        std::vector<int> hits;
        int hp = t->curHp;
        for (int i = 0; i < 600 && hits.size() < 6; ++i) {
            w.Step();
            if (t->curHp != hp) {
                hits.push_back(hp - t->curHp);
                hp = t->curHp;
            }
        }
        ASSERT_EQ(hits.size(), 6u);
        for (int h : hits) {
            EXPECT_GE(h, c.min);
            EXPECT_LE(h, c.max);
        }
        t->gameObject().SetActive(false);
        data->curGroundEnemyBionts.clear();
        w.Step(90);
    }
}

// The missile follows the burst that brings the shot count to shootnumtomissile; the count then starts over.
TEST_F(PlaneAttackTest, TheMissileFollowsTheBurstThatReachesTheConfiguredShots) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->shootnum = 3;
    p->shootnumtomissile = 5;
    p->pershoottime = 1.2f;
    TargetInReach();
    auto burstsEnded = [&](int n) {
        int ended = 0;
        S last = p->curStateType;
        return w.RunUntil(
            [&] {
                if (last == S::Attack && p->curStateType == S::Move) ++ended;
                last = p->curStateType;
                return ended >= n;
            },
            600);
    };
    ASSERT_TRUE(burstsEnded(1));
    EXPECT_EQ(MissilesLaunched(), 0);
    EXPECT_EQ(p->count2missile, 3);
    ASSERT_TRUE(burstsEnded(1));
    EXPECT_EQ(MissilesLaunched(), 1) << "6 shots counted";
    EXPECT_EQ(p->count2missile, 0);
}

// A burst start interrupts a running burst: its remaining shots are not fired, those fired stay counted.
TEST_F(PlaneAttackTest, ANewBurstStopsTheRunningOne) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->shootnum = 10;
    p->shootcountstime = 0.2f;
    p->delayshoottime = 0.f;
    p->pershoottime = 0.5f;
    p->shootnumtomissile = 1000;
    TargetInReach();
    ASSERT_TRUE(w.RunUntil([&] { return p->curStateType == S::Attack; }, 60));
    w.RunFor(2.f);
    // Each burst gets about three shots in before the next replaces it; ten in a row never happen.
    EXPECT_GE(Volleys(), 9);
    EXPECT_LE(Volleys(), 13);
    EXPECT_EQ(p->count2missile, Volleys());
    EXPECT_EQ(p->curStateType, S::Attack);
}

TEST_F(PlaneAttackTest, ToAttackSkipsTheSameTargetWithinTheBurstIntervalButSwitchesToAnother) {
    EnterWithPlane(0);
    FollowC* p = plane();
    data->curGroundEnemyBionts.clear();
    Enemy* a = AddGround("A", p->transform().position().z + 8.f);
    Enemy* b = AddGround("B", p->transform().position().z + 9.f);
    data->curGroundEnemyBionts.clear();
    p->pershoottime = 5.f;
    p->ToAttack(a);
    p->DoAttack();
    EXPECT_EQ(p->enemytar.get(), a);
    p->SetAnimParam(S::Move);
    p->ToAttack(a);
    EXPECT_EQ(p->curStateType, S::Move);
    p->ToAttack(b);
    EXPECT_EQ(p->enemytar.get(), b);
    EXPECT_EQ(p->curStateType, S::Attack);
    b->BeInvincible = true;
    p->SetAnimParam(S::Move);
    p->ToAttack(b);
    EXPECT_EQ(p->curStateType, S::Move) << "an invincible target is refused";
}

// The aimed bullet tests only y and z against its target: depth plays no part.
TEST_F(PlaneAttackTest, TheAimedBulletHitsItsTargetWhateverTheDepth) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->setisstandby(true);
    SetDamage(10, 1.f, 1.f);
    Enemy* t = AddGround("T", p->transform().position().z + 6.f, 1000);
    p->existShootBiont = t;
    const Vector3 aim = t->GetShootTarPos();
    GameObject* b = data->objectPool->SetSpawn(PrefabRef("Bullets/PlaneBullet0"), aim + Vector3(10.f, 0.f, -3.f));
    ASSERT_NE(b, nullptr);
    // Straight along +z at the target's height.
    b->transform().SetRotation(Quaternion::identity());
    ASSERT_TRUE(w.RunUntil([&] { return !b->activeSelf(); }, 60));
    EXPECT_EQ(t->curHp, 990);
}

// Pooled bullets end themselves: a long fight keeps the pool's shown copies bounded and none stays out after.
TEST_F(PlaneAttackTest, BulletsAndMissilesGoBackToTheirPools) {
    EnterWithPlane(0);
    FollowC* p = plane();
    p->shootnumtomissile = 3;
    Enemy* t = TargetInReach(1000000);
    int most = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        w.Step();
        most = std::max(most, ActiveCopies("Bullets/PlaneBullet0"));
        // The target dodges now and then: some bullets miss and must end by themselves.
        if (i % 200 == 100) t->transform().SetPosition(t->transform().position() + Vector3(0.f, 6.f, 0.f));
        if (i % 200 == 160) t->transform().SetPosition(t->transform().position() - Vector3(0.f, 6.f, 0.f));
    }
    EXPECT_GT(MissilesLaunched(), 2);
    EXPECT_LE(most, 6);
    t->gameObject().SetActive(false);
    data->curGroundEnemyBionts.clear();
    w.RunFor(6.f);
    EXPECT_EQ(ActiveCopies("Bullets/PlaneBullet0"), 0);
    EXPECT_EQ(ActiveCopies("Bullets/PlaneMissile0"), 0);
}

} // namespace
