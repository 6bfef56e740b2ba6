#include "engine/animation/Animator.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Pool.h"
#include "game/enemies/Boss1.h"
#include "game/enemies/Boss1CallMonster.h"
#include "game/enemies/BossDaoDanFly.h"
#include "game/enemies/BossGroundAttack.h"
#include "game/enemies/BossSetSkyOrGroundAttack.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/level/WeatherMgr.h"
#include "game/player/FollowC.h"
#include "game/player/PlayerCombinationMgr.h"
#include "tests/game/enemies/BossFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace eng;

namespace {

int Played(const std::string& clip) {
    return AudioRecorder::Get()->Count(clip);
}

bool Shown(const Ref<Transform>& t) {
    return t && t->gameObject().activeSelf();
}

// The boar's fight in the first chapter row that has it, spawned as a room places its boss.
class BoarTest : public BossFixture {
protected:
    static constexpr int kBoarChapter = 9;

    void SetUp() override {
        BossFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        data->selectChapterI = kBoarChapter;
    }
    Boss1* SpawnBoar(float dz = 40.f) {
        GameObject* go = SpawnBoss("Enemys/Bosses/Boss1", dz);
        return go ? go->GetComponent<Boss1>() : nullptr;
    }
    // A boar that has arrived and is about to start its cycle.
    Boss1* ReadyBoar() {
        Boss1* boar = SpawnBoar();
        if (!boar) return nullptr;
        Ref<Boss1> b = boar;
        if (!w.RunUntil([b] { return b && b->IsStartAttack && !b->IsInvincible; }, 20 * 60)) return nullptr;
        return boar;
    }
    std::vector<ChapterMgr::Wave>& RowWaves(int row) { return ChapterMgr::self->chaptersCtrl[row].EnemyWaves; }
    // Live ground monsters other than the boss.
    int Monsters(const Biont* boss) const {
        int n = 0;
        for (const auto& r : data->curGroundEnemyBionts)
            n += r && r.get() != boss && r->gameObject().activeInHierarchy() && !r->isDead ? 1 : 0;
        return n;
    }
    void KillMonsters(const Biont* boss) {
        const auto live = data->curGroundEnemyBionts;
        for (const auto& r : live)
            if (Biont* b = r.get(); b && b != boss) Hit(b, 2147483647);
    }
};

// The roar comes at 40 % of its animation; the boar then walks in, stepping about every 0.8 s, invincible until
// it has arrived, and arrival hands everything back and shuts the arena 8 units ahead of it.
TEST_F(BoarTest, RoarsThenChargesInInvincibleAndArrivesToFight) {
    PlayerCombinationMgr* combo = PlayerCombinationMgr::Instance();
    ASSERT_NE(combo, nullptr);
    data->curPlayerI = 5;
    const int collected = combo->combinationCollectNum;
    Boss1* boar = SpawnBoar();
    ASSERT_NE(boar, nullptr) << w.log().Dump();
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f);
    EXPECT_EQ(boar->curStateEnum, Boss1::StateEnum::Roar);
    EXPECT_TRUE(boar->IsInvincible);
    EXPECT_TRUE(tank()->IsDisControl);
    EXPECT_TRUE(data->beBtnDisable);
    EXPECT_TRUE(data->BeBossComeCamera);
    EXPECT_TRUE(FollowC::self->isstandby);
    EXPECT_FLOAT_EQ(boar->myTFWidth, 7.f);
    ASSERT_GT(boar->CurChapterBossHpOfOne, 0);
    EXPECT_EQ(gauge()->bossEnum, ChapterBossEnum::Boss_Pig);
    EXPECT_EQ(gauge()->maxHp, boar->CurChapterBossHpOfOne);

    // The roar: effect and sound once, at 40 %.
    Ref<Boss1> b = boar;
    ASSERT_TRUE(w.RunUntil([b] { return Shown(b->RoarEffectTF); }, 300));
    const AnimatorStateInfo roar = boar->ThisAnimator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(roar.name, "Roar");
    EXPECT_GE(roar.normalizedTime, 0.4f);
    EXPECT_LT(roar.normalizedTime, 0.42f);
    EXPECT_EQ(Played("E_Boss1_Roar"), 1);

