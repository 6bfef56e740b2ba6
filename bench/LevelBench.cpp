// One frame of the test level at its busiest: the tank firing inside the arena, 30 live targets and 200 bullets
// in flight (the hero's homing shots, enemy shots and explosion zones), physics, bullets, HUD-less.
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/ToolUpdate.h"
#include "game/enemies/Enemy.h"
#include "game/level/CameraMgr.h"
#include "game/player/Player.h"

#include "bench/BenchLevel.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 1.f / 60.f;

struct Level : BenchLevel {
    Level() : BenchLevel("TestLevel", "tankgame-levelbench") {
        // Exactly the 30 targets below: the level's own stand aside.
        for (const char* n : {"Target0", "Target1", "Target2"})
            if (eng::GameObject* t = eng::GameObject::Find(n)) t->SetActive(false);
        // The targets counter reports this list's size, so entries left by the level's own targets
        // would inflate it.
        data->curGroundEnemyBionts.clear();
        for (int i = 0; i < 30; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Target");
            go->SetLayer(eng::LayerMask::NameToLayer("Enemy"));
            // Three heights, 0, 3 and 6, repeat while z runs from 16 to 30.5 in half-unit steps.
            // Target 7, for example, stands at height 3 and z 19.5.
            go->transform().SetPosition(eng::Vector3(0.f, static_cast<float>(i % 3) * 3.f, 16.f + 0.5f * i));
            go->AddComponent<eng::BoxCollider>()->size = eng::Vector3(1.f, 2.f, 1.f);
            auto* e = go->AddComponent<Enemy>();
            // About a billion hit points keep the targets standing under fire, so the load stays
            // the same from frame to frame.
            e->curHp = e->maxHp = 1 << 30;
            e->MyTFHeigh = 2.f;
            e->myTFWidth = 0.5f;
            e->shoottarpos = &go->transform();
        }
        // BenchLevel leaves these prefabs unset, and TopUp spawns from them. The enemyShots list
        // must hold at least one entry, because TopUp takes an index modulo its size.
        heroShot = eng::PrefabRef("Bullets/PlayerBullet0");
        enemyShots = {eng::PrefabRef("Bullets/EnemyBullet0")};
        zone = eng::PrefabRef("Bullets/PlayerBoom0");
        // Three untimed frames let the new targets get through their first updates before
        // measuring starts.
        for (int i = 0; i < 3; ++i)
            engine->Step(kStep);
    }
};

void BM_LevelFrame(benchmark::State& state) {
    Level level;
    level.tank->SetControlAttack(true);
    for (auto _ : state) {
        // Replacing spent bullets and renewing the attack happen with the timer stopped, so the
        // figure covers one engine step that begins with the bullets topped up.
        state.PauseTiming();
        level.TopUp();
        level.tank->SetControlAttack(true);
        state.ResumeTiming();
        level.engine->Step(kStep);
    }
    // Read after the last step with no top-up following, so it can fall below 200 by the bullets
    // spent in that frame.
    state.counters["bullets"] = level.InFlight();
    // Shows 1 if the attack object was active at the end, a check that the measured frames had the
    // tank firing.
    state.counters["tankFiring"] = level.tank->NormalAttackTF->gameObject().activeInHierarchy() ? 1 : 0;
    state.counters["targets"] = static_cast<double>(level.data->curGroundEnemyBionts.size());
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
