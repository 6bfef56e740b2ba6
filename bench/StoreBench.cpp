/*
 * Times saving a key-value store in three cases: every key changed with only the save on the
 * clock, the changes and the save together, and a save with nothing changed. Each benchmark builds
 * its own fixture, which fills a store in a temporary folder and saves it once, so the timed loop
 * starts from a store already on disk. The folder goes away with the fixture.
 */
#include "engine/store/PrefsStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 600;

// A store of 600 saved keys, a third each ints, floats and strings, in a folder of its own.
class StoreFixture {
public:
    StoreFixture() {
        // The process id keeps two runs at the same time apart. Fixtures within one run reuse the
        // same path, so leftovers are removed first.
        dir_ = fs::temp_directory_path() / ("prefs-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (int k = 0; k < kKeys; ++k)
            keys_.push_back("game.progress." + std::to_string(k));
        ok_ = store_.Open(dir_ / "prefs.db");
        ChangeAll();
        ok_ = ok_ && store_.Save();
    }
    ~StoreFixture() {
        // Closed before its folder is deleted. The error_code overload keeps a failed removal from
        // throwing out of the destructor.
        store_.Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    bool ok() const { return ok_; }
    eng::PrefsStore& store() { return store_; }

    // Gives every key a new value.
    void ChangeAll() {
        // The round is part of each value, so a key differs from its last save: key 0 goes from
        // 1000 to 2000, key 1 from 1.5 to 2.0.
        ++round_;
        for (int k = 0; k < kKeys; ++k) {
            switch (k % 3) {
            case 0:
                store_.SetInt(keys_[k], round_ * 1000 + k);
                break;
            case 1:
                store_.SetFloat(keys_[k], static_cast<float>(round_) * 0.5f + static_cast<float>(k));
                break;
            default:
                store_.SetString(keys_[k], "level " + std::to_string(k) + " stars " + std::to_string(round_));
                break;
            }
        }
    }

private:
    fs::path dir_;
    std::vector<std::string> keys_;
    eng::PrefsStore store_;
    int round_ = 0;
    bool ok_ = false;
};

// The save alone: every key changed since the last one.
void BM_Save600ChangedKeys(benchmark::State& state) {
    StoreFixture f;
    if (!f.ok()) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        f.ChangeAll();
        state.ResumeTiming();
        if (!f.store().Save()) state.SkipWithError("save failed");
    }
    // Counts keys, not saves, so the reported rate is keys per second.
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Save600ChangedKeys)->Unit(benchmark::kMicrosecond);

// The game's side too: 600 sets, then the save.
void BM_Change600KeysAndSave(benchmark::State& state) {
    StoreFixture f;
    if (!f.ok()) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (auto _ : state) {
        f.ChangeAll();
        if (!f.store().Save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Change600KeysAndSave)->Unit(benchmark::kMicrosecond);

// A save with nothing changed.
void BM_SaveUnchanged(benchmark::State& state) {
    StoreFixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.store().Save());
}
BENCHMARK(BM_SaveUnchanged);

} // namespace

BENCHMARK_MAIN();
