#include "game/enemies/SpecialEnemy.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/enemies/EliteEnemy.h"
#include "game/enemies/MovePathControl.h"
#include "game/enemies/MoveTracker.h"
#include "game/enemies/PathController.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/ui/BiontHp.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// The test level in play, with special enemies spawned from the world pool as a spawner would.
class SpecialEnemyLevel : public LevelFixture {
protected:
    void SetUp() override { StartPlayWithoutTargets(); }

    template <class T = SpecialEnemy> T* Spawn(const std::string& tpl, const Vector3& at) {
        GameObject* go = data->objectPool->SetSpawn(PrefabRef("Enemys/Special/" + tpl), at);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static AddMovePath Path(const std::string& name, float drift = 0.f) {
        AddMovePath p;
        p.movePath = PrefabRef("Paths/" + name);
        p.moveSpeed = drift;
        return p;
    }
    int ActiveCopies(const std::string& containerName) const {
        GameObject* c = GameObject::Find(containerName);
        if (!c) return 0;
        int n = 0;
        for (Transform* t : c->transform().children())
            n += t->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    bool InSkyList(const Biont* b) const {
        for (const auto& r : data->curSkyEnemyBionts)
            if (r.get() == b) return true;
        return false;
    }
};

TEST_F(SpecialEnemyLevel, SpawnPutsTheBodyCentreOnTheSpawnPointAndJoinsTheSkyList) {
    SpecialEnemy* e = Spawn("SpecialEnemy", Vector3(0, 4, 14));
    ASSERT_NE(e, nullptr) << w.log().Dump();
    EXPECT_NEAR(e->transform().position().y + e->capsuleColliderCenterV3.y, 4.f, 1e-4f);
    EXPECT_TRUE(InSkyList(e));
    EXPECT_EQ(e->curEnemyState, FlyEnemyState::T_Move);
    EXPECT_GT(e->curHp, 0);
    EXPECT_EQ(e->curHp, e->maxHp);
    ASSERT_NE(e->myShowHpBar.MyHpTF.get(), nullptr);
    // A bar with a show time is hidden until the first hit, shown for that long after it.
    GameObject& hp = e->myShowHpBar.MyHpTF->Hp->gameObject();
    EXPECT_FALSE(hp.activeSelf());
    e->SetReceiveAttack(1, Vector3::zero());
    EXPECT_TRUE(hp.activeSelf());
    w.RunFor(e->myShowHpBar.ShowTime - 0.2f);
    EXPECT_TRUE(hp.activeSelf());
    w.RunFor(0.4f);
    EXPECT_FALSE(hp.activeSelf());
}

TEST_F(SpecialEnemyLevel, ActorCopiesThePathMotionAndRunsThroughItsList) {
    SpecialEnemy* e = Spawn("SpecialEnemy", Vector3(0, 4, 16));
    ASSERT_NE(e, nullptr);
    MovePathControl* mpc = e->GetComponent<MovePathControl>();
    ASSERT_NE(mpc, nullptr);
    mpc->SetInit({Path("FlyPath_Dive"), Path("FlyPath_Wave", -1.f)});
    ASSERT_NE(mpc->curPathCon.get(), nullptr);
    EXPECT_EQ(mpc->curPathObj->transform().parent()->parent()->gameObject().name(), "PathPool");
    w.Step(20);
    // Without drift the body centre sits on the moving point of the path.
    const Vector3 centre = e->transform().position() + e->capsuleColliderCenterV3;
    const Vector3 mover = mpc->curPathCon->transform().position();
    EXPECT_LT(Vector3::Distance(centre, mover), 0.05f);
    ASSERT_TRUE(w.RunUntil([&] { return mpc->movePathI == 1; }, 1200)) << w.log().Dump();
    EXPECT_FLOAT_EQ(mpc->moveSpeed, -1.f);
    ASSERT_NE(mpc->curPathCon.get(), nullptr);
    // The second path ends the list: the actor disappears.
    ASSERT_TRUE(w.RunUntil([&] { return !e->gameObject().activeSelf(); }, 2400));
    EXPECT_FALSE(InSkyList(e));
    EXPECT_EQ(ActiveCopies("FlyPath_Wave"), 0);
    EXPECT_EQ(ActiveCopies("FlyPath_Dive"), 0);
}

TEST_F(SpecialEnemyLevel, PathPointsTalkWaitAndChangeTheAnimation) {
    SpecialEnemy* e = Spawn("SpecialEnemy", Vector3(0, 4, 20));
    MovePathControl* mpc = e->GetComponent<MovePathControl>();
    mpc->SetInit({Path("FlyPath_Wave")});
    // Node 1 asks for the bubble; a second request while it shows is ignored.
    ASSERT_TRUE(w.RunUntil([&] { return e->FlyDialogAni.get() != nullptr; }, 300)) << w.log().Dump();
    GameObject* bubble = e->FlyDialogAni.get();
    EXPECT_TRUE(bubble->activeSelf());
    e->SetDialogAni();
    EXPECT_EQ(e->FlyDialogAni.get(), bubble);
    EXPECT_EQ(ActiveCopies("FlyDialog"), 1);
    // Node 2 holds the path for a second: the enemy idles, then moves on.
    ASSERT_TRUE(w.RunUntil([&] { return e->curEnemyState == FlyEnemyState::T_Idle; }, 300));
    const Vector3 held = e->transform().position();
    w.RunFor(0.5f);
    EXPECT_EQ(e->transform().position(), held);
    ASSERT_TRUE(w.RunUntil([&] { return e->curEnemyState == FlyEnemyState::T_Move; }, 120));
    // The bubble goes after one play of its animation.
    ASSERT_TRUE(w.RunUntil([&] { return !bubble->activeSelf(); }, 300));

    // A special idle asked by a point holds the path until its loops have played, and a hit does not break it.
    SpecialEnemy* d = Spawn("SpecialEnemy", Vector3(0, 5, 24));
    d->GetComponent<MovePathControl>()->SetInit({Path("FlyPath_Dive")});
    ASSERT_TRUE(w.RunUntil([&] { return d->curEnemyState == FlyEnemyState::T_SpecialIdle; }, 400));
    EXPECT_FLOAT_EQ(d->SpecialAnimaTime, 2.f);
    const int hp = d->curHp;
    d->SetReceiveAttack(5, Vector3::zero());
    EXPECT_EQ(d->curHp, hp - 5);
    EXPECT_EQ(d->curEnemyState, FlyEnemyState::T_SpecialIdle);
    const Vector3 at = d->transform().position();
    w.RunFor(1.f);
    EXPECT_EQ(d->transform().position(), at);
    ASSERT_TRUE(w.RunUntil([&] { return d->curEnemyState == FlyEnemyState::T_Move; }, 120));
    w.Step(3);
    EXPECT_NE(d->transform().position(), at);
}

TEST_F(SpecialEnemyLevel, TrackerPointEndsThePathAndHomes) {
    SpecialEnemy* e = Spawn("SpecialEnemy", Vector3(0, 4, 20));
    MovePathControl* mpc = e->GetComponent<MovePathControl>();
    mpc->SetInit({Path("FlyPath_Homing")});
    ASSERT_TRUE(w.RunUntil([&] { return mpc->movePathCon != nullptr; }, 300));
    EXPECT_EQ(mpc->curPathObj.get(), nullptr);
    EXPECT_NE(dynamic_cast<MoveTracker*>(mpc->movePathCon.get()), nullptr);
    EXPECT_EQ(ActiveCopies("FlyPath_Homing"), 0);
    // Without a companion plane there is nothing to home in on: it flies straight on at the point's speed.
    const Vector3 a = e->transform().position();
    w.Step();
    EXPECT_NEAR(Vector3::Distance(a, e->transform().position()), mpc->movePathCon->moveSpeed * w.step(), 0.02f);
}

TEST_F(SpecialEnemyLevel, DamageKillsDropsRewardsAndEffects) {
    SpecialEnemy* e = Spawn("SpecialEnemy", Vector3(0, 4, 14));
    e->SetReceiveAttack(1, Vector3::zero());
    EXPECT_EQ(e->curEnemyState, FlyEnemyState::T_Hurt);
    ASSERT_TRUE(w.RunUntil([&] { return e->curEnemyState == FlyEnemyState::T_Move; }, 120));
    ASSERT_NE(e->myShowHpBar.MyHpTF.get(), nullptr);
    GameObject& bar = e->myShowHpBar.MyHpTF->gameObject();
    e->SetReceiveAttack(e->curHp, Vector3::zero());
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_FALSE(InSkyList(e));
    EXPECT_FALSE(e->isDead); // cleared at disable, so the pooled copy comes back alive
    const int rewards = ActiveCopies("FlyFoodReward");
    EXPECT_GE(rewards, e->addRewardObj.minRewardNum);
    EXPECT_LT(rewards, e->addRewardObj.maxRewardNum);
    EXPECT_EQ(ActiveCopies("FlyEnemyBoom"), 1);
    EXPECT_FALSE(bar.activeSelf());
    // The kill order of the clear-all reaches it too, with no overflow.
    SpecialEnemy* f = Spawn("SpecialEnemy", Vector3(0, 4, 14));
    f->SetReceiveAttack(2147483647, Vector3::zero());
    EXPECT_FALSE(f->gameObject().activeSelf());
}

TEST_F(SpecialEnemyLevel, SpecialEnemyHurtsTheTankOnceAndDies) {
    const int before = tank()->curHp;
    SpecialEnemy* e = Spawn("SpecialEnemy", tank()->bodyCenterV3);
    const int damage = e->attackDamage;
    ASSERT_GT(damage, 0);
    ASSERT_TRUE(w.RunUntil([&] { return !e->gameObject().activeSelf(); }, 30)) << w.log().Dump();
    w.Step(5);
    EXPECT_EQ(tank()->curHp, before - damage);
    // Dying by contact is no kill: nothing drops.
    EXPECT_EQ(ActiveCopies("FlyFoodReward"), 0);
}

TEST_F(SpecialEnemyLevel, EliteEnemyStrikesInItsWindowsAndTakesDamageBack) {
    // A companion plane whose ramming damage the elite takes back at every strike.
    ASSERT_FALSE(data->FollowCPropertys.empty());
    data->FollowCPropertys[0].ColliderDamage = 7;
    data->FollowCPropertys[0].ColliderDamageAddWithLevel = 0;
    if (!FollowC::self) w.Create("Plane")->AddComponent<FollowC>();
    ASSERT_EQ(FollowC::self->GetColliderDamage(), 7);
    const int before = tank()->curHp;
    EliteEnemy* e = Spawn<EliteEnemy>("EliteEnemy", tank()->bodyCenterV3);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->BeAttack);
    const int hp = e->curHp;
    w.Step(10);
    // Every physics step of contact during the window strikes again.
    const int struck = (before - tank()->curHp) / e->attackDamage;
    EXPECT_GE(struck, 5);
    EXPECT_EQ((before - tank()->curHp) % e->attackDamage, 0);
    EXPECT_TRUE(e->gameObject().activeSelf());
    EXPECT_EQ(hp - e->curHp, 7 * struck);
    // Stepping back out of contact before the ramming kills it; then the pause after a window: no strikes while it
    // lasts, even on renewed contact.
    e->transform().SetPosition(e->transform().position() + Vector3(0, 0, 8));
    ASSERT_TRUE(w.RunUntil([&] { return !e->BeAttack; }, 200));
    e->transform().SetPosition(tank()->bodyCenterV3 - e->capsuleColliderCenterV3);
    w.Step(2);
    const int paused = tank()->curHp;
    w.RunFor(e->attackDelayTime * 0.8f);
    EXPECT_EQ(tank()->curHp, paused);
    ASSERT_TRUE(w.RunUntil([&] { return e->BeAttack; }, 200));
    EXPECT_FLOAT_EQ(e->curAttackTime, e->attackTime - 0.f);
}

TEST_F(SpecialEnemyLevel, LeavesOnlyAfterItWasInView) {
    // Far to the right of the view: it waits there until it has been seen.
    SpecialEnemy* e = Spawn("SpecialEnemy", Vector3(0, 4, 200));
    w.Step(30);
    EXPECT_TRUE(e->gameObject().activeSelf());
    EXPECT_FALSE(e->BeHasInCamera);
    // Into the view, then out of it below the ground.
    e->transform().SetPosition(Vector3(0, 3, tank()->transform().position().z + 2));
    w.Step(2);
    EXPECT_TRUE(e->BeHasInCamera);
    EXPECT_TRUE(e->gameObject().activeSelf());
    e->transform().SetPosition(Vector3(0, -200, tank()->transform().position().z));
    w.Step(2);
    EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_TRUE(e->isDead);
}

} // namespace
