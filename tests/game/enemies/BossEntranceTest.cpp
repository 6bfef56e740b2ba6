#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/GameMode.h"
#include "game/enemies/Boss0.h"
#include "game/level/CameraMgr.h"
#include "game/player/FollowC.h"
#include "game/player/PlayerCombinationMgr.h"
#include "tests/game/enemies/BossFixture.h"

#include <algorithm>
#include <string>

using namespace eng;

namespace {

bool OnGroundList(const Biont* b) {
    const auto& l = Data::self->curGroundEnemyBionts;
    return std::any_of(l.begin(), l.end(), [b](const Ref<Biont>& r) { return r.get() == b; });
}

} // namespace

class BossEntranceTest : public BossFixture {};

// The logger walks in with the action stopped (control, buttons and the companions held), counts as the live
// boss, shows its gauge in bars and ignores hits; on arrival it gives everything back and shuts the camera into
// the arena around itself.
TEST_F(BossEntranceTest, TheLoggerEntersWithTheActionHeldAndArrivesToGiveItBack) {
    PlayerCombinationMgr* combo = PlayerCombinationMgr::Instance();
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(FollowC::self, nullptr);
    // Only the tanks that can combine gather the gauge.
    data->curPlayerI = 5;
    const int collected = combo->combinationCollectNum;
    Boss0_0* boss = SpawnLogger(40.f);
    ASSERT_NE(boss, nullptr);

    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);
    EXPECT_TRUE(OnGroundList(boss));
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_TRUE(data->BeBossComeCamera);
    EXPECT_TRUE(tank()->IsDisControl);
    EXPECT_TRUE(FollowC::self->isstandby);
    EXPECT_TRUE(boss->BossCamera->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(boss->myTFWidth, 20.f);
    EXPECT_EQ(boss->maxHp, boss->BossFullHp());
    EXPECT_EQ(boss->curHp, boss->maxHp);
    ASSERT_GT(boss->CurChapterBossHpOfOne, 0) << "the chapter row gives the logger's bar";
    ASSERT_TRUE(gauge()->gameObject().activeSelf());
    EXPECT_EQ(gauge()->maxHp, boss->CurChapterBossHpOfOne);
    EXPECT_EQ(gauge()->allMaxHp, boss->maxHp);
    EXPECT_GE(gauge()->shownBars, 2) << "a boss fight spans several bars";
    EXPECT_NEAR(boss->transform().eulerAngles().y, 180.f, 0.01f) << "it faces back down the road";

    const int full = boss->curHp;
    w.RunFor(0.5f);
    Hit(boss, 100);
    EXPECT_EQ(boss->curHp, full) << "no hit lands during the entrance";
    EXPECT_EQ(combo->combinationCollectNum, collected) << "nor feeds the combination gauge";

    const float startZ = boss->transform().position().z;
    ASSERT_TRUE(RunUntilHittable(boss)) << "state " << static_cast<int>(boss->curStateEnum);
    EXPECT_LT(boss->transform().position().z, startZ) << "it walked in";
    EXPECT_EQ(boss->curStateEnum, Boss0_0::StateEnum::Idle);
    EXPECT_LE(boss->transform().position().z - TankZ(),
              boss->bossEndPosOfView * CameraMgr::self->TheCameraZArea + boss->MoveSpeed / 30.f);
    EXPECT_FALSE(data->beBtnDisable);
    EXPECT_FALSE(data->BeBossComeCamera);
    EXPECT_FALSE(tank()->IsDisControl);
    EXPECT_FALSE(FollowC::self->isstandby);
    EXPECT_TRUE(data->bePlayerShieldStartTime);
    EXPECT_FALSE(boss->BossCamera->gameObject().activeSelf());
    const float bossZ = boss->transform().position().z;
    EXPECT_NEAR(CameraMgr::self->CurDoorEPos.z, bossZ + 15.f, 0.01f);
    EXPECT_NEAR(CameraMgr::self->CurDoorSPos.z, bossZ + 15.f - CameraMgr::self->TheCameraZArea, 0.01f);

    Hit(boss, 100);
    EXPECT_EQ(boss->curHp, full - 100);
    EXPECT_EQ(combo->combinationCollectNum, collected + combo->killBossCollectN);
    EXPECT_EQ(gauge()->curhp, full - 100);
}

// What a hit does to an arrived boss: nothing when it carries no damage; otherwise the health falls and the gauge
// follows, with a damage number only for ordinary hits (kill orders show none).
TEST_F(BossEntranceTest, HitsLowerHealthAndShowNumbersOnlyForOrdinaryDamage) {
    Boss0_0* boss = SpawnLogger(30.f);
    ASSERT_NE(boss, nullptr);
    boss->IsHaveBigBoss = false;
    ASSERT_TRUE(RunUntilHittable(boss));
    struct Case {
        int attack;
        bool lands, number;
    };
    const Case cases[] = {{0, false, false},
                          {-20, false, false},
                          {120, true, true},
                          {Enemy::KillOrderMin - 1, true, true},
                          {Enemy::KillOrderMin, true, false}};
    boss->maxHp = boss->curHp = 100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        w.RunFor(1.f); // the last numbers go back to their pool
        const int hp = boss->curHp, shown = ShownNumbers();
        Hit(boss, c.attack);
        EXPECT_EQ(boss->curHp, c.lands ? hp - c.attack : hp);
        EXPECT_EQ(ShownNumbers(), shown + (c.number ? 1 : 0));
        if (c.lands) {
            EXPECT_EQ(gauge()->curhp, boss->curHp);
        }
    }
    // The clear-all order finishes the boss without a number.
    const int shown = ShownNumbers();
    Hit(boss, 2147483647);
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(ShownNumbers(), shown);
    EXPECT_FALSE(gauge()->gameObject().activeSelf());
}

