// One frame of the test arena at its busiest: the tank firing in a locked room, 60 live enemies of mixed kinds
// (flag captains and escorts, snowballs, rolling balls) and 200 bullets in flight, physics, HUD-less.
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

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

void RegisterGameTypes();

namespace {

constexpr float kStep = 1.f / 60.f;

struct Arena {
    Arena() {
        eng::Log::SetMinLevel(eng::LogLevel::Error);
        eng::EngineConfig config;
        config.openStore = false;
        config.assetsDir = TANKGAME_ASSETS_DIR;
        config.dataDir = std::filesystem::temp_directory_path() / "tankgame-arenabench";
        engine = std::make_unique<eng::Engine>(config);
        RegisterGameTypes();
        // The managers first: with them up, the level does not boot the whole game.
        keep = eng::GameObject::Create("Managers");
        eng::Object::DontDestroyOnLoad(keep);
        keep->AddComponent<ToolUpdate>();
        data = keep->AddComponent<Data>();
        data->PlayerPropertys.assign(Data::MaxPlayer, Data::PlayerProperty{});
        for (auto& p : data->PlayerPropertys) {
            p.BaseHp = 400;
            p.BaseDamage = 30;
            p.MinDamagePercent = 0.9f;
            p.MaxDamagePercent = 1.2f;
            p.MaxAngry = 100;
            p.AngleAddWithCombo = 5;
        }
        data->_savePlayers[0].level = 3;
        data->_savePlayers[0].Hp = 100000;
        for (auto* pool : {&data->objectPool, &data->uiPool}) {
            eng::GameObject* go = eng::GameObject::Create("Pool", &keep->transform());
            go->SetActive(false);
            *pool = go->AddComponent<Pool>();
            go->SetActive(true);
        }
        eng::SceneManager::LoadScene("TestArena");
        for (int i = 0; i < 3; ++i)
            engine->Step(kStep);
        eng::GameObject* tankGo = eng::GameObject::Instantiate(std::string("Players/Tank0"));
        tankGo->transform().SetPosition(eng::Vector3(0.f, 0.5f, 10.f));
        for (int i = 0; i < 3; ++i)
            engine->Step(kStep);
        tank = Player::self;
        // Past the drive-in: in the arena, holding the attack.
        tank->isShowTank = false;
        tank->IsDisControl = false;
        tank->curShieldBuffTime = 1e9f;
        tank->MyTFBody->SetLocalPosition(eng::Vector3::zero());
        tank->SetState(Player::StateEnum::Move);
        data->isAttackMode = true;
        keep->AddComponent<ChapterMgr>()->CurEnemyCreatType = EnemyCreatType::Lock;
        const char* kinds[] = {"Enemys/MonsterFlag", "Enemys/MonsterFlagEscort", "Enemys/MonsterFlagEscort",
                               "Enemys/SnowBall", "Enemys/MonsterSnowBall"};
        for (int i = 0; i < 60; ++i) {
            const eng::Vector3 at(0.f, 0.f, 16.f + 0.5f * static_cast<float>(i));
            if (eng::GameObject* go = data->objectPool->SetSpawn(eng::PrefabRef(std::string(kinds[i % 5])), at))
                if (Enemy* e = go->GetComponent<Enemy>()) {
                    e->curHp = e->maxHp = 1 << 30;
                    enemies.emplace_back(e);
                }
        }
        heroShot = eng::PrefabRef("Bullets/PlayerBullet0");
        enemyShot = eng::PrefabRef("Bullets/EnemyBullet0");
        zone = eng::PrefabRef("Bullets/PlayerBoom0");
        for (int i = 0; i < 3; ++i)
            engine->Step(kStep);
    }

    int InFlight() const {
        int n = 0;
        for (const auto& b : bullets)
            if (b && b->activeInHierarchy()) ++n;
        return n;
    }

    // Tops the bullets in flight back up to 200.
    void TopUp() {
        std::erase_if(bullets, [](const eng::Ref<eng::GameObject>& b) { return !b || !b->activeInHierarchy(); });
        int k = 0;
        while (bullets.size() < 200) {
            const float z = 11.f + static_cast<float>(k % 20) * 0.3f;
            const eng::Vector3 at(0.f, 1.f + static_cast<float>(k % 4), z);
            const eng::PrefabRef& which = k % 4 == 3 ? enemyShot : (k % 8 == 1 ? zone : heroShot);
            if (eng::GameObject* b = data->objectPool->SetSpawn(which, at)) bullets.emplace_back(b);
            ++k;
        }
    }

    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* keep = nullptr;
    Data* data = nullptr;
    Player* tank = nullptr;
    eng::PrefabRef heroShot, enemyShot, zone;
    std::vector<eng::Ref<eng::GameObject>> bullets;
    std::vector<eng::Ref<Enemy>> enemies;

    int LiveEnemies() const {
        int n = 0;
        for (const auto& e : enemies)
            if (e && e->gameObject().activeInHierarchy() && !e->isDead) ++n;
        return n;
    }
};

void BM_ArenaFrame(benchmark::State& state) {
    Arena level;
    level.tank->SetControlAttack(true);
    for (auto _ : state) {
        state.PauseTiming();
        level.TopUp();
        level.tank->SetControlAttack(true);
        state.ResumeTiming();
        level.engine->Step(kStep);
    }
    state.counters["bullets"] = level.InFlight();
    state.counters["tankFiring"] = level.tank->NormalAttackTF->gameObject().activeInHierarchy() ? 1 : 0;
    state.counters["enemies"] = level.LiveEnemies();
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
