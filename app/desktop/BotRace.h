// BotRace: a race the desktop tools play with a bot as the finger, on a manual clock at a fixed
// frame rate, set up as the race runner sets up its races.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/host/DataFolder.h"
#include "app/host/RaceBot.h"
#include "app/host/RaceRun.h"
#include "app/host/RaceSetup.h"
#include "engine/runtime/Engine.h"
#include "engine/time/FramePacer.h"

namespace game {
class TaskManager;
}

namespace desktop {

struct BotRaceOptions {
    host::RaceChoice choice{1, "normal"};
    uint64_t seed = 1;
    std::filesystem::path dataDir;            // empty: a temporary folder, gone with the race
    host::BotKind bot = host::BotKind::Smart;
    double frameSeconds = 1.0 / 60.0;         // game time per frame
    // A recorded run to show: its level, seed, start, frame times and finger replace the above and the bot.
    std::shared_ptr<const host::RaceRun> replay;
};

class BotRace {
public:
    explicit BotRace(const BotRaceOptions& options);
    ~BotRace();
    BotRace(const BotRace&) = delete;
    BotRace& operator=(const BotRace&) = delete;

    // Frames: the bot decides, then the engine runs one frame.
    void Step();
    [[nodiscard]] bool Ready() const;   // the race scene is up
    [[nodiscard]] double GameSeconds() { return engine.Time().GameSeconds(); }
    [[nodiscard]] engine::Engine& GetEngine() { return engine; }
    // What the race has come to so far: the board once it shows, the clock, the deaths, the race frames.
    [[nodiscard]] host::RunOutcome Outcome() const;
    [[nodiscard]] bool ResultsShown() const;
    // A replay has run all the race frames of its run without the board showing (its time ran out).
    [[nodiscard]] bool ReplayOver() const;

private:
    void Tick();
    void ReplayFinger();

    static BotRaceOptions FromRun(BotRaceOptions options);

    BotRaceOptions options;
    std::optional<host::TemporaryFolder> scratch;   // declared before the engine: it outlives the store
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine;
    host::RaceBot bot;
    engine::Handle<game::TaskManager> controller;
    // A replay's own frame count, as the race runner keeps it.
    engine::FramePacer pacer;
    int64_t hostFrames = 0;
    int64_t raceFrames = 0;
    bool fingerDown = false;
};

} // namespace desktop
