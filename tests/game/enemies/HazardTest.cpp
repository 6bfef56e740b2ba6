#include "engine/physics/BoxCollider.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/Banana.h"
#include "game/enemies/bomfar.h"
#include "game/enemies/feiting.h"
#include "game/level/CameraMgr.h"
#include "game/player/FollowC.h"
#include "tests/game/enemies/EnemyFixture.h"

using namespace eng;

class HazardTest : public EnemyFixture {};

TEST_F(HazardTest, ABombWithoutGroundBelowLandsTwentyBelowAtTheTank) {
    GameObject* go = SpawnAt("Enemys/Hazards/bomfar", TankZ() + 10.f, 400.f);
    auto* b = go->GetComponent<bomfar>();
    EXPECT_FLOAT_EQ(b->tarPos.y, 380.f);
    EXPECT_FLOAT_EQ(b->tarPos.z, TankZ());
    ASSERT_TRUE(w.RunUntil([&] { return !b->isMove; }, 2000));
    EXPECT_LT(Vector3::Distance(go->transform().position(), b->tarPos), 0.6f);
    EXPECT_TRUE(go->activeSelf()); // touched nothing: stays where it stopped
}

TEST_F(HazardTest, ABombHurtsTheTankAndExplodesButPassesOtherLayers) {
    tank()->maxHp = tank()->curHp = 10000;
    // The companion plane waits behind the tank, out of the bomb's path.
    if (FollowC* plane = FollowC::self) plane->transform().SetPosition(Vector3(0.f, 6.f, TankZ() - 6.f));
    // A box on the default layer in the flight path does not stop it.
    GameObject* wall = w.Create("wall");
    wall->transform().SetPosition(Vector3(0.f, 3.f, TankZ() + 2.f));
    wall->AddComponent<BoxCollider>()->size = Vector3(4.f, 6.f, 0.5f);
    GameObject* go = SpawnAt("Enemys/Hazards/bomfar", TankZ() + 5.f, 6.f);
    auto* b = go->GetComponent<bomfar>();
    const int booms = ActiveCopies("Enemys/Effects/BombExplode");
    ASSERT_TRUE(w.RunUntil([&] { return !go->activeSelf(); }, 600));
    EXPECT_EQ(10000 - tank()->curHp, Enemy::LevelValue(b->attackhurtval, b->attacksadd));
    EXPECT_EQ(ActiveCopies("Enemys/Effects/BombExplode"), booms + 1);
}

TEST_F(HazardTest, TheAirshipDropsItsMonstersOnScheduleAndLeavesTheView) {
    GameObject* go = SpawnAt("Enemys/Hazards/feiting", TankZ() + 40.f);
    auto* f = go->GetComponent<feiting>();
    f->monsters = PrefabRef("Enemys/Effects/BananaHit"); // a stand-in that stays long enough to count
    f->speed = 0.f;
    w.Step(3);
    ASSERT_EQ(f->throwednum, 0);
    // Bring the drop point into view.
    Tool::SetPositionZ(&go->transform(), TankZ() + 4.f);
    w.Step();
    EXPECT_TRUE(f->isthrowed);
    EXPECT_EQ(f->throwednum, 1);
    w.RunFor(1.45f);
    EXPECT_EQ(f->throwednum, 1);
    w.RunFor(0.1f);
    EXPECT_EQ(f->throwednum, 2);
    w.RunFor(1.5f);
    EXPECT_EQ(f->throwednum, 3);
    w.RunFor(1.5f);
    EXPECT_EQ(f->throwednum, 0); // the series ended
    w.RunFor(2.f);
    EXPECT_EQ(f->throwednum, 0); // and does not start again
    // Its tail passes the left edge: back to the pool.
    const float left = CameraMgr::self->getCornersPos()[0].z;
    Tool::SetPositionZ(&go->transform(), left - 10.f);
    w.Step();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(HazardTest, BananasFlyTowardsTheTankAndHitOnceAtItsZ) {
    tank()->maxHp = tank()->curHp = 10000;
    struct Case {
        float dz;
        float speed;
        float expectedSign;
    } cases[] = {{8.f, 1.2f, -1.f}, {-8.f, -1.2f, 1.f}, {0.f, -1.2f, -1.f}, {0.f, 1.2f, 1.f}};
    for (const Case& c : cases) {
        const int hp = tank()->curHp;
        GameObject* go = SpawnAt("Enemys/Hazards/Banana", TankZ() + c.dz, 1.f);
        auto* b = go->GetComponent<Banana>();
        if (c.dz == 0.f) {
            // Launched level with the tank: the template's sign is kept and it hits on its first frame.
            go->SetActive(false);
            b->attackspeed = c.speed;
            Tool::SetPositionZ(&go->transform(), TankZ());
            go->SetActive(true);
            EXPECT_EQ(b->attackspeed > 0.f ? 1.f : -1.f, c.expectedSign);
            w.Step();
            EXPECT_FALSE(go->activeSelf());
        } else {
            EXPECT_EQ(b->attackspeed > 0.f ? 1.f : -1.f, c.expectedSign) << c.dz;
            ASSERT_TRUE(w.RunUntil([&] { return !go->activeSelf(); }, 300));
        }
        EXPECT_EQ(hp - tank()->curHp, Enemy::LevelValue(b->attackhurtval, b->attacksadd)) << c.dz;
    }
}
