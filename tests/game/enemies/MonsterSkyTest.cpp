/*
 * Checks three flying shooters against the tank, and one of them also against a companion plane.
 * The shared fixture removes the level's own plane, locks the fight and gives the tank ample
 * health, so that a shot's target depends on what the test itself places. The cases wait for an
 * attack state or an active bullet, then for lost health, and compare the loss with the
 * level-scaled damage of the bullet. The plane is published through a static pointer, which the
 * fixture clears again after the test.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Renderer.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/Monster7.h"
#include "game/enemies/Monster7Bullet.h"
#include "game/enemies/Monster8.h"
#include "game/enemies/Monster8Bullet.h"
#include "game/enemies/Monster9.h"
#include "game/enemies/Monster9Bullet.h"
#include "game/player/FollowC.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

using namespace eng;
using S = Enemy::StateEnum;

namespace {
constexpr int kTankHp = 100000;
}

// A flyer in front of the tank, in a locked fight so that it holds its ground once in reach.
class SkyMonsterFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // The cases about the plane place their own.
        RemoveLevelPlane();
        tank()->maxHp = tank()->curHp = kTankHp;
        SetFight(true, true);
    }
    // Only a plane placed by the test is removed. The static pointer is cleared before the object
    // is destroyed, so nothing can reach the plane through it afterwards.
    void TearDown() override {
        if (plane_) {
            FollowC::self = nullptr;
            Object::Destroy(&plane_->gameObject());
        }
    }
    template <class T> T* Spawn(const char* tpl, float dz) {
        GameObject* go = SpawnAt(tpl, TankZ() + dz);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A companion plane on the player's layer, level with the flyers.
    FollowC* AddPlane(float dz, float y) {
        GameObject* go = w.Create("FollowC");
        go->SetLayer(LayerMask::NameToLayer("Player"));
        go->transform().SetPosition(Vector3(tank()->transform().position().x, y, TankZ() + dz));
        // The collider gives the plane a body that can stop a shot.
        auto* cap = go->AddComponent<CapsuleCollider>();
        cap->radius = 0.8f;
        cap->height = 2.f;
        cap->direction = 2;
        plane_ = go->AddComponent<FollowC>();
        plane_->curHp = plane_->maxHp = 100;
        FollowC::self = plane_;
        return plane_;
    }
    int Lost() const { return kTankHp - tank()->curHp; }
    // The first active copy of a bullet template in the world pool.
    template <class T> T* ActiveBullet(const std::string& tpl) const {
        const Pool* pool = data->objectPool.get();
        // targetDic maps a template's key to an index into targets, whose spawnObjs holds the
        // copies. A template with no entry yet gives null, so a test can poll before the first
        // shot.
        auto it = pool->targetDic.find(Pool::TemplateKey(PrefabRef(tpl)));
        if (it == pool->targetDic.end()) return nullptr;
        for (const auto& o : pool->targets[static_cast<size_t>(it->second)].spawnObjs)
            if (o && o->activeSelf()) return o->template GetComponent<T>();
        return nullptr;
    }
    // Null until AddPlane runs, which is how TearDown knows whether there is anything to undo.
    FollowC* plane_ = nullptr;
};

// An empty subclass gives the cases their own suite name while they share the fixture.
class Monster7Test : public SkyMonsterFixture {};

TEST_F(Monster7Test, FliesUpShowsItsGunOnlyWhenItShootsAndItsBulletsHurtTheTank) {
    auto* m = Spawn<Monster7>("Enemys/Monster7", 9.f);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->transform().position().y, m->flyheigh, 0.01f);
    EXPECT_FALSE(m->enemyattack->gameObject().activeSelf()) << "hidden at start";
    // A flyer counts as a fighter from its spawn; the Monster8 case checks that a kill takes the
    // number back to zero.
    EXPECT_EQ(data->curAttakEnemyNum, 1.f);
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 600));
    ASSERT_TRUE(w.RunUntil([&] { return ActiveCopies("Bullets/Monster7Bullet") > 0; }, 120));
    EXPECT_TRUE(m->enemyattack->gameObject().activeSelf());
    ASSERT_TRUE(w.RunUntil([&] { return Lost() > 0; }, 120)) << "the aimed shot comes down on the tank";
    // More than one bullet may have landed by the time the loss is seen, so the test asks for a
    // whole multiple rather than one hit.
    EXPECT_EQ(Lost() % Enemy::LevelValue(8, 1), 0) << "whole bullets of the template's damage";
}

// While a plane flies, every shot goes for it, even with the tank nearer; the plane's body stops it.
TEST_F(Monster7Test, ShotsGoForThePlaneWhileItFlies) {
    auto* m = Spawn<Monster7>("Enemys/Monster7", 9.f);
    ASSERT_NE(m, nullptr);
    // Along z the plane is 13 from the flyer, at -4 against 9, while the tank is only 9 away, so
    // choosing by distance would pick the tank. Three units of extra height make the expected
    // pitch positive.
    FollowC* plane = AddPlane(-4.f, m->flyheigh + 3.f);
    Monster7Bullet* shot = nullptr;
    // The assignment is the condition: the wait ends at the first non-null bullet and leaves it in
    // shot.
    ASSERT_TRUE(w.RunUntil([&] { return (shot = ActiveBullet<Monster7Bullet>("Bullets/Monster7Bullet")); }, 900));
    EXPECT_EQ(shot->obj.get(), plane);
    EXPECT_GT(shot->curang, 0.f) << "pitched up towards the higher plane";
    // Follows the bullet only while it is active. The check for its end comes before the update,
    // so last keeps the final position seen in flight.
    Vector3 last = shot->transform().position();
    const float fired = Tool::time;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            if (!shot->gameObject().activeSelf()) return true;
            last = shot->transform().position();
            return false;
        },
        300));
    // Ending before lifeTime rules out expiry, and the distance check below ties the end to the
    // plane.
    EXPECT_LT(Tool::time - fired, shot->lifeTime) << "ended by the plane, not by its lifetime";
    EXPECT_LT((last - plane->transform().position()).magnitude(), 2.5f);
    EXPECT_EQ(Lost(), 0) << "nothing went for the tank";
}

class Monster8Test : public SkyMonsterFixture {};

TEST_F(Monster8Test, ItsShotsBurstOnTheTank) {
    auto* m = Spawn<Monster8>("Enemys/Monster8", 9.f);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(w.RunUntil([&] { return Lost() > 0; }, 900));
    EXPECT_EQ(Lost(), Enemy::LevelValue(12, 1)) << "one shot of the template's damage";
    EXPECT_EQ(ActiveCopies("Enemys/Effects/MonsterShotHit"), 1);
    // Killed, it falls out of the fight like any flyer.
    m->SetReceiveAttack(m->curHp, Vector3::zero());
    EXPECT_EQ(data->curAttakEnemyNum, 0.f);
    ASSERT_TRUE(w.RunUntil([&] { return !m->gameObject().activeSelf(); }, 200));
}

class Monster9Test : public SkyMonsterFixture {};

TEST_F(Monster9Test, ComesInHiddenEntersInReachAndBecomesHittableToShoot) {
    auto* m = Spawn<Monster9>("Enemys/Monster9", 9.f);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->BeInvincible);
    for (const auto& mesh : m->enemymesh)
        EXPECT_FALSE(mesh->gameObject().activeSelf());
    EXPECT_FALSE(m->enemyattack->gameObject().activeSelf());
    // One reading serves both checks: the first 5 is refused while it is hidden, the second is
    // taken once it attacks, which leaves hp - 5.
    const int hp = m->curHp;
    m->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(m->curHp, hp);

    ASSERT_TRUE(w.RunUntil([&] { return m->isentered; }, 600));
    // As with Monster6, the state is Non while the Enter clip plays, and the meshes are already
    // shown by then.
    EXPECT_EQ(m->curStateType, S::Non);
    EXPECT_TRUE(m->myAnimator->GetCurrentAnimatorStateInfo(0).IsName("Enter"));
    for (const auto& mesh : m->enemymesh)
        EXPECT_TRUE(mesh->gameObject().activeSelf());

    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 300));
    EXPECT_FALSE(m->BeInvincible);
    m->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(m->curHp, hp - 5);
    // Waits for the shot to land, since reaching the Attack state does no damage by itself.
    ASSERT_TRUE(w.RunUntil([&] { return Lost() > 0; }, 200));
    EXPECT_EQ(Lost(), Enemy::LevelValue(10, 1));
    EXPECT_EQ(ActiveCopies("Enemys/Effects/MonsterShotHit"), 1);
}
