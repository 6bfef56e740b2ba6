#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterMgr.h"
#include "tests/game/enemies/SpawnerFixture.h"

using namespace eng;

using Wave = EnemyCreat::Wave;

class SpawnerWaveTest : public SpawnerFixture {};

// Entering closes the room at once; the fight starts after the start delay with wave 1 on the counter.
TEST_F(SpawnerWaveTest, EnteringClosesTheRoomAndTheFirstEnemyComesAfterTheStartDelay) {
    EnemyCreat* room = Room(EnemyCreatType::Freedom, {Wave{{Entry(Grunt(), 1.f)}, {}}}, false, 2.f);
    room->transform().SetPosition(tank()->transform().position() + Vector3(0.f, 1.f, 0.f));
    ASSERT_TRUE(w.RunUntil([&] { return data->isAttackMode; }, 30));
    EXPECT_TRUE(room->DoorTFs[0]->gameObject().activeSelf());
    EXPECT_TRUE(room->DoorTFs[1]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(CameraMgr::self->CurDoorSPos.z, room->DoorTFs[0]->position().z - 5.f);
    EXPECT_FLOAT_EQ(CameraMgr::self->CurDoorEPos.z, room->DoorTFs[1]->position().z + 5.f);
    EXPECT_EQ(ChapterMgr::self->CurEnemyCreatType, EnemyCreatType::Freedom);

    w.RunFor(1.9f);
    EXPECT_FALSE(room->isModeStart);
    EXPECT_TRUE(Alive().empty());
    ASSERT_TRUE(w.RunUntil([&] { return !Alive().empty(); }, 20));
    EXPECT_EQ(ChapterMgr::self->CurResucedEnemyWaveNum, 1);
    // Ahead of the tank by a view width, one unit up.
    const Vector3 p = Alive()[0]->transform().position();
    const Vector3 t = tank()->transform().position();
    EXPECT_NEAR(p.z, t.z + CameraMgr::self->TheCameraZArea, 0.2f);
    EXPECT_NEAR(p.y, t.y + 1.f, 0.01f);
}

// Three entries a second apart; the second wave waits for every enemy and then for the last one's wait.
TEST_F(SpawnerWaveTest, EntriesComeAtTheirIntervalsAndTheNextWaveWaitsForTheDead) {
    PrefabRef a = Grunt(), b = Grunt();
    EnemyCreat* room = Room(EnemyCreatType::Freedom,
                            {Wave{{Entry(a, 1.f), Entry(a, 1.f), Entry(a, 1.f)}, {}}, Wave{{Entry(b, 1.f)}, {}}});
    EnterRoom(room);
    w.Step();
    EXPECT_EQ(Alive().size(), 1u);
    w.RunFor(0.95f);
    EXPECT_EQ(Alive().size(), 1u);
    w.RunFor(0.1f);
    EXPECT_EQ(Alive().size(), 2u);
    w.RunFor(1.f);
    ASSERT_EQ(Alive().size(), 3u);
    // The third one lives: its wait stands still and no second wave comes.
    w.RunFor(3.f);
    EXPECT_EQ(Alive().size(), 3u);
    EXPECT_EQ(room->CurWaveI, 0);
    Alive()[0]->Kill();
    Alive()[0]->Kill();
    w.RunFor(2.f);
    EXPECT_EQ(room->CurWaveI, 0) << "the wave's last enemy is still alive";
    Alive()[0]->Kill();
    w.RunFor(0.9f);
    EXPECT_EQ(room->CurWaveI, 0) << "the last entry's wait runs from its death";
    ASSERT_TRUE(w.RunUntil([&] { return room->CurWaveI == 1; }, 30));
    EXPECT_EQ(ChapterMgr::self->CurResucedEnemyWaveNum, 2);
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 5));
}

