// Whole levels raced headless through the runner's path: how much faster than real time every
// shipped level runs, how much of the wall time goes to physics, and whether a race's
// cost per simulated second stays flat when its course is four times as long (race_ms_per_sim_s
// takes a separately timed set-up off the whole race; racing_ms_per_sim_s times the racing
// frames alone). A player's store stays open from race to race, as in a session of the game;
// what opening and closing it costs is measured by bench_store_save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/headless/RaceRunner.h"
#include "content/course/CoursePlan.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

fs::path Scratch(const std::string& what) {
    return fs::temp_directory_path() / ("gallop-bench-" + what + "-" + std::to_string(getpid()));
}

struct Totals {
    double sim = 0, wall = 0, cpu = 0, physics = 0, step = 0, bullet = 0, setupWall = 0, setupCpu = 0;
    double racingSim = 0, racingWall = 0;   // the frames between the start and the board alone
};

// Times the race's own frames, from the first after the start to the last before the board:
// a cost per simulated second that owes nothing to the set-up or the results around it.
struct RacingFrames {
    std::chrono::steady_clock::time_point first, last;
    double firstSim = -1.0, lastSim = 0.0;

    void operator()(engine::Engine& engine) {
        const auto now = std::chrono::steady_clock::now();
        if (firstSim < 0.0) {
            first = now;
            firstSim = engine.Time().GameSeconds();
        }
        last = now;
        lastSim = engine.Time().GameSeconds();
    }
    [[nodiscard]] double Sim() const { return firstSim < 0.0 ? 0.0 : lastSim - firstSim; }
    [[nodiscard]] double Wall() const { return std::chrono::duration<double>(last - first).count(); }
};

headless::RaceResult Race(const std::string& set, int level, double maxSeconds, const std::shared_ptr<engine::SettingsStore>& store,
                          double& cpu, RacingFrames* frames = nullptr) {
    engine::ProcessState::ResetAll();
    headless::RaceOptions o;
    o.set = set;
    o.level = level;
    o.seed = 7;
    o.maxSeconds = maxSeconds;
    o.dataDir = Scratch("race");
    o.store = store;
    if (frames) o.onFrame = [frames](engine::Engine& engine) { (*frames)(engine); };
    const double cpuStart = CpuSeconds();
    headless::RaceResult r = headless::RunRace(o);
    cpu = CpuSeconds() - cpuStart;
    return r;
}

void Report(benchmark::State& state, const Totals& t) {
    const double n = static_cast<double>(state.iterations());
    state.counters["sim_per_wall"] = t.sim / t.wall;
    state.counters["sim_per_cpu"] = t.sim / t.cpu;
    // The physics world's whole time: its set-up, bodies coming and going, steps, rays.
    state.counters["physics_share"] = t.physics / t.wall;
    state.counters["outside_physics"] = 1.0 - t.physics / t.wall;
    state.counters["step_share"] = t.step / t.wall;         // the fixed steps alone: sync, Bullet, contacts
    state.counters["bullet_share"] = t.bullet / t.wall;     // Bullet's own stepSimulation
    state.counters["sim_seconds"] = t.sim / n;
    // Per simulated second, the set-up and the end of a race (measured alone) taken out.
    state.counters["race_ms_per_sim_s"] = 1000.0 * (t.wall - t.setupWall) / t.sim;
    state.counters["race_cpu_ms_per_sim_s"] = 1000.0 * (t.cpu - t.setupCpu) / t.sim;
    state.counters["physics_ms_per_sim_s"] = 1000.0 * t.physics / t.sim;
    state.counters["racing_ms_per_sim_s"] = 1000.0 * t.racingWall / t.racingSim;
}

