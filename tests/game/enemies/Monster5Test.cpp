#include "game/enemies/Monster5.h"
#include "engine/core/GameObject.h"
#include "game/enemies/Banana.h"
#include "tests/game/enemies/EnemyFixture.h"

#include <cmath>

using namespace eng;
using S = Enemy::StateEnum;

class Monster5Test : public EnemyFixture {
protected:
    Monster5* Spawn(float dz) {
        GameObject* go = SpawnAt("Enemys/Monster5", TankZ() + dz);
        return go ? go->GetComponent<Monster5>() : nullptr;
    }
};

// It stops at its long reach and throws a banana from its hand on the release frame; the banana flies to the
// tank and hurts it there.
TEST_F(Monster5Test, ThrowsABananaFromAfarThatHitsTheTank) {
    Monster5* m = Spawn(14.f);
    ASSERT_NE(m, nullptr);
    tank()->maxHp = tank()->curHp = 100000;
    ASSERT_TRUE(w.RunUntil([&] { return m->curStateType == S::Attack; }, 900));
    const float gap = m->transform().position().z - TankZ();
    EXPECT_GT(gap, 5.f) << "throws from afar";
    ASSERT_TRUE(w.RunUntil([&] { return ActiveCopies("Enemys/Hazards/Banana") > 0; }, 120)) << w.log().Dump();
    EXPECT_EQ(tank()->curHp, 100000) << "the throw itself does not hurt";
    ASSERT_TRUE(w.RunUntil([&] { return tank()->curHp < 100000; }, 120));
    EXPECT_EQ(100000 - tank()->curHp, Enemy::LevelValue(15, 2)) << "the banana template's damage";
    EXPECT_EQ(ActiveCopies("Enemys/Effects/BananaHit"), 1);
}
