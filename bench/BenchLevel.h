#pragma once
// A level scene entered for a frame benchmark: the engine, the game's managers with a world and a UI pool, and
// the first tank past its drive-in, holding the attack in the level's fight. Shared by the level benchmarks.
#include "engine/content/AssetRef.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/ToolUpdate.h"
#include "game/player/Player.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

void RegisterGameTypes();

struct BenchLevel {
    static constexpr float kStep = 1.f / 60.f;

    BenchLevel(const std::string& scene, const std::string& dataDirName) {
        eng::Log::SetMinLevel(eng::LogLevel::Error);
        eng::EngineConfig config;
        config.openStore = false;
        config.assetsDir = TANKGAME_ASSETS_DIR;
        config.dataDir = std::filesystem::temp_directory_path() / dataDirName;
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
        eng::SceneManager::LoadScene(scene);
        Steps(3);
        eng::GameObject* tankGo = eng::GameObject::Instantiate(std::string("Players/Tank0"));
        tankGo->transform().SetPosition(eng::Vector3(0.f, 0.5f, 10.f));
        Steps(3);
        tank = Player::self;
        // Past the drive-in: in the fight, holding the attack.
        tank->isShowTank = false;
        tank->IsDisControl = false;
        tank->curShieldBuffTime = 1e9f;
        tank->MyTFBody->SetLocalPosition(eng::Vector3::zero());
        tank->SetState(Player::StateEnum::Move);
        data->isAttackMode = true;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine->Step(kStep);
    }

    int InFlight() const {
        int n = 0;
        for (const auto& b : bullets)
            if (b && b->activeInHierarchy()) ++n;
        return n;
    }

    // Tops the bullets in flight back up to 200: mostly the tank's shots, explosion zones and the enemies' shots
    // in turn.
    void TopUp() {
        std::erase_if(bullets, [](const eng::Ref<eng::GameObject>& b) { return !b || !b->activeInHierarchy(); });
        int k = 0;
        while (bullets.size() < 200) {
            const float z = 11.f + static_cast<float>(k % 20) * 0.3f;
            const eng::Vector3 at(0.f, 1.f + static_cast<float>(k % 4), z);
            const eng::PrefabRef& which =
                k % 4 == 3 ? enemyShots[(k / 4) % enemyShots.size()] : (k % 8 == 1 ? zone : heroShot);
            if (eng::GameObject* b = data->objectPool->SetSpawn(which, at)) bullets.emplace_back(b);
            ++k;
        }
    }

    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* keep = nullptr;
    Data* data = nullptr;
    Player* tank = nullptr;
    eng::PrefabRef heroShot, zone;
    std::vector<eng::PrefabRef> enemyShots;
    std::vector<eng::Ref<eng::GameObject>> bullets;
};
