#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyCreat.h"
#include "game/level/ChapterMgr.h"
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
                       std::to_string(b->transform().position().y) + " hp " + std::to_string(b->curHp) +
                       (b->BeInvincible ? " invincible" : "") + (b->BeInCamera ? " out of view" : "");
    return out;
}

class ArenaPlayTest : public LevelFixture {};

// Only fingers on the HUD: the tank drives through the open room, fights the locked rooms (the last one ends in
// the logger boss and its robot tank), and clearing every room wins the level.
TEST_F(ArenaPlayTest, TouchesAloneClearBothRoomsAndWinTheLevel) {
    // A tank upgraded as far as a player who reached this chapter would have it.
    beforeLevel = [this] { data->_savePlayers[0].level = 8; };
    Enter(0, 5, "TestArena");
    StartPlay();
    auto* open = GameObject::Find("Room1")->GetComponent<EnemyCreat>();
    auto* locked = GameObject::Find("Room2")->GetComponent<EnemyCreat>();
    auto* last = GameObject::Find("Room3")->GetComponent<EnemyCreat>();
    ASSERT_TRUE(open && locked && last);
    ASSERT_EQ(open->enemyCreateType, EnemyCreatType::Freedom);
    ASSERT_EQ(locked->enemyCreateType, EnemyCreatType::Lock);
    ASSERT_EQ(last->enemyCreateType, EnemyCreatType::Lock);
    ASSERT_FALSE(locked->isEndAttackRoom);
    ASSERT_TRUE(last->isEndAttackRoom);

    Pilot pilot(w, HudPoint("NomalPanel/Joystick"), HudPoint("NomalPanel/AttackBtn"));
    pilot.Begin();
    bool openClearedFirst = false;
    for (int f = 0; f < 60 * 400 && !data->isGameWin && !tank()->isDead; ++f) {
        pilot.Step();
        if (open->isModeOver && !last->isModeStart) openClearedFirst = true;
    }
    ASSERT_TRUE(data->isGameWin) << "tank at z " << tank()->transform().position().z << ", hp " << tank()->curHp
                                 << " of " << tank()->maxHp << "; open room wave " << open->CurWaveI
                                 << ", last room wave " << last->CurWaveI << " entry " << last->CurBiontCreatI
                                 << ", live " << data->curAttakEnemyNum << ", bosses " << data->curAttackBossNum
                                 << LiveList();
    EXPECT_TRUE(openClearedFirst) << "the open room opened before the last room started";
    EXPECT_GT(tank()->pickedCoinValue, 0) << "the defeated monsters' coins were driven over and picked up";
    EXPECT_TRUE(open->isModeOver);
    EXPECT_TRUE(locked->isModeOver);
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