void RaceLevel(benchmark::State& state, const std::string& set, int level) {
    engine::Log::SetStderrEnabled(false);
    Totals t;
    std::shared_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(Scratch("race"));
    // Once untimed: what a process loads only once (course files, the vignette) would otherwise
    // count as the first level's set-up.
    {
        double cpu = 0;
        (void)Race(set, level, 0.0, store, cpu);
    }
    for (auto _ : state) {
        double cpu = 0;
        const headless::RaceResult setup = Race(set, level, 0.0, store, cpu);   // the same race, no frames past the start
        t.setupWall += setup.wallSeconds;
        t.setupCpu += cpu;
        RacingFrames frames;
        const headless::RaceResult r = Race(set, level, 300.0, store, cpu, &frames);
        t.racingSim += frames.Sim();
        t.racingWall += frames.Wall();
        t.sim += r.simSeconds;
        t.wall += r.wallSeconds;
        t.cpu += cpu;
        t.physics += r.physicsSeconds;
        t.step += r.stepSeconds;
        t.bullet += r.bulletSeconds;
    }
    store.reset();
    fs::remove_all(Scratch("race"));
    Report(state, t);
}

// A course with one corner, laid once (level 5) and four times over (level 7), turning left and
// right in turn so the long one never crosses itself.
nlohmann::json RepeatedCourse(int times) {
    nlohmann::json route = nlohmann::json::array();
    for (int i = 0; i < times; ++i) {
        route.push_back({{"type", "straight"}, {"length", 8}, {"coins", 3}});
        route.push_back({{"type", "hurdle"}});
        route.push_back({{"type", "door"}, {"down", 2}, {"up", 2.5}, {"phase", 0.5 * i}});
        route.push_back({{"type", "jump"}, {"gap", 2}});
        route.push_back({{"type", "turn"}, {"direction", i % 2 == 0 ? "right" : "left"}});
        route.push_back({{"type", "stop"}, {"hold", 3}, {"away", 1.5}});
        route.push_back(nlohmann::json::parse(R"({"type": "movers", "length": 8, "pieces": [
            {"piece": "decoration", "across": 4, "up": 1, "size": [0.3, 2, 0.3], "Rotate": {}},
            {"piece": "decoration", "across": -4, "up": 1.5, "size": [2, 0.3, 0.3], "ObjectRotator": {"RotateAxis": "Z", "RotarSpeed": 90}},
            {"piece": "ground", "across": 5.5, "up": -0.25, "size": [2, 0.5, 2],
             "MRS_Manager": {"movementProps": {"moveTowards": "upDown", "movementStyle": "inLoop", "moveDistance": 0.6, "moveSpeed": 0.5}}}]})"));
    }
    route.push_back({{"type", "finish"}});
    return {{"name", "Bench x" + std::to_string(times)}, {"route", route}};
}

void RepeatedCourse(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const fs::path folder = Scratch("courses");
    fs::remove_all(folder);
    fs::copy(GALLOP_CONTENT_DIR "/data", folder);
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 1; i <= 7; ++i) levels.push_back(RepeatedCourse(i == 7 ? 4 : 1));
    std::ofstream(folder / "normal.json") << nlohmann::json{{"levels", levels}}.dump(1);
    const std::string kept = content::CourseFolder();
    content::SetCourseFolder(folder.string());
    RaceLevel(state, "normal", level);
    content::SetCourseFolder(kept);
    fs::remove_all(folder);
}

void RegisterShippedLevels() {
    const struct {
        const char* file;
        const char* set;
        content::CourseKind kind;
    } sets[] = {{"normal.json", "normal", content::CourseKind::Normal},
                {"winter.json", "winter", content::CourseKind::Winter},
                {"free.json", "free", content::CourseKind::Free}};
    for (const auto& s : sets) {
        const auto load = content::LoadCourseFile(std::string(GALLOP_CONTENT_DIR "/data/") + s.file, s.kind);
        const int count = load.set ? static_cast<int>(load.set->levels.size()) : 0;
        for (int level = 1; level <= count; ++level)
            benchmark::RegisterBenchmark(("RaceLevel/" + std::string(s.set) + "/" + std::to_string(level)).c_str(),
                                         [set = std::string(s.set), level](benchmark::State& st) { RaceLevel(st, set, level); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    }
}

} // namespace

// Level 5 is the course once, level 7 the same course four times over.
BENCHMARK(RepeatedCourse)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    RegisterShippedLevels();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
