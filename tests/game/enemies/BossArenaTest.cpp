#include "app/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
#include "game/enemies/Boss0_0.h"
#include "game/enemies/Boss0_1.h"
#include "game/enemies/BossHp.h"
#include "game/enemies/EnemyCreat.h"
#include "tests/game/player/LevelFixture.h"

#include <algorithm>

using namespace eng;

class BossArenaTest : public LevelFixture {};

// The scripted player, only touching the HUD, fights the arena's boss room: the logger arrives behind the banner,
// its gauge shows, it falls and calls its robot tank without the room ever counting no boss, and the robot's fall
// clears the room and wins the level.
TEST_F(BossArenaTest, TheScriptedPlayerFightsTheBossRoomToTheWin) {
    beforeLevel = [this] { data->_savePlayers[0].level = 8; };
    Enter(0, 4, "TestArena");
    StartPlay();
    auto* room = GameObject::Find("Room3")->GetComponent<EnemyCreat>();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->isEndAttackRoom);
    ASSERT_FALSE(room->EnemyWaves.front().BossEnemys.empty());

    ScriptedPlayer player;
    bool loggerSeen = false, robotSeen = false, gaugeSeen = false, gapInBossCount = false;
    int maxBars = 0;
    for (int f = 0; f < 60 * 400 && !player.over(); ++f) {
        player.Tick();
        w.Step();
        const bool logger = GameObject::Find("Boss0_0(Clone)0") != nullptr;
        const bool robot = GameObject::Find("BigBoss(Clone)0") != nullptr;
        loggerSeen = loggerSeen || logger;
        robotSeen = robotSeen || robot;
        if (const BossHp* g = hud()->bossHp.get(); g && g->gameObject().activeInHierarchy()) {
            gaugeSeen = true;
            maxBars = std::max(maxBars, g->shownBars);
        }
        if (loggerSeen && !robotSeen && !logger && data->curAttackBossNum <= 0.f) gapInBossCount = true;
    }
    player.Release();
    ASSERT_EQ(player.outcome(), ScriptedPlayer::Outcome::Won)
        << "tank hp " << tank()->curHp << " at z " << tank()->transform().position().z << ", room wave "
        << room->CurWaveI << ", bosses " << data->curAttackBossNum;
    EXPECT_TRUE(loggerSeen);
    EXPECT_TRUE(robotSeen);
    EXPECT_TRUE(gaugeSeen);
    EXPECT_GE(maxBars, 3) << "the chapter's bar size splits each boss into several bars";
    EXPECT_FALSE(gapInBossCount) << "between the logger and its robot the room still counts a boss";
    EXPECT_TRUE(room->isModeOver);
    EXPECT_LE(data->curAttackBossNum, 0.f);
    EXPECT_TRUE(data->isGameWin);
}
