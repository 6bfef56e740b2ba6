#pragma once
#include "engine/math/Vector3.h"
#include "game/enemies/BossFly.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowC.h"
#include "tests/game/player/LevelFixture.h"

#include <functional>
#include <string>

// A fly-section controller in the scene whose play area is the level camera's view about the tank, and a
// companion tank for the flying boss to put on standby.
FlyShootModel* MakeFlySection(TestWorld& w);
// The flying boss's sky copy at `at` on the shipped sky path, started as the fly section's wave starts it.
BossFly* SpawnSkyBoss(const eng::Vector3& at);

// The test level in play with the shipped flying boss ("Enemys/Bosses/BossFly") spawned from the world pool as
// the arena spawner (ground copy) or the fly section's wave (sky copy) would, and a fly section whose play area
// is the level camera's view around the tank.
class BossFlyFixture : public LevelFixture {
protected:
    void SetUp() override;

    // The ground copy, dz ahead of the tank, started as the arena spawner starts it.
    BossFly* SpawnGround(float dz = 30.f);
    // The sky copy at `at` on the shipped sky path, started as the fly section's wave starts it.
    BossFly* SpawnSky(const eng::Vector3& at);
    // The sky copy in its fight (flown in, on its path).
    BossFly* SkyInFight();
    // Steps until the boss is in `state`; false after `seconds`.
    bool RunUntilState(BossFly* boss, BossFlyState state, float seconds = 20.f);
    bool RunUntil(const std::function<bool()>& done, float seconds = 20.f);
    // A ground copy that has rolled in and stands to be fought.
    BossFly* GroundInFight();
    // The companion plane's state and whether its fly control (touch steering and gun) is on.
    static FollowC::StateEnum PlaneState();
    static bool PlaneFlyControl();
    // One-shot plays of a clip since the start.
    static int Played(const std::string& clip);

    FlyShootModel* fly = nullptr;
};
