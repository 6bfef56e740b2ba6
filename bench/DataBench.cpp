// The full save of the central state: every key rewritten, the chained savers run and the store flushed.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/Data.h"
#include "game/garage/RoleCostData.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

void RegisterGameTypes();

namespace {

// An engine on a store of its own with a Data whose every saved field holds a value.
class SaveFixture {
public:
    // The order matters: the directory is emptied before the engine opens on it, and the game
    // types are registered before any component is added. The closing Fill and save put a full set
    // of values in the store, so the timed saves rewrite existing data instead of making the first
    // save.
    SaveFixture() {
        eng::Log::SetMinLevel(eng::LogLevel::Error);
        // The process id in the name keeps two runs at the same time from deleting each other's
        // store.
        dir_ = std::filesystem::temp_directory_path() / ("data-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        eng::EngineConfig config;
        config.assetsDir = TANKGAME_ASSETS_DIR;
        config.dataDir = dir_;
        engine_ = std::make_unique<eng::Engine>(config);
        RegisterGameTypes();
        eng::GameObject::Create("RoleCostData")->AddComponent<RoleCostData>()->MaxLevel = 20;
        data_ = eng::GameObject::Create("Data")->AddComponent<Data>();
        // One index runs over both lists: the first MaxPlayer entries go to the players and the
        // rest to the followers, with BaseHp rising by 10 throughout, 100, 110, 120 and so on.
        for (int i = 0; i < Data::MaxPlayer + Data::MaxFollowC; ++i) {
            Data::PlayerProperty p;
            p.BaseHp = 100 + 10 * i;
            p.HpAddWithLevel = 20;
            (i < Data::MaxPlayer ? data_->PlayerPropertys : data_->FollowCPropertys).push_back(p);
        }
        // Fill comes after this first frame, so whatever the components set up during it is
        // overwritten by the fixture's values.
        engine_->Step(1.f / 60.f);
        Fill(1);
        data_->SetSaveData();
    }
    ~SaveFixture() {
        // The engine is destroyed first, while its directory still exists. Removal then reports
        // through the error code, because an exception must not leave a destructor.
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    Data& data() { return *data_; }

    // Every role owned and every counter set; `round` moves every value.
    void Fill(int round) {
        Data& d = *data_;
        // The first field cycles through 1 to 20, matching the MaxLevel set above: round 1 gives
        // 2, round 19 gives 20 and round 20 gives 1 again. The last field flips each round.
        for (auto* recs : {&d._savePlayers, &d._saveFollowC})
            for (auto& r : *recs)
                r = {1 + round % 20, 100 + round, 200 + round, round % 5, round % 2 == 0};
        // Stars stay within 0 to 3. Round 1 gives 1, 2, 3, 0, 1 and so on, and the next round
        // shifts each chapter by one.
        for (int k = 0; k < d.ChapterMaxNum; ++k)
            d.chapterStars[k] = (k + round) % 4;
        for (auto& v : d.tankDebris)
            v = round;
        for (auto& v : d.planeDebris)
            v = round + 1;
        d.saveCoin = 100000 + round;
        d.saveDiamond = 5000 + round;
        d.savePassChapterI = round % 24;
        d.selectChapterI = round % 25;
        d.curPlayerI = round % Data::MaxPlayer;
        d.curFollowCI = round % Data::MaxFollowC;
        // True in even rounds, while the gift flags on the next line are true in odd ones, so both
        // groups flip with each round.
        d.saveVip1 = d.saveVip2 = d.saveVip3 = round % 2 == 0;
        d.saveBuyGiftCJX_30 = d.saveBuyGiftWDX_30 = d.saveBuyGiftVSTLW = round % 2 == 1;
        d.saveDayPayRmbNum = round;
        d.saveAllPayRmbNum = 10 * round;
        d.saveLastPayDayOfYear = 1 + round % 365;
        d.beLogin360 = d.beLoginAniZhi = round % 2 == 0;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<eng::Engine> engine_;
    Data* data_ = nullptr;
};

// The common case: one balance changed, then the whole save.
void BM_SetSaveData_OneChange(benchmark::State& state) {
    SaveFixture f;
    int coins = 0;
    for (auto _ : state) {
        // The count starts at 1, far from the 100001 that Fill stored, and rises each pass, so
        // each save finds a balance that differs from the last one saved.
        f.data().saveCoin = ++coins;
        f.data().SetSaveData();
    }
}
BENCHMARK(BM_SetSaveData_OneChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every saved value changed since the last save.
void BM_SetSaveData_AllChanged(benchmark::State& state) {
    SaveFixture f;
    // The fixture has already saved round 1, so the first timed pass fills round 2 and has changes
    // to write.
    int round = 1;
    for (auto _ : state) {
        // Filling is test preparation, so the timer stops for it and only the save is measured.
        state.PauseTiming();
        f.Fill(++round);
        state.ResumeTiming();
        f.data().SetSaveData();
    }
}
BENCHMARK(BM_SetSaveData_AllChanged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