    const int full = boar->curHp;
    Hit(boar, 100);
    ASSERT_TRUE(w.RunUntil([b] { return b->curStateEnum == Boss1::StateEnum::Move; }, 300));
    EXPECT_EQ(Played("E_Boss1_Roar"), 1) << "once per roar";
    const float z0 = boar->transform().position().z;
    const int steps0 = Played("E_Boss1_Walk");
    w.RunFor(2.3f);
    Hit(boar, 100);
    EXPECT_EQ(boar->curHp, full) << "invincible through the roar and the charge";
    EXPECT_EQ(combo->combinationCollectNum, collected) << "and the refused hits feed nothing";
    EXPECT_LT(boar->transform().position().z, z0 - 5.f);
    EXPECT_EQ(Played("E_Boss1_Walk") - steps0, 3) << "a step about every 0.8 s";

    ASSERT_TRUE(w.RunUntil([b] { return !b->IsInvincible; }, 20 * 60));
    EXPECT_EQ(boar->curStateEnum, Boss1::StateEnum::Idle);
    EXPECT_TRUE(boar->IsStartAttack);
    EXPECT_FALSE(tank()->IsDisControl);
    EXPECT_FALSE(data->beBtnDisable);
    EXPECT_FALSE(data->BeBossComeCamera);
    EXPECT_FALSE(FollowC::self->isstandby);
    const float bossZ = boar->transform().position().z;
    EXPECT_NEAR(CameraMgr::self->CurDoorEPos.z, bossZ + 8.f, 0.01f);
    EXPECT_NEAR(CameraMgr::self->CurDoorSPos.z, bossZ + 8.f - CameraMgr::self->TheCameraZArea, 0.01f);
    Hit(boar, 100);
    EXPECT_EQ(boar->curHp, full - 100);
    EXPECT_EQ(combo->combinationCollectNum, collected + combo->killBossCollectN);
    EXPECT_EQ(gauge()->curhp, full - 100);
}

// One skill, the call, two normal attacks, and again; every pause counts from the end of the attack before it.
TEST_F(BoarTest, TheCycleIsSkillsThenTheCallThenNormalAttacksWithPausesFromEachEnd) {
    Boss1* boar = ReadyBoar();
    ASSERT_NE(boar, nullptr) << w.log().Dump();
    boar->SkillAttackNums = 1;
    boar->NormalAttackNums = 2;
    boar->SkillAttackInterval = 9.f;
    boar->SkillAndCallMonsterInterval = 1.f;
    boar->CallMonsterAndNormalAttackInterval = 1.5f;
    boar->NormalAttackInterval = 0.5f;
    boar->LoopAttackIntervalTm = 2.f;
    // Its monsters are not the point here.
    RowWaves(kBoarChapter).clear();
    struct Mark {
        Boss1::StateEnum state;
        float at;
    };
    std::vector<Mark> marks;
    Boss1::StateEnum last = boar->curStateEnum;
    const float t0 = Time::time();
    w.RunUntil(
        [&] {
            if (boar->curStateEnum != last) marks.push_back({boar->curStateEnum, Time::time() - t0});
            last = boar->curStateEnum;
            return Time::time() - t0 > 20.f;
        },
        30 * 60);
    using S = Boss1::StateEnum;
    std::vector<S> attacks;
    for (const Mark& m : marks)
        if (m.state != S::Idle) attacks.push_back(m.state);
    ASSERT_GE(attacks.size(), 5u);
    EXPECT_EQ(std::vector<S>(attacks.begin(), attacks.begin() + 5),
              (std::vector<S>{S::Skill, S::CallMonster, S::NormalAttack, S::NormalAttack, S::Skill}));
    // The pause before each attack, from the Idle entry that ended the one before.
    std::vector<float> pauses;
    for (size_t i = 1; i < marks.size(); ++i)
        if (marks[i].state != S::Idle && marks[i - 1].state == S::Idle) pauses.push_back(marks[i].at - marks[i - 1].at);
    ASSERT_GE(pauses.size(), 4u);
    const float tol = 0.05f;
    EXPECT_NEAR(pauses[0], 1.f, tol) << "skill to call";
    EXPECT_NEAR(pauses[1], 1.5f, tol) << "call to the first normal attack";
    EXPECT_NEAR(pauses[2], 0.5f, tol) << "between normal attacks";
    EXPECT_NEAR(pauses[3], 2.f, tol) << "the cycle's pause";
}

