// BenchEngine: an engine for a benchmark — a manual clock, a store in a temporary folder that
// goes with it, and the log kept quiet meanwhile.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clock.h"

namespace bench {

class BenchEngine {
public:
    explicit BenchEngine(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / ("gallop-bench-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder);
        engine::Log::SetStderrEnabled(false);
        engine::EngineConfig config;
        config.dataFolder = folder;
        config.clock = clock;
        config.wallClock = std::make_shared<engine::ManualWallClock>();
        engine = std::make_unique<engine::Engine>(config);
    }
    ~BenchEngine() {
        engine.reset();
        engine::Log::SetStderrEnabled(true);
        std::filesystem::remove_all(folder);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    // One frame of the given real seconds.
    void Frame(double seconds = 1.0 / 60.0) {
        clock->Advance(seconds);
        engine->Tick();
    }

    std::filesystem::path folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
};

} // namespace bench
