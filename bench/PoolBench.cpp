// Spawning a pre-spawned copy from the object pool and giving it back, the pair every bullet, effect and coin
// of a level goes through.
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Pool.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

void RegisterGameTypes();

namespace {

eng::PrefabRef Template(nlohmann::json doc) {
    auto p = std::make_shared<eng::Prefab>();
    p->path = "Bench/" + doc["name"].get<std::string>();
    p->file = "(bench)";
    p->doc = std::move(doc);
    return eng::PrefabRef(p);
}

// A root and one child, nothing else.
eng::PrefabRef Plain() {
    return Template({{"name", "Plain"}, {"children", nlohmann::json::array({{{"name", "body"}}})}});
}

// What a bullet carries: a trigger box on a kinematic body and a drawn child.
eng::PrefabRef BulletLike() {
    return Template(nlohmann::json::parse(R"({
      "name": "Bullet", "components": [
        {"type": "BoxCollider", "size": [0.2, 0.2, 0.6], "isTrigger": true},
        {"type": "Rigidbody", "useGravity": false, "isKinematic": true}],
      "children": [{"name": "body", "components": [{"type": "MeshRenderer"}]}]})"));
}

struct World {
    World() {
        eng::Log::SetMinLevel(eng::LogLevel::Warning);
        eng::EngineConfig config;
        config.openStore = false;
        config.assetsDir = std::filesystem::temp_directory_path();
        engine = std::make_unique<eng::Engine>(config);
        RegisterGameTypes();
    }
    std::unique_ptr<eng::Engine> engine;
};

void SpawnAndRecycle(benchmark::State& state, eng::PrefabRef (*make)()) {
    World w;
    eng::PrefabRef tmpl = make();
    eng::GameObject* go = eng::GameObject::Create("ObjectPool");
    go->SetActive(false);
    Pool* pool = go->AddComponent<Pool>();
    Pool::Target t;
    t.Obj = tmpl;
    t.preSpawnNum = 16;
    pool->targets.push_back(t);
    go->SetActive(true);
    while (pool->isPreSpawn)
        w.engine->Step(1.f / 60.f);
    // Each copy wakes once at its first spawn; measure the steady state after that.
    for (int i = 0; i < 16; ++i)
        pool->SetSpawn(tmpl, eng::Vector3::zero());
    pool->SetHideAll();
    const eng::Quaternion rot = eng::Quaternion::identity();
    float z = 0.f;
    for (auto _ : state) {
        eng::GameObject* copy = pool->SetSpawn(tmpl, eng::Vector3(0.f, 1.f, z), rot, nullptr, true);
        Pool::SetRecycleOrDestroy(copy);
        z += 0.01f;
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
    if (pool->targets[0].spawnObjs.size() != 16) state.SkipWithError("the pool grew");
}

void BM_PoolSpawnRecyclePlain(benchmark::State& state) {
    SpawnAndRecycle(state, &Plain);
}
void BM_PoolSpawnRecycleBullet(benchmark::State& state) {
    SpawnAndRecycle(state, &BulletLike);
}

} // namespace

BENCHMARK(BM_PoolSpawnRecyclePlain);
BENCHMARK(BM_PoolSpawnRecycleBullet);

BENCHMARK_MAIN();
