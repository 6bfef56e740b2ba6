#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/modes/FlyEnemyWave.h"
#include "game/modes/FlyEnemyWaveCreat.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowC.h"
#include "tests/game/player/LevelFixture.h"

// The fly test level entered with plane 0 and play started; the section waits behind its trigger.
class FlyLevelTest : public LevelFixture {
protected:
    void SetUp() override;
    // Puts the tank into the section's trigger and runs until the plane is handed to the player.
    void StartSection();
    // StartSection with the shipped waves put away, for cases that make their own enemies.
    void StartQuietSection();
    // The plane's gun put away, so only the test decides who is hit.
    static void HoldFire();
    FlyEnemyWaveCreat* Wave(size_t i) const { return seq->enemyCreatWaves[i].get(); }

    FlyShootModel* fly = nullptr;
    FlyEnemyWave* seq = nullptr;
};

// The section running without its shipped waves and with the plane's gun put away: the test alone places the
// enemies and decides who is hit.
class FlyQuietTest : public FlyLevelTest {
protected:
    void SetUp() override;
};
