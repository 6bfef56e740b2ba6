#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/Pool.h"
#include "game/enemies/MonsterFlag.h"
#include "game/enemies/MonsterSnowBall.h"
#include "game/enemies/SnowBall.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "tests/game/player/LevelFixture.h"
#include <cmath>
#include <type_traits>

using namespace eng;

class FlagAndSnowBallTest : public LevelFixture {
protected:
    void SetUp() override {
        StartPlayWithoutTargets();
        // A locked fight, so monsters the tank has passed stay.
        data->isAttackMode = true;
        ChapterMgr::self->CurEnemyCreatType = EnemyCreatType::Lock;
        ChapterMgr::self->CurResucedEnemyWaveNum = 1;
    }
    template <class T> T* Spawn(const char* path, float dz) {
        const Vector3 at = tank()->transform().position() + Vector3(0.f, 0.f, dz);
        GameObject* go = data->objectPool->SetSpawn(PrefabRef(std::string(path)), at);
        EXPECT_NE(go, nullptr) << path << w.log().Dump();
        T* e = go ? go->GetComponent<T>() : nullptr;
        // The start a ground enemy runs at each enable; asking again changes nothing.
        if constexpr (std::is_base_of_v<LandEnemy, T>)
            if (e) e->selfinit();
        return e;
    }
};

// The shipped templates load with their parts: colliders, the tint material, aim point and animator.
TEST_F(FlagAndSnowBallTest, TheTemplatesLoadWithTheirParts) {
    const int errors = w.log().Count(LogLevel::Error);
    for (const char* path :
         {"Enemys/MonsterFlag", "Enemys/MonsterFlagEscort", "Enemys/MonsterSnowBall", "Enemys/SnowBall"}) {
        SCOPED_TRACE(path);
        Enemy* e = Spawn<Enemy>(path, 8.f);
        ASSERT_NE(e, nullptr);
        EXPECT_NE(e->gameObject().GetComponent<CapsuleCollider>(), nullptr);
        ASSERT_EQ(e->monsterbody.size(), 1u);
        EXPECT_TRUE(e->monsterbody[0]);
        EXPECT_TRUE(e->shoottarpos);
        EXPECT_FALSE(e->_Dead.empty());
        e->gameObject().SetActive(false);
    }
    EXPECT_EQ(w.log().Count(LogLevel::Error), errors) << w.log().Dump();
}

// The escort is invincible and follows its captain's state; once the captain is dead it is vulnerable.
TEST_F(FlagAndSnowBallTest, TheEscortFollowsItsCaptainAndFightsAloneOnceItIsDead) {
    auto* captain = Spawn<MonsterFlag>("Enemys/MonsterFlag", 12.f);
    auto* escort = Spawn<MonsterFlag>("Enemys/MonsterFlagEscort", 14.f);
    ASSERT_TRUE(captain && escort);
    EXPECT_EQ(data->getFlagMonster(1), captain);
    EXPECT_EQ(escort->Captain.get(), captain);
    EXPECT_TRUE(escort->BeInvincible);
    // A second captain of the same wave is refused and its escort keeps the first.
    auto* second = Spawn<MonsterFlag>("Enemys/MonsterFlag", 16.f);
    EXPECT_EQ(data->getFlagMonster(1), captain);
    EXPECT_TRUE(w.log().Contains("can not store into dic----"));
    second->gameObject().SetActive(false);

    captain->curStateType = Enemy::StateEnum::Attack;
    escort->curStateType = Enemy::StateEnum::Move;
    w.Step();
    EXPECT_EQ(escort->curStateType, Enemy::StateEnum::Stand) << "stands while its captain attacks";
    EXPECT_TRUE(escort->BeInvincible);

    captain->isDead = true;
    w.Step();
    EXPECT_FALSE(escort->BeInvincible) << "vulnerable on its next frame";
}

