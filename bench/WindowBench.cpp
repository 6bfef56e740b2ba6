// Drawing one busy frame through the window's software renderer under the offscreen driver: the test arena with
// the tank firing, 60 live enemies, 200 bullets in flight and the HUD on top, each drawn with its picture. Only the
// drawing is timed; the game steps between the frames untimed.
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/window/Window.h"
#include "game/enemies/Enemy.h"
#include "game/ui/GamePanel.h"

#include "bench/BenchLevel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct BusyFrame : BenchLevel {
    BusyFrame() : BenchLevel("TestArena", "tankgame-windowbench") {
        if (eng::GameObject* hud = eng::GameObject::Instantiate(std::string("GamePanel"))) hud->SetActive(true);
        Steps(3);
        TopUp();
    }

    // Brings the enemies back to 60 and the bullets in flight back to 200, with the tank kept in the camera's view
    // where they come at it.
    void TopUp() {
        tank->transform().SetPosition(eng::Vector3(0.f, 0.5f, 10.f));
        static const char* const kinds[] = {"Enemys/Monster1", "Enemys/Monster2", "Enemys/Monster3",
                                            "Enemys/Monster6", "Enemys/Monster7", "Enemys/SkyEnemy0"};
        std::erase_if(enemies, [](const eng::Ref<Enemy>& e) { return !e || !e->gameObject().activeInHierarchy(); });
        for (int i = spawned; enemies.size() < 60 && i < spawned + 600; ++i) {
            const eng::Vector3 at(0.f, 0.f, 12.f + 0.25f * static_cast<float>(i % 60));
            eng::GameObject* go =
                data->objectPool->SetSpawn(eng::PrefabRef(std::string(kinds[i % std::size(kinds)])), at);
            if (Enemy* e = go ? go->GetComponent<Enemy>() : nullptr) {
                e->curHp = e->maxHp = 1 << 30;
                enemies.emplace_back(e);
            }
        }
        spawned += 60;
        std::erase_if(bullets, [](const eng::Ref<eng::GameObject>& b) { return !b || !b->activeInHierarchy(); });
        for (int k = 0; bullets.size() < 200 && k < 2000; ++k) {
            const eng::Vector3 at(0.f, 1.f + static_cast<float>(k % 4), 11.f + static_cast<float>(k % 20) * 0.3f);
            if (eng::GameObject* b = data->objectPool->SetSpawn(shot, at)) bullets.emplace_back(b);
        }
    }

    eng::PrefabRef shot{"Bullets/PlayerBullet0"};
    int spawned = 0;
    std::vector<eng::Ref<Enemy>> enemies;
};

void BM_WindowBusyFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    BusyFrame level;
    eng::Window window;
    std::string error;
    if (!window.Open({}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    window.Draw();
    const size_t rendered = window.textsRendered();
    for (auto _ : state) {
        state.PauseTiming();
        level.TopUp();
        level.tank->SetControlAttack(true);
        level.engine->Step(BenchLevel::kStep);
        state.ResumeTiming();
        window.Draw();
    }
    state.counters["enemies"] = static_cast<double>(level.enemies.size());
    state.counters["bullets"] = static_cast<double>(level.bullets.size());
    state.counters["hud"] = GamePanel::self ? 1 : 0;
    // Texts rendered anew per frame once the first frame has drawn them all: only those whose words changed.
    state.counters["textRenders"] =
        benchmark::Counter(static_cast<double>(window.textsRendered() - rendered), benchmark::Counter::kAvgIterations);
    // Names written where a picture was missing; the frame is drawn with its textures when none are.
    state.counters["fallbacks"] = static_cast<double>(window.fallbackLabels().size());
    // The last frame, to look at: WINDOWBENCH_SHOT=file.png.
    if (const char* shot = std::getenv("WINDOWBENCH_SHOT")) {
        std::string err;
        if (!window.SaveScreenshot(shot, err)) state.SkipWithError(err.c_str());
    }
}
BENCHMARK(BM_WindowBusyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
