/*
 * Follows one land enemy through a full exchange: it walks up and strikes, then is knocked down
 * and must go from Down to Stand without passing through Up.
 */
#include "game/enemies/Monster4.h"
#include "engine/core/GameObject.h"
#include "tests/game/enemies/EnemyFixture.h"

using namespace eng;
using S = Enemy::StateEnum;

class Monster4Test : public EnemyFixture {
protected:
    Monster4* Spawn(float dz) {
        GameObject* go = SpawnAt("Enemys/Monster4", TankZ() + dz);
        return go ? go->GetComponent<Monster4>() : nullptr;
    }
};

TEST_F(Monster4Test, StrikesTheTankThroughItsAttackClipAndGetsStraightUpAfterAKnockDown) {
    Monster4* m = Spawn(9.f);
    ASSERT_NE(m, nullptr);
    tank()->maxHp = tank()->curHp = 100000;
    ASSERT_TRUE(w.RunUntil([&] { return tank()->curHp < 100000; }, 900)) << "walks up and strikes";
    EXPECT_EQ(100000 - tank()->curHp, m->AttackValue());

    // Knocked down, it skips the Up clip and stands again, pausing before its next attack.
    m->SetReceiveAttack(1, Vector3::zero(), false, HurtType::Down, 0.f, HurtEffectType::Normal);
    ASSERT_EQ(m->curStateType, S::Down);
    // Latched inside the polled condition, because the state at the end is Stand either way and
    // would not reveal a short visit to Up.
    bool wasUp = false;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            wasUp = wasUp || m->curStateType == S::Up;
            return m->curStateType == S::Stand;
        },
        200));
    EXPECT_FALSE(wasUp);
    EXPECT_FALSE(m->iscanshoot);
}