// A waited-for entry holds the next one until the frame after its death; a key enemy ends its wave while
// others of the wave still live.
TEST_F(SpawnerWaveTest, WaitedForAndKeyEnemiesDecideWhenTheNextOneComes) {
    PrefabRef a = Grunt(), key = Grunt();
    EnemyCreat* room = Room(EnemyCreatType::Freedom,
                            {Wave{{Entry(a, 0.f, true), Entry(a, 0.f)}, {}},
                             Wave{{Entry(a, 0.f), Entry(key, 0.5f, false, true)}, {}}, Wave{{Entry(a, 0.f)}, {}}});
    EnterRoom(room);
    w.Step();
    ASSERT_EQ(Alive().size(), 1u);
    w.RunFor(2.f);
    EXPECT_EQ(Alive().size(), 1u);
    Alive()[0]->Kill();
    w.Step();
    EXPECT_EQ(Alive().size(), 1u) << "created in the frame after the death";
    Alive()[0]->Kill();
    ASSERT_TRUE(w.RunUntil([&] { return room->CurWaveI == 1 && Alive().size() == 2u; }, 30));
    SpawnerGrunt* keyGrunt = Alive()[1];
    keyGrunt->Kill();
    ASSERT_TRUE(w.RunUntil([&] { return room->CurWaveI == 2; }, 60));
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 2u; }, 5)) << "the third wave came with one still alive";
}

// Twenty live enemies hold the room until one dies.
TEST_F(SpawnerWaveTest, TwentyLiveEnemiesHoldTheNextCreation) {
    PrefabRef a = Grunt();
    std::vector<EnemyClass> entries(25, Entry(a, 0.f));
    EnemyCreat* room = Room(EnemyCreatType::Freedom, {Wave{entries, {}}});
    EnterRoom(room);
    w.RunFor(1.f);
    EXPECT_EQ(Alive().size(), 20u);
    w.RunFor(1.f);
    EXPECT_EQ(Alive().size(), 20u);
    Alive()[0]->Kill();
    w.Step(2);
    EXPECT_EQ(Alive().size(), 20u);
    EXPECT_EQ(room->CurBiontCreatI, 21);
}

// Lock rooms create just beyond the chosen edge of the view, in the tank's lane, one unit above it.
TEST_F(SpawnerWaveTest, LockRoomsCreateBeyondTheChosenEdgeOfTheView) {
    struct Case {
        bool left;
        float ofView;
    };
    for (const Case c : {Case{true, 0.5f}, Case{false, 0.5f}, Case{false, 1.f}}) {
        SCOPED_TRACE(testing::Message() << "left " << c.left << " of view " << c.ofView);
        EnemyClass e = Entry(Grunt(), 0.f);
        e.IsLeft = c.left;
        e.CreatPositionOfView = c.ofView;
        data->isAttackMode = false;
        EnemyCreat* room = Room(EnemyCreatType::Lock, {Wave{{e}, {}}});
        EnterRoom(room);
        const size_t before = Alive().size();
        ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == before + 1; }, 5));
        const auto corners = CameraMgr::self->getCornersPos();
        const float area = CameraMgr::self->TheCameraZArea;
        const Vector3 t = tank()->transform().position();
        const Vector3 p = Alive().back()->transform().position();
        EXPECT_NEAR(p.z, c.left ? corners[0].z - area * c.ofView : corners[1].z + area * c.ofView, 0.3f);
        EXPECT_NEAR(p.x, t.x, 0.01f);
        EXPECT_NEAR(p.y, t.y + 1.f, 0.05f);
        EXPECT_EQ(ChapterMgr::self->CurEnemyCreatType, EnemyCreatType::Lock);
        KillAll();
        room->gameObject().SetActive(false);
    }
}

// A wave that cannot create its entry (no template) is logged and skipped, and the room still ends.
TEST_F(SpawnerWaveTest, AnEntryWithoutATemplateIsLoggedAndTheRoomStillOpens) {
    EnemyClass missing = Entry(PrefabRef(std::string("Enemys/NoSuchMonster")), 0.f, true);
    EnemyCreat* room = Room(EnemyCreatType::Freedom, {Wave{{missing, Entry(Grunt(), 0.f)}, {}}});
    EnterRoom(room);
    ASSERT_TRUE(w.RunUntil([&] { return Alive().size() == 1u; }, 30));
    EXPECT_TRUE(w.log().Contains("Enemys/NoSuchMonster")) << w.log().Dump();
    KillAll();
    ASSERT_TRUE(w.RunUntil([&] { return room->isModeOver; }, 60));
}
