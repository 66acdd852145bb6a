// Cost of one settings Save of 60 changed keys, as the game saves at the end of a race, and of
// opening and closing a player's store around one save, as every headless race does.
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int changedKeys = 60;   // about what a race end touches: wallet, progress, stats

void StoreSave(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("gallop-bench-store-" + std::to_string(getpid()));
    fs::remove_all(folder);
    auto store = engine::SettingsStore::Open(folder);

    std::vector<std::string> keys;
    for (int i = 0; i < changedKeys; ++i) keys.push_back("stat." + std::to_string(i));

    std::int32_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < changedKeys; ++i) {
            switch (i % 3) {
                case 0: store->SetInt(keys[i], round * 31 + i); break;
                case 1: store->SetFloat(keys[i], static_cast<float>(round) * 0.25f + static_cast<float>(i)); break;
                default: store->SetString(keys[i], "骑手-" + std::to_string(round) + "-" + std::to_string(i)); break;
            }
        }
        state.ResumeTiming();
        if (!store->Save()) state.SkipWithError("Save failed");
    }

    store.reset();
    fs::remove_all(folder);
}

// A store as a few races leave it: about 80 keys of every kind.
void StoreOpenSaveClose(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("gallop-bench-store-open-" + std::to_string(getpid()));
    fs::remove_all(folder);
    {
        auto store = engine::SettingsStore::Open(folder);
        for (int i = 0; i < 80; ++i) store->SetInt("key." + std::to_string(i), i);
        store->SetString("name", "小红马");
        store->Save();
    }
    std::int32_t round = 0;
    for (auto _ : state) {
        auto store = engine::SettingsStore::Open(folder);
        store->SetInt("totalCoins", ++round);
        if (!store->Save()) state.SkipWithError("Save failed");
    }
    fs::remove_all(folder);
}

} // namespace

BENCHMARK(StoreOpenSaveClose)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(StoreSave)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
