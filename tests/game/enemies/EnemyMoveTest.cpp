/*
 * Puts land and flying enemies into a stepped game world with the tank and checks how they
 * register, move, pick targets, attack and leave. Each enemy is spawned at a z offset from the
 * tank, positive meaning ahead of it, and walks down in z to close in. The results are read from
 * the enemy itself and from shared level state: the live lists, curAttakEnemyNum and the combo
 * count. SetFight picks the rule for a passed enemy, which vanishes in a free room and turns round
 * in a locked one. The attack event tests call the handlers directly instead of waiting for a
 * clip.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/nomalAttackEve.h"
#include "game/level/ChapterMgr.h"
#include "game/player/FollowC.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

using namespace eng;
using S = Enemy::StateEnum;

class EnemyMoveTest : public EnemyFixture {};

TEST_F(EnemyMoveTest, GroundEnemiesRegisterWalkToTheTankAndAttackInReach) {
    LandEnemy* e = SpawnLand(10.f);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(data->curGroundEnemyBionts.size(), 1u);
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    EXPECT_EQ(e->EnemyType, Enemy::enemyType::LandEnemy);
    // Enabled again from the pool: listed and counted once.
    e->OnEnable();
    EXPECT_EQ(data->curGroundEnemyBionts.size(), 1u);
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    const float z0 = e->transform().position().z;
    w.RunFor(0.5f);
    EXPECT_EQ(e->curStateType, S::Move);
    EXPECT_TRUE(e->myAnimator->GetBool("ismove"));
    EXPECT_LT(e->transform().position().z, z0);
    // The enemy closes in along z only, so its x must still match the tank's after half a second
    // of walking.
    EXPECT_FLOAT_EQ(e->transform().position().x, tank()->transform().position().x);
    // It stops in reach and attacks: the tank loses HP through the attack event.
    tank()->maxHp = tank()->curHp = 100000;
    ASSERT_TRUE(w.RunUntil([&] { return e->curStateType == S::Attack; }, 600));
    EXPECT_EQ(e->attackobj.get(), tank());
    ASSERT_TRUE(w.RunUntil([&] { return tank()->curHp < 100000; }, 300));
    // RunUntil stops at the first step on which HP has dropped, so the difference is the damage of
    // a single hit.
    EXPECT_EQ(100000 - tank()->curHp, e->AttackValue());
}

// The gap between the two colliders is cut to whole units before it is compared with the reach. A
// gap of 3.5 counts as 3, which is outside a reach of 2.9 but inside one of 3.05; rounding it up
// to 4 would fail the second case.
TEST_F(EnemyMoveTest, TheReachTestUsesWholeUnits) {
    LandEnemy* e = SpawnLand(20.f);
    w.Step();
    // Radii 0.5 + the tank's, same heights: the reach is the sum of the radii.
    struct Case {
        float gap;
        float dis;
        bool inReach;
    } cases[] = {{3.5f, 2.9f, false}, {3.5f, 3.05f, true}, {0.5f, 0.f, true}, {10.f, 2.f, false}};
    const CapsuleCollider* tc = tank()->GetCapsuleCollider();
    ASSERT_NE(tc, nullptr);
    const float radii = 0.5f + tc->radius;
    for (const Case& c : cases) {
        // Front gap: the fronts are the positions plus the collider centres' z (both 0 here).
        Tool::SetPositionZ(&e->transform(), TankZ() + tc->center.z - e->thisCapsuleCollider->center.z + c.gap);
        Tool::SetPositionY(&e->transform(), tank()->transform().position().y + tc->center.y - 1.f);
        // The reach is canAttackDis plus both radii, so taking the radii off here makes the total
        // exactly c.dis. The value may be negative: the case with a reach of 0 still hits, because
        // its gap of 0.5 counts as 0.
        e->canAttackDis = c.dis - radii;
        EXPECT_EQ(e->InReach(tank()), c.inReach) << c.gap << " " << c.dis;
    }
}

TEST_F(EnemyMoveTest, AttackDecisionsByFightAndView) {
    // The handled field is what autoattack returns, and attacks tells whether the state became
    // Attack. The two differ when the enemy is level with the tank: the call reports the frame as
    // handled although no attack starts.
    struct Case {
        bool fight, lock, outOfView;
        float dz;
        bool handled;
        bool attacks;
    } cases[] = {
        {false, false, false, 1.2f, true, true},  // in reach
        {false, false, true, 1.2f, false, false}, // out of view: never starts an attack
        {false, false, false, 0.f, true, false},  // level with the tank: neither attacks nor moves
        {true, true, false, 9.f, false, false},   // locked arena, out of reach
    };
    for (const Case& c : cases) {
        SetFight(c.fight, c.lock);
        LandEnemy* e = SpawnLand(c.dz);
        w.Step();
        // The step before may already have set the enemy walking or attacking, so the state is put
        // back to Stand and the decision starts from the same point in each case.
        e->curStateType = S::Stand;
        e->iscanshoot = true;
        e->BeInCamera = c.outOfView;
        EXPECT_EQ(e->autoattack(), c.handled) << c.dz;
        EXPECT_EQ(e->curStateType == S::Attack, c.attacks) << c.dz;
        // The largest int as damage removes this case's enemy, and the run after it gives the
        // death time to play out before the next one is spawned.
        e->SetReceiveAttack(2147483647, Vector3::zero());
        w.RunFor(1.5f);
    }
}

TEST_F(EnemyMoveTest, PassedInAFreeRoomItVanishesAsADeathInALockedOneItTurns) {
    ChapterMgr::self->CurEnemyComboNum = 0;
    SetFight(true, false);
    LandEnemy* e = SpawnLand(5.f);
    // Both coin kinds use one effect prefab, so a single ActiveCopies call counts every drop.
    // Equal minimum and maximum fix the amount at 2.
    e->silverCoinObj = e->goldCoinObj = PrefabRef("Enemys/Effects/BananaHit");
    e->MinDropGold = e->MaxDropGold = 2;
    w.Step();
    Tool::SetPositionZ(&e->transform(), TankZ() - 1.f);
    w.Step();
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_TRUE(e->isDead);
    // Vanishing behind the tank is accounted like a kill: the live count falls, the combo rises to
    // 1 and the coins drop.
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    EXPECT_EQ(ChapterMgr::self->CurEnemyComboNum, 1);
    EXPECT_EQ(ActiveCopies("Enemys/Effects/BananaHit"), 2);

    SetFight(true, true);
    LandEnemy* l = SpawnLand(5.f);
    w.Step();
    Tool::SetPositionZ(&l->transform(), TankZ() - 8.f);
    w.Step(2);
    EXPECT_TRUE(l->gameObject().activeSelf());
    EXPECT_TRUE(l->isfaceRight);
    // The absolute value accepts both 180 and -180 degrees, which are the same facing.
    EXPECT_NEAR(std::fabs(l->transform().localEulerAngles().y), 180.f, 0.5f);
    const float z = l->transform().position().z;
    w.RunFor(0.3f);
    EXPECT_GT(l->transform().position().z, z); // walks back towards the tank
    // The tank passes it again: back to the original facing.
    Tool::SetPositionZ(&l->transform(), TankZ() + 6.f);
    w.Step();
    EXPECT_FALSE(l->isfaceRight);
}

TEST_F(EnemyMoveTest, AnEnemyWhoseSetUpDeclinesIsNeitherListedNorCounted) {
    // A set-up that returns false must stop the enabling before anything is listed, counted or
    // given hit points.
    struct Declining : LandEnemy {
        bool selfinit() override { return false; }
    };
    GameObject* go = w.Create("declining");
    // The object is inactive while the component is added and curHp is set, so enabling runs only
    // at SetActive(true). The 7 is a marker that would be overwritten if the set-up went on.
    go->SetActive(false);
    auto* e = go->AddComponent<Declining>();
    e->curHp = 7;
    go->SetActive(true);
    EXPECT_TRUE(data->curGroundEnemyBionts.empty());
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    EXPECT_EQ(e->curHp, 7);
}

TEST_F(EnemyMoveTest, TheLevelWinHidesLivingEnemiesWithoutAccounting) {
    LandEnemy* e = SpawnLand(8.f);
    w.Step();
    data->isGameWin = true;
    w.Step();
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_FALSE(e->isDead);
    // The count stays at 1 because hiding on a win is not a death; compare the free-room case,
    // where it drops to 0.
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    data->isGameWin = false;
}

class SkyEnemyTest : public EnemyFixture {
protected:
    // Builds a living plane dz ahead of the tank and 5 up. The hit points are assigned after the
    // component is added, so they hold whatever its own set-up chose.
    FollowC* AddPlane(float dz) {
        GameObject* go = w.Create("FollowC");
        go->transform().SetPosition(Vector3(0.f, 5.f, TankZ() + dz));
        auto* cap = go->AddComponent<CapsuleCollider>();
        cap->radius = 0.5f;
        auto* f = go->AddComponent<FollowC>();
        f->curHp = f->maxHp = 100;
        return f;
    }
};

TEST_F(SkyEnemyTest, FlyersRiseRegisterAndChooseThePlaneFirst) {
    // The level's own plane has to go first, or GetTarget could not fall back to the tank in the
    // first check.
    RemoveLevelPlane();
    SkyEnemy* e = SpawnSky(12.f);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->transform().position().y, e->flyheigh);
    EXPECT_EQ(data->curSkyEnemyBionts.size(), 1u);
    EXPECT_TRUE(data->curGroundEnemyBionts.empty());
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);

    EXPECT_EQ(SkyEnemy::GetTarget(), tank());
    FollowC* plane = AddPlane(0.f);
    // The plane is chosen only while it is alive and not merged with the tank; either condition
    // alone sends the flyer to the tank.
    struct Case {
        bool planeDead, merged;
        Biont* target;
    } cases[] = {{false, false, plane}, {false, true, tank()}, {true, false, tank()}};
    for (const Case& c : cases) {
        plane->isDead = c.planeDead;
        tank()->bePlayerCombination = c.merged;
        EXPECT_EQ(SkyEnemy::GetTarget(), c.target) << c.planeDead << c.merged;
    }
    tank()->bePlayerCombination = false;
    // The dead plane still decides when the flyer has been passed.
    plane->isDead = true;
    // The plane is put 1 unit beyond the flyer while the tank stays well short of it, so only the
    // plane's position can cause the removal.
    Tool::SetPositionZ(&plane->transform(), e->transform().position().z + 1.f);
    w.Step();
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_TRUE(data->curSkyEnemyBionts.empty());
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
}

TEST_F(SkyEnemyTest, EachShotRestartsTheMuzzleFlashAndFiresOneBulletThatHurtsTheTank) {
    SkyEnemy* e = SpawnSky(14.f);
    // Without movement the flyer keeps its distance, and the two shots counted below are the ones
    // fired by hand.
    e->MoveSpeed = 0.f;
    w.Step();
    const int before = ActiveCopies("Enemys/Bullets/EnemyShotBullet");
    // The flash is switched off first, so finding it active afterwards proves that the shot turned
    // it on.
    e->qiangkoufire->SetActive(false);
    e->doAttack();
    EXPECT_EQ(ActiveCopies("Enemys/Bullets/EnemyShotBullet"), before + 1);
    EXPECT_TRUE(e->qiangkoufire->activeSelf());
    e->doAttack();
    EXPECT_EQ(ActiveCopies("Enemys/Bullets/EnemyShotBullet"), before + 2);

    // A shot placed just in front of the tank flies into it and deals its fixed damage.
    data->objectPool->SetHideAll();
    tank()->maxHp = tank()->curHp = 1000;
    GameObject* b = SpawnAt("Enemys/Bullets/EnemyShotBullet", TankZ() + 2.f, 1.f);
    ASSERT_TRUE(w.RunUntil([&] { return !b->activeSelf(); }, 60));
    EXPECT_EQ(tank()->curHp, 1000 - EnemyBullet::Damage);
}

class EnemyEventTest : public EnemyFixture {};

TEST_F(EnemyEventTest, TheAttackEventHitsOnlyALivingTarget) {
    SetFight(true, true);
    LandEnemy* e = SpawnLand(8.f);
    e->MoveSpeed = 0.f;
    w.Step();
    auto* eve = e->myAnimator->GetComponent<nomalAttackEve>();
    ASSERT_NE(eve, nullptr);
    tank()->maxHp = tank()->curHp = 5000;
    // Without a target the event must pass without effect. The same handler then hits once with
    // the tank as target, and a further call on the dead tank leaves HP at that one hit.
    e->attackobj = nullptr;
    eve->attack();
    EXPECT_EQ(tank()->curHp, 5000);
    e->attackobj = tank();
    eve->attack();
    EXPECT_EQ(tank()->curHp, 5000 - e->AttackValue());
    tank()->isDead = true;
    eve->attack();
    EXPECT_EQ(tank()->curHp, 5000 - e->AttackValue());
    tank()->isDead = false;

    // The throw spawns the thrown object at its point, only with a living target.
    eve->bullet = PrefabRef("Enemys/Hazards/Banana");
    // The throw point is a child of the enemy, so its offset of 1 up and 0.5 back in z is relative
    // to the enemy's transform.
    GameObject* at = w.Create("throwpos", &e->transform());
    at->transform().SetLocalPosition(Vector3(0.f, 1.f, -0.5f));
    eve->bulletpos = &at->transform();
    const int bananas = ActiveCopies("Enemys/Hazards/Banana");
    eve->throwattack();
    EXPECT_EQ(ActiveCopies("Enemys/Hazards/Banana"), bananas + 1);
    e->attackobj = nullptr;
    eve->throwattack();
    EXPECT_EQ(ActiveCopies("Enemys/Hazards/Banana"), bananas + 1);

    // The end of an entry show: the skin shows, invincibility ends, the enemy stands.
    e->BeInvincible = true;
    e->curStateType = S::Non;
    e->bodyskin->gameObject().SetActive(false);
    eve->Enterscene();
    EXPECT_TRUE(e->bodyskin->gameObject().activeSelf());
    EXPECT_FALSE(e->BeInvincible);
    EXPECT_EQ(e->curStateType, S::Stand);
    // Called by name, as the animator's events do.
    EXPECT_TRUE(eve->CallMethod("walkaudio"));
    // The target was cleared for the throw check, so this shows that the handler is found by name
    // and copes with having nobody to hit.
    EXPECT_TRUE(eve->CallMethod("attack"));
}
