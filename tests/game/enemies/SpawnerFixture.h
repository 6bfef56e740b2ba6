#pragma once
#include "engine/content/AssetRef.h"
#include "game/core/Biont.h"
#include "game/enemies/EnemyCreat.h"
#include "tests/game/player/LevelFixture.h"

#include <string>
#include <vector>

// A stand-in enemy that keeps the live list and counter as ground enemies do: it joins and counts itself when
// shown and leaves both when killed.
class SpawnerGrunt : public Biont {
public:
    bool boss = false;
    // Like path actors: reads alive again once hidden.
    bool clearsDeadOnDisable = false;

    void OnEnable() override;
    void OnDisable() override;
    void Kill();

    // Every stand-in shown since the test began, in the order they were first shown.
    static std::vector<eng::Ref<SpawnerGrunt>> shown;
};

// The test level in play with its own targets gone, a companion plane, and rooms built in code from waves of
// stand-in enemies.
class SpawnerFixture : public LevelFixture {
protected:
    void SetUp() override;

    // A template of one stand-in enemy; every call gives a template of its own.
    eng::PrefabRef Grunt(bool boss = false, bool clearsDeadOnDisable = false);
    static EnemyClass Entry(const eng::PrefabRef& obj, float nextTime, bool deadCreat = false, bool special = false);
    // A room at the tank with two hidden doors 10 units behind and ahead of it, not yet entered.
    EnemyCreat* Room(EnemyCreatType type, std::vector<EnemyCreat::Wave> waves, bool last = false, float firstTm = 0.f);
    // The tank enters the room's trigger; runs until its fight has started.
    void EnterRoom(EnemyCreat* room);
    // The live stand-ins, in creation order.
    std::vector<SpawnerGrunt*> Alive() const;
    void KillAll();

    int grunts_ = 0;
};
