#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/player/FollowC.h"
#include "game/player/FollowT.h"
#include "game/player/PlayerCombinationMgr.h"
#include "tests/game/enemies/SpawnerFixture.h"

#include <functional>

using namespace eng;

using Wave = EnemyCreat::Wave;

class SpawnerRoomTest : public SpawnerFixture {
protected:
    void SetChapter(ChapterTargetType type) {
        auto& rows = ChapterMgr::self->chaptersCtrl;
        if (static_cast<int>(rows.size()) <= data->selectChapterI) rows.resize(data->selectChapterI + 1);
        rows[data->selectChapterI].chapterType = type;
        // A survival clock that does not run out during the test.
        rows[data->selectChapterI].limitTime = 600.f;
        ChapterMgr::self->CurLimitTm = 600.f;
    }
};

// Once every wave is created and dead: an ordinary room opens, the last one wins the level, and an ordinary
// room of a survival chapter stays closed.
TEST_F(SpawnerRoomTest, AClearedRoomOpensOrWinsTheLevel) {
    struct Case {
        const char* name;
        bool last;
        ChapterTargetType chapter;
        bool opens;
        bool wins;
    };
    const Case cases[] = {
        {"room", false, ChapterTargetType::Reach_End, true, false},
        {"room of a survival chapter", false, ChapterTargetType::Limit_Time, false, false},
        {"last room", true, ChapterTargetType::Reach_End, true, true},
    };
    const Vector3 defaultS = CameraMgr::self->CurDoorSPos;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetChapter(c.chapter);
        data->isAttackMode = false;
        EnemyCreat* room = Room(EnemyCreatType::Lock, {Wave{{Entry(Grunt(), 0.f), Entry(Grunt(), 0.f)}, {}}}, c.last);
        EnterRoom(room);
        tank()->SetRotation(false);
        ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 2u; }, 10));
        EXPECT_NE(CameraMgr::self->CurDoorSPos.z, defaultS.z);
        w.RunFor(1.f);
        EXPECT_TRUE(data->isAttackMode);
        KillAll();
        w.RunFor(1.f);
        EXPECT_EQ(room->isSpawnOver, true);
        EXPECT_EQ(!data->isAttackMode, c.opens);
        EXPECT_EQ(!room->DoorTFs[0]->gameObject().activeSelf(), c.opens);
        EXPECT_EQ(data->isGameWin, c.wins);
        EXPECT_EQ(hud()->beGameWinAni, c.wins);
        if (c.opens) {
            EXPECT_EQ(CameraMgr::self->CurDoorSPos.z, defaultS.z);
            EXPECT_TRUE(tank()->isLookRight);
        }
        room->gameObject().SetActive(false);
    }
}

// The last room waits for the tank to leave its skill states and for the combination animation to end.
TEST_F(SpawnerRoomTest, TheLevelIsWonOnlyOutsideSkillStatesAndTheCombinationAnimation) {
    EnemyCreat* room = Room(EnemyCreatType::Freedom, {Wave{{Entry(Grunt(), 0.f)}, {}}}, true);
    EnterRoom(room);
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 10));
    KillAll();
    using S = Player::StateEnum;
    for (S s : {S::Skill, S::SkillPre, S::SkillEnd}) {
        tank()->curStateType = s;
        w.Step(3);
        EXPECT_FALSE(data->isGameWin) << static_cast<int>(s);
    }
    tank()->curStateType = S::Move;
    PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
    ASSERT_NE(comb, nullptr);
    comb->beCombinaAni = true;
    w.Step(3);
    EXPECT_FALSE(data->isGameWin);
    comb->beCombinaAni = false;
    ASSERT_TRUE(w.RunUntil([&] { return data->isGameWin; }, 5));
}

