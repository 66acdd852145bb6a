// A whole level raced headless through the runner's path: how much faster than real time, and
// how much of the wall time goes to the physics step.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/headless/RaceRunner.h"
#include "engine/log/Log.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GlobalObjectManager.h"

namespace {

void RaceLevel(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    double sim = 0, wall = 0, physics = 0, bullet = 0;
    for (auto _ : state) {
        game::GameManager::ResetForTests();
        game::GlobalObjectManager::ResetForTests();
        headless::RaceOptions o;
        o.level = static_cast<int>(state.range(0));
        o.seed = 7;
        // A player's store already exists; only the first race pays for creating the file.
        o.dataDir = std::filesystem::temp_directory_path() / ("gallop-bench-race-" + std::to_string(getpid()));
        const headless::RaceResult r = headless::RunRace(o);
        sim += r.simSeconds;
        wall += r.wallSeconds;
        physics += r.physicsSeconds;
        bullet += r.bulletSeconds;
    }
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("gallop-bench-race-" + std::to_string(getpid())));
    state.counters["sim_per_wall"] = sim / wall;
    state.counters["physics_share"] = physics / wall;   // the whole physics step: sync, Bullet, contacts
    state.counters["bullet_share"] = bullet / wall;     // Bullet's own stepSimulation
    state.counters["sim_seconds"] = sim / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(RaceLevel)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
