// The scripted player's whole first chapter, headless: the game booted to its title screen, the chapter entered
// as the chapter map's start does, then driven right with attack held until the level is won. Reports the game
// seconds played per wall second of the play.
#include "app/ScriptedPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/scene/SceneManager.h"
#include "game/level/ChapterBoot.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelMainMenu.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

void RegisterGameTypes();

namespace {

constexpr float kStep = 1.f / 60.f;
// 60 frames a second for 600 seconds gives 36000 frames, ten game minutes. It bounds the wait for
// the game panel and, separately, the play.
constexpr int kMaxFrames = 60 * 600;

void BM_ScriptedPlayerWinsChapter1(benchmark::State& state) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    double gameSeconds = 0, wallSeconds = 0;
    bool allWon = true;
    for (auto _ : state) {
        const auto dir = std::filesystem::temp_directory_path() / "tankgame-chapterbench";
        // Each iteration starts from an empty data directory, so progress saved by the one before
        // cannot change the run.
        std::filesystem::remove_all(dir);
        eng::EngineConfig config;
        config.assetsDir = TANKGAME_ASSETS_DIR;
        config.dataDir = dir;
        auto engine = std::make_unique<eng::Engine>(config);
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::RegisterSimulatedDevice();
        RegisterGameTypes();
        eng::SceneManager::LoadScene("Boot");
        engine->Step(kStep);
        eng::GameObject::Create("ChapterBoot")->AddComponent<ChapterBoot>()->chapterI = 0;
        // Stepping up to the game panel happens before the clock starts, so boot and level entry
        // stay out of the figures.
        for (int f = 0; f < kMaxFrames && !GamePanel::bePanelActive(); ++f)
            engine->Step(kStep);

        ScriptedPlayer player;
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        // The player acts before each step, so its input is in place for the frame about to run. A
        // run that reaches the cap without a win counts as not won below.
        for (; frames < kMaxFrames && !player.over(); ++frames) {
            player.Tick();
            engine->Step(kStep);
        }
        const auto end = std::chrono::steady_clock::now();
        player.Release();
        allWon = allWon && player.outcome() == ScriptedPlayer::Outcome::Won;
        // Game time comes from the frame count, not a clock: 3600 frames count as 60 game seconds
        // however fast they ran.
        gameSeconds += frames * kStep;
        wallSeconds += std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        eng::Application::Quit();
        // The engine must be gone before the next iteration empties its data directory and builds
        // another.
        engine.reset();
    }
    state.counters["game_s_per_play"] = gameSeconds / static_cast<double>(state.iterations());
    // 120 game seconds played in 2 wall seconds give 60. With no wall time measured the counter is
    // 0 instead of a division by zero.
    state.counters["times_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    if (!allWon) state.SkipWithError("the scripted player did not win chapter 1");
}
BENCHMARK(BM_ScriptedPlayerWinsChapter1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
