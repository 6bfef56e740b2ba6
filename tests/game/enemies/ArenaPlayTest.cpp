#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GamePrefs.h"
#include "game/enemies/EnemyCreat.h"
#include "game/level/ChapterMgr.h"
#include "game/level/TeachMgr.h"
#include "tests/game/player/LevelFixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Plays a level as a person would, with two fingers on the HUD: the attack button held all along, the stick held
// to the right to advance, and in a locked room towards the nearest enemy until it is in range. It reads the scene
// to decide, and calls nothing of the game.
class Pilot {
public:
    // `rightOnly`: the stick stays held to the right, whatever comes.
    Pilot(TestWorld& w, Vector2 stick, Vector2 attack, bool rightOnly = false)
        : w_(w), stick_(stick), attack_(attack), rightOnly_(rightOnly) {}

    void Begin() {
        Input::Feed().TouchDown(kAttack, attack_);
        w_.Step();
    }

    void Step() {
        Steer(Decide());
        w_.Step();
    }

    void End() {
        Steer(0);
        Input::Feed().TouchUp(kAttack, attack_);
        w_.Step();
    }

private:
    static constexpr int kStick = 0;
    static constexpr int kAttack = 1;
    // Close enough to hold the ground and shoot.
    static constexpr float kRange = 7.f;

    // -1 left, 0 stick released, +1 right.
    int Decide() const {
        Data* d = Data::self;
        Player* tank = Player::self;
        if (!d || !tank) return 0;
        if (rightOnly_) return 1;
        const bool locked =
            d->isAttackMode && ChapterMgr::self && ChapterMgr::self->CurEnemyCreatType == EnemyCreatType::Lock;
        if (!locked) return 1;
        const float z = tank->transform().position().z;
        float best = std::numeric_limits<float>::max(), dz = 0.f;
        for (auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
            for (const auto& r : *list) {
                const Biont* b = r.get();
                if (!b || b->isDead || !b->gameObject().activeInHierarchy()) continue;
                const float gap = b->transform().position().z - z;
                if (std::fabs(gap) < best) best = std::fabs(gap), dz = gap;
            }
        if (best == std::numeric_limits<float>::max()) return 0;
        const int toward = dz >= 0.f ? 1 : -1;
        // Facing away from it: a nudge of the stick turns the tank round.
        if (best > kRange || (toward > 0) != tank->isLookRight) return toward;
        return 0;
    }

    void Steer(int dir) {
        if (dir == held_) return;
        if (held_ != 0 && dir == 0) {
            Input::Feed().TouchUp(kStick, stick_ + Vector2(60.f * static_cast<float>(held_), 0.f));
        } else if (held_ == 0) {
            Input::Feed().TouchDown(kStick, stick_);
            w_.Step();
            Input::Feed().TouchMove(kStick, stick_ + Vector2(60.f * static_cast<float>(dir), 0.f));
        } else {
            Input::Feed().TouchMove(kStick, stick_ + Vector2(60.f * static_cast<float>(dir), 0.f));
        }
        held_ = dir;
    }

    TestWorld& w_;
    Vector2 stick_, attack_;
    bool rightOnly_ = false;
    int held_ = 0;
};

} // namespace

// The live enemies, for a failure's message.
std::string LiveList() {
    std::string out;
    for (auto* list : {&Data::self->curGroundEnemyBionts, &Data::self->curSkyEnemyBionts})
        for (const auto& b : *list)
            if (b)
                out += " " + b->gameObject().name() + "@" + std::to_string(b->transform().position().z) + "/" +
                       std::to_string(b->transform().position().y) + (b->BeInvincible ? " invincible" : "") +
                       (b->BeInCamera ? " out of view" : "");
    return out;
}

class ArenaPlayTest : public LevelFixture {};

// Only fingers on the HUD: the tank drives through the open room, fights the locked last room, and clearing both
// rooms' mixed waves wins the level.
TEST_F(ArenaPlayTest, TouchesAloneClearBothRoomsAndWinTheLevel) {
    Enter(0, 5, "TestArena");
    StartPlay();
    auto* open = GameObject::Find("Room1")->GetComponent<EnemyCreat>();
    auto* last = GameObject::Find("Room2")->GetComponent<EnemyCreat>();
    ASSERT_TRUE(open && last);
    ASSERT_EQ(open->enemyCreateType, EnemyCreatType::Freedom);
    ASSERT_EQ(last->enemyCreateType, EnemyCreatType::Lock);
    ASSERT_TRUE(last->isEndAttackRoom);

    Pilot pilot(w, HudPoint("NomalPanel/Joystick"), HudPoint("NomalPanel/AttackBtn"));
    pilot.Begin();
    bool openClearedFirst = false;
    for (int f = 0; f < 60 * 240 && !data->isGameWin && !tank()->isDead; ++f) {
        pilot.Step();
        if (open->isModeOver && !last->isModeStart) openClearedFirst = true;
    }
    ASSERT_TRUE(data->isGameWin) << "tank at z " << tank()->transform().position().z << ", hp " << tank()->curHp
                                 << "; open room wave " << open->CurWaveI << ", last room wave " << last->CurWaveI
                                 << " entry " << last->CurBiontCreatI << ", live " << data->curAttakEnemyNum
                                 << LiveList();
    EXPECT_TRUE(openClearedFirst) << "the open room opened before the last room started";
    EXPECT_GT(tank()->pickedCoinValue, 0) << "the defeated monsters' coins were driven over and picked up";
    EXPECT_TRUE(open->isModeOver);
    EXPECT_TRUE(last->isSpawnOver);
    EXPECT_EQ(open->CurWaveI, static_cast<int>(open->EnemyWaves.size()));
    EXPECT_EQ(last->CurWaveI, static_cast<int>(last->EnemyWaves.size()));
    EXPECT_LE(data->curAttakEnemyNum, 0.f);
    EXPECT_TRUE(hud()->beGameWinAni) << "the HUD shows the win";
    EXPECT_FALSE(tank()->isDead);
    EXPECT_LT(tank()->curHp, tank()->maxHp) << "the enemies fought back";
    pilot.End();
}

