#include "engine/core/GameObject.h"
#include "game/enemies/Boss0.h"
#include "game/enemies/Boss0_1.h"
#include "tests/game/enemies/SpawnerFixture.h"

#include <string>

using namespace eng;

using Wave = EnemyCreat::Wave;

class BossRoomTest : public SpawnerFixture {
protected:
    // A locked room whose one wave opens with the boss `tpl` standing 12 ahead of the tank.
    EnemyCreat* BossRoom(const std::string& tpl) {
        GameObject* spot = w.Create("BossSpot");
        spot->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 0.f, 12.f));
        Wave wave{{Entry(Grunt(), 1.f)}, {EnemyCreat::BossClass{PrefabRef(tpl), &spot->transform()}}};
        return Room(EnemyCreatType::Lock, {wave});
    }
};

// However a boss counts itself, its death opens its room: the small boss counts itself when shown and gives the
// count back when it dies through the damage operation; the robot tank is counted by the room and gives it back at
// the end of its death.
TEST_F(BossRoomTest, ABossDeathOpensItsRoom) {
    struct Case {
        const char* tpl;
        float deathSeconds;
    };
    for (const Case& c : {Case{"Enemys/Bosses/Boss0", 1.f}, Case{"Enemys/Bosses/Boss0_1", 5.f}}) {
        SCOPED_TRACE(c.tpl);
        data->isAttackMode = false;
        data->curAttackBossNum = 0.f;
        EnemyCreat* room = BossRoom(c.tpl);
        EnterRoom(room);
        ASSERT_TRUE(w.RunUntil([&] { return room->isCreatBoss; }, 600));
        Biont* boss = nullptr;
        for (const Ref<Biont>& b : data->curGroundEnemyBionts)
            if (b && b->isBoss) boss = b.get();
        ASSERT_NE(boss, nullptr);
        EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);
        if (Boss0_1* robot = boss->GetComponent<Boss0_1>()) {
            ASSERT_TRUE(w.RunUntil([&] { return robot->isCanBeAttack; }, 600));
        }
        w.RunFor(1.f);
        EXPECT_FALSE(room->isModeOver) << "the boss holds the room";
        boss->SetReceiveAttack(Enemy::KillOrderMin - 1, Vector3::zero(), false, HurtType::Red, 0.f,
                               HurtEffectType::Normal);
        boss->SetReceiveAttack(boss->curHp, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
        ASSERT_TRUE(w.RunUntil(
            [&] {
                KillAll();
                return room->isModeOver;
            },
            static_cast<int>((c.deathSeconds + 3.f) * 60.f)))
            << "bosses " << data->curAttackBossNum << ", wave " << room->CurWaveI;
        EXPECT_LE(data->curAttackBossNum, 0.f);
        EXPECT_FALSE(room->DoorTFs[0]->gameObject().activeSelf());
        EXPECT_FALSE(data->isAttackMode);
        room->gameObject().SetActive(false);
    }
}