// A boss put together without its attack cycle or animator says so by name and still gives the action back, so
// the level can go on.
TEST_F(BossEntranceTest, ABossMissingItsPartsSaysSoAndStillOpensTheFight) {
    auto check = [&](auto* boss, const char* type) {
        SCOPED_TRACE(type);
        boss->gameObject().SetActive(true);
        ASSERT_TRUE(w.RunUntil([&] { return boss->isCanBeAttack; }, 60 * 20));
        EXPECT_FALSE(tank()->IsDisControl);
        EXPECT_FALSE(data->beBtnDisable);
        const std::string who = std::string(type) + " Bare" + type;
        EXPECT_EQ(w.log().Count(LogLevel::Error, who + ": BossLoopAttack is empty"), 1) << w.log().Dump();
        EXPECT_EQ(w.log().Count(LogLevel::Error, who + ": ThisAnimator is not set"), 1);
        boss->gameObject().SetActive(false);
    };
    for (const char* type : {"Boss0_0", "Boss0_1"}) {
        GameObject* go = w.Create(std::string("Bare") + type);
        go->SetActive(false);
        go->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 0.f, 12.f));
        if (std::string(type) == "Boss0_0") {
            check(go->AddComponent<Boss0_0>(), type);
        } else {
            check(go->AddComponent<Boss0_1>(), type);
        }
    }
}

// The small boss mirrors its state in the animator's "StateI", and while hurt it takes no skill or second hurt.
TEST_F(BossEntranceTest, TheSmallBossKeepsItsHurtAgainstSkillAndHurt) {
    GameObject* go = SpawnBoss("Enemys/Bosses/Boss0", 10.f);
    ASSERT_NE(go, nullptr);
    auto* boss = go->GetComponent<Boss0>();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);
    using S = Boss0::StateEnum;
    struct Case {
        S from, to, after;
    };
    const Case cases[] = {{S::Hurt, S::Skill, S::Hurt},  {S::Hurt, S::Hurt, S::Hurt},   {S::Hurt, S::Attack, S::Attack},
                          {S::Idle, S::Skill, S::Skill}, {S::Attack, S::Hurt, S::Hurt}, {S::Hurt, S::Stun, S::Stun}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to));
        boss->curStateEnum = S::Idle;
        boss->SetBossState(c.from);
        boss->SetBossState(c.to);
        EXPECT_EQ(boss->curStateEnum, c.after);
        EXPECT_EQ(boss->myAnimator->GetInteger(Boss0::stateI_Str), static_cast<int>(c.after));
    }
}

// The health of one bar comes from the selected chapter's row for the boss's type; a row without one leaves the
// boss's bar size as it was (none at first, which the gauge reports and does not draw).
TEST_F(BossEntranceTest, TheBarSizeComesFromTheChapterRowOfTheBossType) {
    struct Case {
        int chapter;
        int bar;
        bool drawn;
    };
    const Case cases[] = {{5, 0, false}, {4, 760, true}, {9, 1120, true}, {5, 1120, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        data->selectChapterI = c.chapter;
        gauge()->gameObject().SetActive(false);
        const int errors = w.log().Count(LogLevel::Debug, "Boss属性有误");
        Boss0_0* boss = SpawnLogger(30.f);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->CurChapterBossHpOfOne, c.bar);
        EXPECT_EQ(boss->maxHp, boss->BossFullHp()) << "the full health follows the chapter level";
        EXPECT_EQ(w.log().Count(LogLevel::Debug, "Boss属性有误"), errors + (c.drawn ? 0 : 1));
        EXPECT_EQ(gauge()->gameObject().activeSelf(), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(gauge()->maxHp, c.bar);
        }
        boss->gameObject().SetActive(false);
        data->curAttackBossNum = 0.f;
    }
}

// In the endless run a boss fills ten bars whatever the chapter row says, and falls bar by bar.
TEST_F(BossEntranceTest, AnEndlessBossShowsTenBars) {
    data->curGameMode = GameMode::无尽模式;
    Boss0_0* boss = SpawnLogger(30.f);
    ASSERT_NE(boss, nullptr);
    boss->IsHaveBigBoss = false;
    EXPECT_EQ(gauge()->maxHp, boss->maxHp / 10);
    EXPECT_EQ(gauge()->shownBars, 10);
    ASSERT_TRUE(RunUntilHittable(boss));
    Hit(boss, boss->maxHp / 10 * 3 + 1);
    EXPECT_EQ(gauge()->shownBars, 7);
    data->curGameMode = GameMode::普通模式;
}