// Left to themselves, the escorts march behind their captain at its pace, never attack while it lives (they stand
// while it strikes), and once it is killed they turn vulnerable and fight the tank on their own.
TEST_F(FlagAndSnowBallTest, EscortsMarchBehindTheirCaptainAndFightOnlyOnceItFalls) {
    auto* captain = Spawn<MonsterFlag>("Enemys/MonsterFlag", 10.f);
    auto* near = Spawn<MonsterFlag>("Enemys/MonsterFlagEscort", 12.f);
    auto* far = Spawn<MonsterFlag>("Enemys/MonsterFlagEscort", 14.f);
    ASSERT_TRUE(captain && near && far);
    ASSERT_EQ(near->Captain.get(), captain);
    ASSERT_EQ(far->Captain.get(), captain);
    tank()->BeInvincible = true;
    const float c0 = captain->transform().position().z, e0 = far->transform().position().z;

    bool escortAttacked = false, behind = true;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            for (MonsterFlag* e : {near, far}) {
                escortAttacked = escortAttacked || e->curStateType == Enemy::StateEnum::Attack;
                behind = behind && e->transform().position().z > captain->transform().position().z;
                EXPECT_TRUE(e->BeInvincible);
            }
            return captain->curStateType == Enemy::StateEnum::Attack;
        },
        900))
        << "the captain reaches the tank; at z " << captain->transform().position().z;
    EXPECT_LT(captain->transform().position().z, c0 - 3.f) << "the captain marched";
    EXPECT_LT(far->transform().position().z, e0 - 3.f) << "and its escort with it";
    EXPECT_TRUE(behind) << "the escorts stay behind their captain";
    // While the captain strikes the escorts stand and hold their ground.
    const float held = far->transform().position().z;
    w.RunFor(2.f);
    for (MonsterFlag* e : {near, far}) {
        EXPECT_EQ(e->curStateType, Enemy::StateEnum::Stand);
        escortAttacked = escortAttacked || e->curStateType == Enemy::StateEnum::Attack;
    }
    EXPECT_NEAR(far->transform().position().z, held, 0.3f);
    EXPECT_FALSE(escortAttacked) << "no escort attacks while its captain lives";

    // The kill order reaches the captain through the damage operation like any hit.
    captain->SetReceiveAttack(99999, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    ASSERT_TRUE(captain->isDead);
    w.Step();
    w.Step();
    EXPECT_FALSE(near->BeInvincible);
    EXPECT_FALSE(far->BeInvincible);
    EXPECT_TRUE(w.RunUntil([&] { return near->curStateType == Enemy::StateEnum::Attack; }, 600))
        << "the escort fights on its own; at z " << near->transform().position().z;
}

// Hits only flash a flag monster red, whatever their kind.
TEST_F(FlagAndSnowBallTest, HitsOnlyFlashAFlagMonsterRed) {
    auto* m = Spawn<MonsterFlag>("Enemys/MonsterFlag", 12.f);
    ASSERT_NE(m, nullptr);
    m->curStateType = Enemy::StateEnum::Stand;
    for (HurtType t : {HurtType::Stun, HurtType::Forzen, HurtType::Down, HurtType::Fly, HurtType::HardHurt}) {
        m->bodyhurtshow(t, Vector3(0.f, 0.f, 5.f), 2.f);
        EXPECT_EQ(m->curStateType, Enemy::StateEnum::Stand) << static_cast<int>(t);
        EXPECT_FALSE(m->isstandby);
    }
}

