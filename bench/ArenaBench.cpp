// One frame of the test arena at its busiest: the tank firing in a locked room, 60 live enemies of mixed kinds
// (the Monster1 family with its jumpers, parachutists and balloon carriers, the ground monsters, the sky gunners,
// flag captains and escorts, snowballs and rolling balls) and 200 bullets in flight, the tank's and the enemies'
// own, physics, HUD-less.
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
#include "game/level/ChapterMgr.h"
#include "game/player/Player.h"

#include "bench/BenchLevel.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 1.f / 60.f;

struct Arena : BenchLevel {
    Arena() : BenchLevel("TestArena", "tankgame-arenabench") {
        keep->AddComponent<ChapterMgr>()->CurEnemyCreatType = EnemyCreatType::Lock;
        TopUpEnemies();
        heroShot = eng::PrefabRef("Bullets/PlayerBullet0");
        enemyShots = {eng::PrefabRef("Bullets/EnemyBullet0"), eng::PrefabRef("Bullets/Monster7Bullet"),
                      eng::PrefabRef("Bullets/Monster8Bullet"), eng::PrefabRef("Bullets/Monster9Bullet")};
        zone = eng::PrefabRef("Bullets/PlayerBoom0");
        for (int i = 0; i < 3; ++i)
            engine->Step(kStep);
    }

    // Brings the live enemies back up to 60, cycling through the kinds; bombers, snowballs and rolling balls that
    // spent themselves on the tank are replaced.
    void TopUpEnemies() {
        static const char* const kinds[] = {
            "Enemys/Monster1",       "Enemys/Monster1_jump",    "Enemys/Monster1_jiangluosan",
            "Enemys/Monster1_qiqiu", "Enemys/Monster1_qiqiuUp", "Enemys/Monster2",
            "Enemys/Monster3",       "Enemys/Monster4",         "Enemys/Monster5",
            "Enemys/Monster6",       "Enemys/Monster7",         "Enemys/Monster8",
            "Enemys/Monster9",       "Enemys/MonsterFlag",      "Enemys/MonsterFlagEscort",
            "Enemys/SnowBall",       "Enemys/MonsterSnowBall"};
        constexpr int kKinds = static_cast<int>(std::size(kinds));
        std::erase_if(enemies, [](const eng::Ref<Enemy>& e) { return !Alive(e.get()); });
        while (enemies.size() < 60) {
            const int i = spawned++;
            const eng::Vector3 at(0.f, 0.f, 16.f + 0.5f * static_cast<float>(i % 60));
            eng::GameObject* go = data->objectPool->SetSpawn(eng::PrefabRef(std::string(kinds[i % kKinds])), at);
            Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
            if (!e) continue;
            e->curHp = e->maxHp = 1 << 30;
            enemies.emplace_back(e);
        }
    }

    static bool Alive(const Enemy* e) { return e && e->gameObject().activeInHierarchy() && !e->isDead; }

    int spawned = 0;
    std::vector<eng::Ref<Enemy>> enemies;

    int LiveKinds() const {
        std::set<std::string> names;
        for (const auto& e : enemies)
            if (Alive(e.get())) {
                const std::string& n = e->gameObject().name();
                names.insert(n.substr(0, n.find('(')));
            }
        return static_cast<int>(names.size());
    }

    int LiveEnemies() const {
        int n = 0;
        for (const auto& e : enemies)
            if (Alive(e.get())) ++n;
        return n;
    }
};

void BM_ArenaFrame(benchmark::State& state) {
    Arena level;
    level.tank->SetControlAttack(true);
    for (auto _ : state) {
        state.PauseTiming();
        level.TopUp();
        level.TopUpEnemies();
        level.tank->SetControlAttack(true);
        state.ResumeTiming();
        level.engine->Step(kStep);
    }
    state.counters["bullets"] = level.InFlight();
    state.counters["tankFiring"] = level.tank->NormalAttackTF->gameObject().activeInHierarchy() ? 1 : 0;
    state.counters["enemies"] = level.LiveEnemies();
    state.counters["kinds"] = level.LiveKinds();
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