// Enemies that leave play without dying (taken back by the pool, hidden, destroyed, or a path actor that reads
// alive again once hidden) neither hold the next creation nor keep the room closed.
TEST_F(SpawnerRoomTest, ARoomOpensAlsoWhenItsEnemiesLeavePlayWithoutDying) {
    struct Case {
        const char* name;
        bool pathActor;
        std::function<void(SpawnerGrunt*)> remove;
    };
    const Case cases[] = {
        {"taken back by the pool", false, [](SpawnerGrunt* g) { Pool::SetRecycleOrDestroy(&g->gameObject()); }},
        {"hidden", false, [](SpawnerGrunt* g) { g->gameObject().SetActive(false); }},
        {"destroyed", false, [](SpawnerGrunt* g) { Object::Destroy(&g->gameObject()); }},
        {"path actor killed", true, [](SpawnerGrunt* g) { g->Kill(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->isAttackMode = false;
        PrefabRef g = Grunt(false, c.pathActor);
        EnemyCreat* room = Room(EnemyCreatType::Freedom, {Wave{{Entry(g, 0.f, true), Entry(g, 0.f, false, true)}, {}},
                                                          Wave{{Entry(g, 0.f)}, {}}});
        EnterRoom(room);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 30)) << "creation " << i;
            c.remove(Alive()[0]);
            w.Step();
        }
        ASSERT_TRUE(w.RunUntil([&] { return room->isModeOver; }, 120))
            << "live " << data->curAttakEnemyNum << " wave " << room->CurWaveI;
        EXPECT_FALSE(data->isAttackMode);
        EXPECT_LE(data->curAttakEnemyNum, 0.f);
        EXPECT_TRUE(data->curGroundEnemyBionts.empty());
    }
}

// A recycled enemy shown again by the pool counts once, and its death later is counted once.
TEST_F(SpawnerRoomTest, ARecycledEnemyShownAgainCountsOnce) {
    PrefabRef g = Grunt();
    EnemyCreat* room = Room(EnemyCreatType::Freedom, {Wave{{Entry(g, 0.f, true), Entry(g, 0.f, true)}, {}}});
    EnterRoom(room);
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 10));
    SpawnerGrunt* first = Alive()[0];
    Pool::SetRecycleOrDestroy(&first->gameObject());
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 10));
    EXPECT_EQ(Alive()[0], first) << "the pool hands out the same copy again";
    EXPECT_FLOAT_EQ(data->curAttakEnemyNum, 1.f);
    Alive()[0]->Kill();
    EXPECT_FLOAT_EQ(data->curAttakEnemyNum, 0.f);
    ASSERT_TRUE(w.RunUntil([&] { return room->isModeOver; }, 60));
    EXPECT_FLOAT_EQ(data->curAttakEnemyNum, 0.f);
}

// A boss wave: the banner stops the tank and the companion tank, the wave's own enemies come meanwhile, the boss
// stands at its place after 2.5 s and the doors open; the waves come round while it lives and stop once it is dead.
TEST_F(SpawnerRoomTest, ABossWaveRepeatsTheRoomsWavesUntilTheBossIsDead) {
    GameObject* spot = w.Create("BossSpot");
    spot->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 0.f, 12.f));
    EnemyCreat::BossClass boss{Grunt(true), &spot->transform()};
    PrefabRef g = Grunt();
    FollowT* companion = w.Create("FollowT")->AddComponent<FollowT>();
    EnemyCreat* room = Room(EnemyCreatType::Lock, {Wave{{Entry(g, 0.5f)}, {}}, Wave{{Entry(g, 0.5f)}, {boss}}}, true);
    EnterRoom(room);
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 10));
    KillAll();
    ASSERT_TRUE(w.RunUntil([&] { return room->isCreatingBoss; }, 120));
    EXPECT_TRUE(tank()->IsDisControl);
    EXPECT_TRUE(companion->isstandby) << "the companion tank waits for the boss's entrance";
    EXPECT_TRUE(room->DoorTFs[0]->gameObject().activeSelf());
    w.RunFor(2.3f);
    EXPECT_FALSE(room->isCreatBoss);
    EXPECT_FALSE(Alive().empty()) << "the boss wave's entries come during the banner";
    ASSERT_TRUE(w.RunUntil([&] { return room->isCreatBoss; }, 30));
    SpawnerGrunt* b = nullptr;
    for (SpawnerGrunt* a : Alive())
        if (a->boss) b = a;
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->transform().position().z, spot->transform().position().z, 0.01f);
    EXPECT_FALSE(room->DoorTFs[0]->gameObject().activeSelf());
    EXPECT_TRUE(data->beEndLessBoss);

    // Ordinary enemies killed while the boss lives: the waves come again.
    int created = 0;
    for (int i = 0; i < 4; ++i) {
        for (SpawnerGrunt* a : Alive())
            if (!a->boss) a->Kill(), ++created;
        w.RunFor(1.f);
    }
    EXPECT_GE(created, 4);
    EXPECT_FALSE(data->isGameWin);
    b->Kill();
    w.Step(2);
    EXPECT_FALSE(room->isCreatingBoss);
    KillAll();
    ASSERT_TRUE(w.RunUntil([&] { return data->isGameWin; }, 120));
    w.RunFor(2.f);
    EXPECT_TRUE(Alive().empty()) << "no wave after the boss";
}

