#pragma once
#include "game/enemies/Enemy.h"
#include "game/enemies/LandEnemy.h"
#include "game/enemies/SkyEnemy.h"
#include "tests/game/player/LevelFixture.h"

#include <string>

// The test level in play with the tank and no other actor, and helpers to put the shipped enemy templates
// (ground "Enemys/LandEnemy0", sky "Enemys/SkyEnemy0") into it from the world pool.
class EnemyFixture : public LevelFixture {
protected:
    void SetUp() override;

    // A pooled copy of `tpl` at z (world x of the tank, ground height), shown.
    eng::GameObject* SpawnAt(const std::string& tpl, float z, float y = 0.f);
    LandEnemy* SpawnLand(float dz);
    SkyEnemy* SpawnSky(float dz);
    // A room fight in a locked (or free) arena, or none.
    void SetFight(bool on, bool lock);
    // Damage figures of the UI pool now shown.
    int ShownNumbers(const char* prefix = "") const;
    // Active copies of a template in the world pool.
    int ActiveCopies(const std::string& tpl) const;
    float TankZ() const;
};