// Each attack shows its object; the call roars at 40 % of its own animation too, and an object still shown from
// the last time starts over.
TEST_F(BoarTest, AttacksShowTheirObjectsAndTheCallRoarsAgain) {
    Boss1* boar = ReadyBoar();
    ASSERT_NE(boar, nullptr);
    boar->attackIntervalTm = 0.f;
    RowWaves(kBoarChapter).clear();
    Ref<Boss1> b = boar;
    ASSERT_TRUE(w.RunUntil([b] { return b->curStateEnum == Boss1::StateEnum::Skill; }, 120));
    w.Step(2);
    EXPECT_TRUE(Shown(boar->SkillTF));
    boar->RoarEffectTF->gameObject().SetActive(false);
    const int roars = Played("E_Boss1_Roar");
    ASSERT_TRUE(w.RunUntil([b] { return b->curStateEnum == Boss1::StateEnum::CallMonster; }, 20 * 60));
    ASSERT_TRUE(w.RunUntil([b] { return Shown(b->RoarEffectTF); }, 300));
    EXPECT_EQ(boar->ThisAnimator->GetCurrentAnimatorStateInfo(0).name, "CallMonster");
    EXPECT_GE(boar->ThisAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
    EXPECT_EQ(Played("E_Boss1_Roar"), roars + 1);
    ASSERT_TRUE(w.RunUntil([b] { return b->curStateEnum == Boss1::StateEnum::NormalAttack; }, 20 * 60));
    w.Step(2);
    EXPECT_TRUE(Shown(boar->NormalAttackTF));
    EXPECT_EQ(boar->NormalAttackTF->GetComponent<BossGroundAttack>() ? 1 : 0, 1);
}

// The shipped skill fires at the sky while the companion plane lives and drops a missile on the tank once it is
// dead; shown again, it starts over.
TEST_F(BoarTest, TheSkillAimsAtThePlaneWhileItLivesAndAtTheTankAfter) {
    Boss1* boar = ReadyBoar();
    ASSERT_NE(boar, nullptr);
    boar->IsStartAttack = false;
    auto* choice = boar->SkillTF->GetComponent<BossSetSkyOrGroundAttack>();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->SkyOrGroundAttack.size(), 2u);
    GameObject& sky = choice->SkyOrGroundAttack[0]->gameObject();
    GameObject& ground = choice->SkyOrGroundAttack[1]->gameObject();
    ASSERT_NE(sky.GetComponent<BossGroundAttack>(), nullptr);
    ASSERT_NE(ground.GetComponent<BossDaoDanFly>(), nullptr);

    boar->SkillTF->gameObject().SetActive(true);
    EXPECT_TRUE(sky.activeSelf());
    EXPECT_FALSE(ground.activeSelf());
    w.RunFor(1.5f);
    EXPECT_EQ(sky.GetComponent<BossGroundAttack>()->curAttackI,
              static_cast<int>(sky.GetComponent<BossGroundAttack>()->GroundAttacks.size()));

    FollowC::self->isDead = true;
    boar->SkillTF->gameObject().SetActive(false);
    boar->SkillTF->gameObject().SetActive(true);
    EXPECT_FALSE(sky.activeSelf());
    EXPECT_TRUE(ground.activeSelf());
    auto* missile = ground.GetComponent<BossDaoDanFly>();
    Ref<BossDaoDanFly> m = missile;
    ASSERT_TRUE(w.RunUntil([m] { return m->isCreatSign; }, 180)) << "the missile leaves the view";
    EXPECT_EQ(missile->dropPos, tank()->transform().position());
    ASSERT_TRUE(w.RunUntil([&] { return !ground.activeSelf(); }, 240)) << "and drops its bomb";
    FollowC::self->isDead = false;
}

// The call spawns the chapter row's waves ahead of the tank, one entry at a time; the next wave waits until the
// room's enemies are gone, and past the last wave the call object hides itself.
TEST_F(BoarTest, TheCallBringsTheRowsWavesOneAfterAnotherAndEndsItself) {
    Boss1* boar = ReadyBoar();
    ASSERT_NE(boar, nullptr);
    boar->IsStartAttack = false;
    EnemyClass grunt;
    grunt.Obj = PrefabRef("Enemys/Monster1");
    grunt.NextTime = 0.5f;
    grunt.CreatPositionOfView = 0.5f;
    RowWaves(kBoarChapter) = {ChapterMgr::Wave{{grunt, grunt}}, ChapterMgr::Wave{{grunt}}};
    GameObject& call = boar->CallMonsterTF->gameObject();
    call.SetActive(true);
    w.Step();
    EXPECT_EQ(Monsters(boar), 1) << "the first entry at once";
    const float z = TankZ() + CameraMgr::self->TheCameraZArea * 0.5f;
    bool placed = false;
    for (const auto& r : data->curGroundEnemyBionts)
        if (r && r.get() != boar) placed = placed || std::abs(r->transform().position().z - z) < 1.5f;
    EXPECT_TRUE(placed) << "ahead of the tank by half a view";
    w.RunFor(0.3f);
    EXPECT_EQ(Monsters(boar), 1);
    w.RunFor(0.4f);
    EXPECT_EQ(Monsters(boar), 2);
    w.RunFor(2.f);
    EXPECT_EQ(Monsters(boar), 2) << "the next wave waits for this one to be cleared";
    KillMonsters(boar);
    ASSERT_TRUE(w.RunUntil([&] { return Monsters(boar) == 1; }, 300));
    EXPECT_TRUE(call.activeSelf());
    KillMonsters(boar);
    ASSERT_TRUE(w.RunUntil([&] { return !call.activeSelf(); }, 300)) << "past the last wave it hides itself";
    EXPECT_FALSE(boar->isDead);
}