// In the endless mode the last room ends the mission of its road section and is set up again for reuse.
TEST_F(SpawnerRoomTest, InTheEndlessModeTheLastRoomEndsTheMissionAndCanBeUsedAgain) {
    GameObject* mgr = w.Create("EndLessModeMgr");
    mgr->AddComponent<EndLessModeMgr>();
    data->curGameMode = GameMode::无尽模式;
    GameObject* road = w.Create("Road");
    GameObject* section = w.Create("Waves", &road->transform());
    EnemyCreat* room = Room(EnemyCreatType::Lock, {Wave{{Entry(Grunt(), 0.f)}, {}}}, true);
    room->transform().SetParent(&section->transform());
    EnterRoom(room);
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 10));
    KillAll();
    ASSERT_TRUE(w.RunUntil([&] { return data->isEndLessReward; }, 60));
    EXPECT_EQ(EndLessModeMgr::Instance()->missionOverObj.get(), road);
    EXPECT_FALSE(data->isGameWin);
    EXPECT_FALSE(room->isModeStart);
    EXPECT_FALSE(room->isSpawnOver);
    EXPECT_EQ(room->CurWaveI, 0);
    EXPECT_FALSE(data->isAttackMode);
}

// A descending balloon carrying its monster, passed by the plane in a free room, leaves play as one enemy: the
// count keeps the enemy still alive, and the room waits for it.
TEST_F(SpawnerRoomTest, APassedBalloonMonsterLeavesTheCountOnce) {
    GameObject* go = GameObject::Instantiate("Level/Rooms/Room");
    ASSERT_NE(go, nullptr);
    go->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 30.f, 0.f));
    auto* room = go->GetComponent<EnemyCreat>();
    ASSERT_EQ(room->enemyCreateType, EnemyCreatType::Freedom);
    room->EnemyWaves = {Wave{{Entry(PrefabRef("Enemys/Monster1_qiqiu"), 0.f), Entry(Grunt(), 0.f)}, {}}};
    EnterRoom(room);
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 300));
    EXPECT_FLOAT_EQ(data->curAttakEnemyNum, 2.f);
    GameObject* balloon = nullptr;
    for (const auto& b : data->curSkyEnemyBionts)
        if (b) balloon = &b->gameObject();
    ASSERT_NE(balloon, nullptr);

    FollowC* plane = FollowC::self;
    ASSERT_NE(plane, nullptr);
    plane->transform().SetPosition(Vector3(0.f, 6.f, balloon->transform().position().z + 5.f));
    w.Step(3);
    ASSERT_FALSE(balloon->activeSelf()) << "passed, the balloon leaves";
    EXPECT_FLOAT_EQ(data->curAttakEnemyNum, 1.f) << "the stand-in is still alive";
    w.RunFor(2.f);
    EXPECT_FLOAT_EQ(data->curAttakEnemyNum, 1.f);
    EXPECT_FALSE(room->isModeOver);
    EXPECT_TRUE(data->isAttackMode);

    KillAll();
    ASSERT_TRUE(w.RunUntil([&] { return room->isModeOver; }, 120));
    EXPECT_FLOAT_EQ(data->curAttakEnemyNum, 0.f);
}