// A rolling ball faces the tank, rolls at it and bursts once the z gap is below its radius plus the tank's width
// less 5, hurting the tank once; its death is counted like any ground enemy's.
TEST_F(FlagAndSnowBallTest, ARollingBallRollsAtTheTankAndBurstsOnIt) {
    auto* ball = Spawn<MonsterSnowBall>("Enemys/MonsterSnowBall", 20.f);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(data->curSnowBall.get(), ball);
    tank()->BeInvincible = false;
    const int hp = tank()->curHp;
    const float z0 = ball->transform().position().z;
    w.RunFor(0.5f);
    EXPECT_LT(ball->transform().position().z, z0) << "rolls towards the tank";
    const float burst = ball->myCapsuleCollider->radius + tank()->myTFWidth - 5.f;
    ASSERT_GT(burst, 0.f) << "the ball's size lets it burst";
    const float live = data->curAttakEnemyNum;
    ASSERT_TRUE(w.RunUntil([&] { return ball->isDead; }, 600));
    EXPECT_FLOAT_EQ(data->curAttakEnemyNum, live - 1.f);
    for (const auto& b : data->curGroundEnemyBionts)
        EXPECT_NE(b.get(), ball) << "off the live list";
    EXPECT_LT(std::fabs(ball->transform().position().z - tank()->transform().position().z), burst + 0.2f);
    EXPECT_LT(tank()->curHp, hp);
    const int after = tank()->curHp;
    w.RunFor(1.f);
    EXPECT_EQ(tank()->curHp, after) << "one hit only";
    EXPECT_EQ(data->curSnowBall.get(), nullptr);
}

// A ball that rolled past the tank and out of the view goes, so it cannot hold its room closed.
TEST_F(FlagAndSnowBallTest, ARollingBallThatMissedTheTankGoesOnceOutOfView) {
    auto* ball = Spawn<MonsterSnowBall>("Enemys/MonsterSnowBall", 20.f);
    ASSERT_NE(ball, nullptr);
    // Past the tank already, rolling away from it.
    ball->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 0.f, -8.f));
    ASSERT_TRUE(w.RunUntil([&] { return ball->isDead || !ball->gameObject().activeInHierarchy(); }, 1200));
}

// A snowball in reach deals its flat damage at every enemy level and dies without a Dead state.
TEST_F(FlagAndSnowBallTest, ASnowBallHitsWithItsFlatDamageAndDies) {
    for (int lv : {1, 9}) {
        SCOPED_TRACE(lv);
        ChapterMgr::self->chaptersCtrl.assign(data->selectChapterI + 1, [lv] {
            ChapterMgr::ChapterContrl c;
            c.chapterLv = lv;
            return c;
        }());
        auto* s = Spawn<SnowBall>("Enemys/SnowBall", 10.f);
        ASSERT_NE(s, nullptr);
        tank()->BeInvincible = false;
        tank()->curHp = tank()->maxHp = 100000;
        const float live = data->curAttakEnemyNum;
        s->ToAttack();
        EXPECT_TRUE(s->isDead);
        EXPECT_NE(s->curStateType, Enemy::StateEnum::Dead);
        EXPECT_LT(tank()->curHp, 100000);
        EXPECT_FLOAT_EQ(data->curAttakEnemyNum, live - 1.f);
        s->ToAttack();
        EXPECT_FLOAT_EQ(data->curAttakEnemyNum, live - 1.f) << "counted once";
    }
}

// A ball rolling in from behind the tank is mirrored; its face takes the mirrored texture, and the plain one again
// when a later life rolls in from ahead.
TEST_F(FlagAndSnowBallTest, AMirroredBallShowsItsMirroredFace) {
    auto face = [](MonsterSnowBall* b) {
        auto* skin = b->transform().Find("Model/body")->gameObject().GetComponent<SkinnedMeshRenderer>();
        const Texture* t = skin ? skin->material().mainTexture() : nullptr;
        return t ? t->name : std::string();
    };
    auto* behind = Spawn<MonsterSnowBall>("Enemys/MonsterSnowBall", -20.f);
    ASSERT_NE(behind, nullptr);
    w.Step();
    EXPECT_EQ(behind->transform().localScale().x, -1.f);
    EXPECT_EQ(face(behind), "SnowBallFace_Mirror");
    Pool::SetRecycleOrDestroy(&behind->gameObject());
    auto* ahead = Spawn<MonsterSnowBall>("Enemys/MonsterSnowBall", 20.f);
    ASSERT_NE(ahead, nullptr);
    w.Step();
    EXPECT_EQ(ahead->transform().localScale().x, 1.f);
    EXPECT_EQ(face(ahead), "SnowBallFace");
}