// An entry that waits for its own death holds the next one until it dies; a wave with a key enemy ends with that
// enemy's death, whoever else is still alive.
TEST_F(BoarTest, TheCallWaitsForADeadCreatEntryAndEndsAWaveWithItsKeyEnemy) {
    Boss1* boar = ReadyBoar();
    ASSERT_NE(boar, nullptr);
    boar->IsStartAttack = false;
    Boss1CallMonster* call = boar->CallMonsterTF->GetComponent<Boss1CallMonster>();
    EnemyClass waiter;
    waiter.Obj = PrefabRef("Enemys/Monster1");
    waiter.isDeadCreat = true;
    waiter.CreatPositionOfView = 0.5f;
    EnemyClass key = waiter;
    key.isDeadCreat = false;
    key.isSpecialEnemy = true;
    key.NextTime = 0.2f;
    EnemyClass plain = waiter;
    plain.isDeadCreat = false;
    plain.NextTime = 0.2f;
    // The last entry of a wave stops the clock while it lives unless it leaves no wait behind.
    EnemyClass tail = plain;
    tail.NextTime = 0.f;
    RowWaves(kBoarChapter) = {ChapterMgr::Wave{{waiter, plain}}, ChapterMgr::Wave{{key, tail}},
                              ChapterMgr::Wave{{plain}}};
    call->gameObject().SetActive(true);
    w.Step();
    ASSERT_EQ(Monsters(boar), 1);
    Biont* first = call->deadCreatBiont.get();
    ASSERT_NE(first, nullptr);
    w.RunFor(2.f);
    EXPECT_EQ(Monsters(boar), 1) << "the next entry waits for this one's death";
    Hit(first, 2147483647);
    ASSERT_TRUE(w.RunUntil([&] { return call->CurBiontCreatI == 2; }, 60));
    KillMonsters(boar);
    ASSERT_TRUE(w.RunUntil([&] { return call->CurWaveI == 1 && call->CurBiontCreatI == 2; }, 300));
    Biont* keyEnemy = call->specialBiont.get();
    ASSERT_NE(keyEnemy, nullptr);
    w.Step(5);
    EXPECT_EQ(call->CurWaveI, 1) << "the key enemy lives";
    Hit(keyEnemy, 2147483647);
    ASSERT_TRUE(w.RunUntil([&] { return call->CurWaveI == 2; }, 60)) << "its death ends the wave";
    EXPECT_GE(Monsters(boar), 1) << "though the other one of its wave still lives";
}

TEST_F(BoarTest, TheEndlessCallUsesRowTwoAndARowWithoutWavesEndsAtOnce) {
    Boss1* boar = ReadyBoar();
    ASSERT_NE(boar, nullptr);
    boar->IsStartAttack = false;
    Boss1CallMonster* call = boar->CallMonsterTF->GetComponent<Boss1CallMonster>();
    ASSERT_NE(call, nullptr);
    RowWaves(kBoarChapter).clear();
    call->gameObject().SetActive(true);
    w.Step(2);
    EXPECT_FALSE(call->gameObject().activeSelf());

    data->curGameMode = GameMode::无尽模式;
    call->gameObject().SetActive(true);
    EXPECT_EQ(call->EnemyWaves.size(), RowWaves(2).size());
    ASSERT_FALSE(RowWaves(2).empty()) << "the shipped table gives the endless call its waves";
    EXPECT_EQ(call->EnemyWaves[0].Enemys.size(), RowWaves(2)[0].Enemys.size());
    data->curGameMode = GameMode::普通模式;
}

