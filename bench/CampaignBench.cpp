// The scripted player's run through every chapter of the chapter table, headless and on one core: each chapter is
// booted fresh with the saved state a player would have on reaching it (the chapters before it passed, the tank
// and plane levelled up along the way), entered as the chapter map's start does and played to its end. Rows
// without a scene are skipped with a logged line. Reports the total wall time and game seconds per wall second.
#include "app/ScriptedPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Data.h"
#include "game/core/TimeScale.h"
#include "game/level/CameraMgr.h"
#include "game/level/ChapterBoot.h"
#include "game/level/ChapterMgr.h"
#include "game/level/TeachMgr.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

#include "tests/support/CampaignLoadout.h"

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

void RegisterGameTypes();

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kMaxPlayFrames = 60 * 900;
constexpr int kMaxEntryFrames = 60 * 120;

// Keeps the run on the core it started on, so the figure is one core's.
void PinToOneCore() {
    const int cpu = sched_getcpu();
    if (cpu < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof(set), &set);
}

// The state of a player who reaches chapter i having won every chapter before it once: the chapters passed with
// two stars, the first chapter's tutorial met, and the tank and plane of the campaign's loadout at that point.
void SetStateForChapter(Data& d, int chapterI) {
    d.savePassChapterI = chapterI - 1;
    d.selectChapterI = chapterI;
    if (static_cast<int>(d.chapterStars.size()) < chapterI) d.chapterStars.resize(static_cast<size_t>(chapterI), 0);
    for (int i = 0; i < chapterI; ++i)
        d.chapterStars[static_cast<size_t>(i)] = std::max(d.chapterStars[i], 2);
    if (chapterI > 0)
        for (TeachEnum step : {TeachEnum::Teach_Move, TeachEnum::Teach_Attack, TeachEnum::Teach_Dead_UP})
            TeachMgr::setTeachTimes(step, TeachMgr::kFinished);
    const CampaignLoadout& l =
        kCampaignLoadouts[static_cast<size_t>(std::clamp<int>(chapterI, 0, kCampaignLoadouts.size() - 1))];
    ApplyCampaignLoadout(d, l);
    d.SetSaveData();
}

struct ChapterResult {
    bool played = false;
    bool won = false;
    double gameSeconds = 0;
    double wallSeconds = 0;
};

// One chapter from a fresh boot; rows without their scene come back unplayed.
ChapterResult PlayChapter(int chapterI, int& rows) {
    ChapterResult out;
    const auto dir = std::filesystem::temp_directory_path() / "tankgame-campaignbench";
    std::filesystem::remove_all(dir);
    eng::EngineConfig config;
    config.assetsDir = TANKGAME_ASSETS_DIR;
    config.dataDir = dir;
    auto engine = std::make_unique<eng::Engine>(config);
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::RegisterSimulatedDevice();
    RegisterGameTypes();
    // Each chapter boots a fresh engine in this one process: a pause the last chapter's clear screen or offer held
    // must not carry over.
    TimeScale::pauseNum = 0;
    eng::SceneManager::LoadScene("Boot");
    engine->Step(kStep);
    ChapterMgr* mgr = ChapterMgr::self;
    rows = mgr ? static_cast<int>(mgr->chaptersCtrl.size()) : 0;
    if (mgr && chapterI < rows) {
        const std::string& scene = mgr->chaptersCtrl[static_cast<size_t>(chapterI)].chapterName;
        if (!eng::SceneManager::Exists(scene)) {
            std::fprintf(stderr, "CampaignBench: chapter %d has no scene %s; skipped\n", chapterI + 1, scene.c_str());
        } else if (Data* d = Data::self) {
            SetStateForChapter(*d, chapterI);
            eng::GameObject::Create("ChapterBoot")->AddComponent<ChapterBoot>()->chapterI = chapterI;
            for (int f = 0; f < kMaxEntryFrames && !GamePanel::bePanelActive(); ++f)
                engine->Step(kStep);
            ScriptedPlayer player;
            const auto start = std::chrono::steady_clock::now();
            int frames = 0;
            for (; frames < kMaxPlayFrames && !player.over(); ++frames) {
                player.Tick();
                engine->Step(kStep);
            }
            const auto end = std::chrono::steady_clock::now();
            player.Release();
            out.played = true;
            out.won = player.outcome() == ScriptedPlayer::Outcome::Won;
            out.gameSeconds = frames * kStep;
            out.wallSeconds = std::chrono::duration<double>(end - start).count();
            std::string shown;
            if (!out.won)
                if (eng::GameObject* canvas = eng::GameObject::Find("GameUI/UICanvas"))
                    for (eng::Transform* t : canvas->transform().children())
                        if (t->gameObject().activeSelf()) shown += " " + t->gameObject().name();
            if (!out.won && Player::self) {
                shown += "; tank z " + std::to_string(Player::self->transform().position().z) + " hp " +
                         std::to_string(Player::self->curHp);
                if (Data* d = Data::self)
                    for (const auto* list : {&d->curGroundEnemyBionts, &d->curSkyEnemyBionts})
                        for (const eng::Ref<Biont>& r : *list)
                            if (const Biont* b = r.get())
                                shown += "; " + b->gameObject().name() + " z " +
                                         std::to_string(b->transform().position().z) + " y " +
                                         std::to_string(b->transform().position().y) + (b->isDead ? " dead" : "");
                if (CameraMgr* cam = CameraMgr::self)
                    shown +=
                        "; doors " + std::to_string(cam->CurDoorSPos.z) + ".." + std::to_string(cam->CurDoorEPos.z);
            }
            std::fprintf(stderr, "CampaignBench: chapter %d %s after %.0f game s in %.2f wall s%s%s\n", chapterI + 1,
                         out.won ? "won" : "not won", out.gameSeconds, out.wallSeconds,
                         shown.empty() ? "" : "; shown:", shown.c_str());
        }
    }
    eng::Application::Quit();
    engine.reset();
    return out;
}

void BM_ScriptedPlayerPlaysTheCampaign(benchmark::State& state) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    PinToOneCore();
    double gameSeconds = 0, wallSeconds = 0;
    int played = 0, won = 0;
    for (auto _ : state) {
        double iterationWall = 0;
        int rows = 1;
        for (int i = 0; i < rows; ++i) {
            const ChapterResult r = PlayChapter(i, rows);
            if (!r.played) continue;
            ++played;
            won += r.won ? 1 : 0;
            gameSeconds += r.gameSeconds;
            wallSeconds += r.wallSeconds;
            iterationWall += r.wallSeconds;
        }
        state.SetIterationTime(iterationWall);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["chapters_played"] = played / n;
    state.counters["chapters_won"] = won / n;
    state.counters["game_s"] = gameSeconds / n;
    state.counters["wall_s"] = wallSeconds / n;
    state.counters["times_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    if (played == 0) state.SkipWithError("no chapter of the table has a scene");
}
BENCHMARK(BM_ScriptedPlayerPlaysTheCampaign)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