// Started on its own (tankgame --scene TestArena), the arena boots the game first and then enters itself; its
// companion plane opens the level with its line, and play starts.
TEST(ArenaAloneTest, StartedOnItsOwnTheArenaBootsTheGameAndEntersItself) {
    TestWorld w;
    ASSERT_TRUE(w.LoadScene("TestArena"));
    ASSERT_TRUE(w.RunUntil([] { return Player::self && GamePanel::bePanelActive(); }, 3000)) << w.log().Dump();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestArena");
    ASSERT_TRUE(w.RunUntil([] { return ChapterMgr::self->GameStart; }, 900));
    EXPECT_FALSE(Player::self->IsDisControl);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "TestArena"), 0) << w.log().Dump();
}

struct ChapterCase {
    int index;
    const char* scene;
};

// A player who has been through the tutorials: the first chapter shows its attack button from the start.
class ChapterPlayTest : public LevelFixture, public ::testing::WithParamInterface<ChapterCase> {
protected:
    // Every step saved as finished, for the boot to read.
    void SetUp() override {
        saved_ = TeachMgr::saveTeachItemTimes;
        for (int i = 1; i <= TeachMgr::kTeachCount; ++i)
            GamePrefs::SetInt("teachTimes" + std::to_string(i), -2);
    }
    void TearDown() override { TeachMgr::saveTeachItemTimes = saved_; }

private:
    std::vector<int> saved_;
};

// The first chapters are won by driving right and holding attack: every room opens in turn, and the chapter's own
// goal decides what the scene must hold (enough enemies to defeat, waves to survive, a finish line to reach).
TEST_P(ChapterPlayTest, DrivingRightAndHoldingAttackWinsTheChapter) {
    const ChapterCase c = GetParam();
    Enter(0, c.index, c.scene);
    StartPlay();
    EXPECT_EQ(w.log().Count(LogLevel::Error, c.scene), 0) << w.log().Dump();
    const ChapterMgr::ChapterContrl* row = ChapterMgr::self->CurChapter();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->chapterName, c.scene);
    std::vector<EnemyCreat*> rooms;
    for (const char* n : {"Room1", "Room2", "Room3"})
        if (GameObject* go = GameObject::Find(n)) rooms.push_back(go->GetComponent<EnemyCreat>());
    ASSERT_GE(rooms.size(), 2u);
    int enemies = 0;
    for (EnemyCreat* r : rooms)
        for (const auto& wave : r->EnemyWaves)
            enemies += static_cast<int>(wave.Enemys.size());
    switch (row->chapterType) {
    case ChapterTargetType::Reach_End:
        ASSERT_NE(GameObject::Find("FinishLine"), nullptr);
        for (EnemyCreat* r : rooms)
            EXPECT_FALSE(r->isEndAttackRoom) << "the finish line wins, not a room";
        break;
    case ChapterTargetType::Resuce_Animal:
        EXPECT_GE(enemies, row->resuceAnimalNum) << "enough enemies to defeat";
        EXPECT_TRUE(rooms.back()->isEndAttackRoom);
        break;
    case ChapterTargetType::Resuce_Animal_Mode:
        for (EnemyCreat* r : rooms)
            EXPECT_EQ(static_cast<int>(r->EnemyWaves.size()), row->resuceAnimalModeNums) << "waves of each room";
        EXPECT_TRUE(rooms.back()->isEndAttackRoom);
        break;
    default:
        FAIL() << "no play planned for goal " << static_cast<int>(row->chapterType);
    }

    Pilot pilot(w, HudPoint("NomalPanel/Joystick"), HudPoint("NomalPanel/AttackBtn"), true);
    pilot.Begin();
    for (int f = 0; f < 60 * 300 && !data->isGameWin && !tank()->isDead; ++f)
        pilot.Step();
    std::string rooms_state;
    for (EnemyCreat* r : rooms)
        rooms_state += " [wave " + std::to_string(r->CurWaveI) + " entry " + std::to_string(r->CurBiontCreatI) +
                       (r->isModeOver ? " over]" : "]");
    for (auto* list : {&data->curGroundEnemyBionts, &data->curSkyEnemyBionts})
        for (const auto& b : *list)
            if (b)
                rooms_state += " " + b->gameObject().name() + "@" + std::to_string(b->transform().position().z) + "/" +
                               std::to_string(b->transform().position().y) + (b->BeInvincible ? " invincible" : "");
    ASSERT_TRUE(data->isGameWin) << "tank at z " << tank()->transform().position().z << ", hp " << tank()->curHp
                                 << ", live " << data->curAttakEnemyNum << ";" << rooms_state;
    for (EnemyCreat* r : rooms)
        EXPECT_EQ(r->CurWaveI, static_cast<int>(r->EnemyWaves.size())) << r->gameObject().name() << " cleared";
    if (row->chapterType == ChapterTargetType::Resuce_Animal) {
        EXPECT_GE(ChapterMgr::self->CurResucedEnemyNum, row->resuceAnimalNum);
    }
    EXPECT_TRUE(hud()->beGameWinAni);
    EXPECT_FALSE(tank()->isDead);
    pilot.End();
}

INSTANTIATE_TEST_SUITE_P(FirstChapters, ChapterPlayTest, ::testing::Values(ChapterCase{0, "Chapter1"}),
                         [](const auto& info) { return std::string(info.param.scene); });