// A boar taken out of play mid-attack leaves none of its attack objects shown.
TEST_F(BoarTest, ADeactivatedBoarLeavesNoAttackObjectShown) {
    Boss1* boar = ReadyBoar();
    ASSERT_NE(boar, nullptr);
    boar->IsStartAttack = false;
    RowWaves(kBoarChapter).clear();
    for (const Ref<Transform>* t : {&boar->SkillTF, &boar->CallMonsterTF, &boar->NormalAttackTF})
        (*t)->gameObject().SetActive(true);
    boar->gameObject().SetActive(false);
    EXPECT_FALSE(Shown(boar->SkillTF));
    EXPECT_FALSE(Shown(boar->CallMonsterTF));
    EXPECT_FALSE(Shown(boar->NormalAttackTF));
}

// A pooled boar that comes back waits its content's time again before its first attack, however far its last
// fight had counted down.
TEST_F(BoarTest, APooledBoarComingBackWaitsItsFirstPauseAgain) {
    Boss1* boar = SpawnBoar();
    ASSERT_NE(boar, nullptr);
    const float first = boar->attackIntervalTm;
    ASSERT_GT(first, 0.f);
    RowWaves(kBoarChapter).clear();
    Ref<Boss1> b = boar;
    ASSERT_TRUE(w.RunUntil([b] { return b->curStateEnum == Boss1::StateEnum::Skill; }, 30 * 60));
    // Leaves in the middle of a pause.
    w.RunFor(1.f);
    boar->attackIntervalTm = 0.25f;
    boar->gameObject().SetActive(false);
    data->curAttackBossNum = 0.f;
    Boss1* again = SpawnBoar();
    ASSERT_EQ(again, boar) << "the pool hands the same copy back";
    EXPECT_FLOAT_EQ(again->attackIntervalTm, first);
    EXPECT_EQ(again->curStateEnum, Boss1::StateEnum::Roar);
    EXPECT_TRUE(again->IsInvincible);
    EXPECT_EQ(again->curHp, again->maxHp);
}

// Spent health plays the death animation with its attacks off; its end starts the death chain with its shakes,
// after which the room's count falls, every enemy left dies and the boar leaves.
TEST_F(BoarTest, DeathAnimationThenTheChainEndsTheFightAndClearsTheRoom) {
    Boss1* boar = ReadyBoar();
    ASSERT_NE(boar, nullptr);
    boar->IsStartAttack = false;
    EnemyClass grunt;
    grunt.Obj = PrefabRef("Enemys/Monster1");
    RowWaves(kBoarChapter) = {ChapterMgr::Wave{{grunt}}};
    boar->CallMonsterTF->gameObject().SetActive(true);
    boar->SkillTF->gameObject().SetActive(true);
    w.Step(2);
    ASSERT_EQ(Monsters(boar), 1);
    if (WeatherMgr::self) WeatherMgr::self->isFog = true;
    const int shakes = CameraMgr::self->shakeCount;
    const int defeated = data->endLessAttackEnemy;

    Hit(boar, boar->curHp);
    EXPECT_TRUE(boar->isDead);
    EXPECT_EQ(boar->curStateEnum, Boss1::StateEnum::Dead);
    EXPECT_FALSE(Shown(boar->SkillTF));
    EXPECT_FALSE(Shown(boar->CallMonsterTF));
    EXPECT_FALSE(Shown(boar->NormalAttackTF));
    if (WeatherMgr::self) {
        EXPECT_FALSE(WeatherMgr::self->isFog) << "the fog goes back";
    }
    Hit(boar, 100);
    w.Step();
    EXPECT_EQ(boar->curStateEnum, Boss1::StateEnum::Dead) << "once";
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 1.f) << "the count holds until the chain has run";
    EXPECT_EQ(Played("E_Boss1_Dead"), 0) << "the death sound comes with the chain";

    Ref<Boss1> b = boar;
    ASSERT_TRUE(w.RunUntil([b] { return !b->gameObject().activeSelf(); }, 10 * 60));
    EXPECT_EQ(Played("E_Boss1_Dead"), 1);
    EXPECT_EQ(Played("E_Boss1_Boom"), static_cast<int>(boar->_Dead.size()));
    EXPECT_EQ(CameraMgr::self->shakeCount - shakes, static_cast<int>(boar->_Dead.size()));
    EXPECT_FLOAT_EQ(data->curAttackBossNum, 0.f);
    EXPECT_EQ(Monsters(boar), 0) << "every enemy left dies with it";
    EXPECT_EQ(data->endLessAttackEnemy, defeated + 2) << "the boar and the monster it left";
    EXPECT_TRUE(std::none_of(data->curGroundEnemyBionts.begin(), data->curGroundEnemyBionts.end(),
                             [boar](const Ref<Biont>& r) { return r.get() == boar; }));
}

} // namespace
