// RaceRunner: plays one race headless — stores the level as the level select would, sets the
// mode flags as the menu's race buttons do, loads the race scene and lets a bot be the finger.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/headless/RaceBot.h"

namespace headless {

struct RaceOptions {
    int level = 1;
    std::string set = "normal";        // normal, winter or free
    uint64_t seed = 1;
    std::filesystem::path dataDir;     // empty: a fresh temporary folder
    BotKind bot = BotKind::Smart;
    double maxSeconds = 300.0;         // of game time
    double frameSeconds = 1.0 / 60.0;  // one simulated frame
};

struct RaceEvent {
    double simSeconds;
    std::string clock;   // the race clock's text then
    std::string horse;   // "Player", "AIPlayer1", "AIPlayer2"
    std::string what;    // "start", "corner left", "jump", "death", "respawn", "finish 1" ...
};

struct HorseResult {
    std::string horse;
    bool raced = false;     // was on the course
    bool finished = false;
    int place = 0;
    int deaths = 0;
    double longestStall = 0.0;   // game seconds, the longest the horse raced without getting further
};

struct RaceResult {
    bool finished = false;            // the player crossed the line
    bool livesLost = false;           // the free run ended with the third death
    int place = 0;
    std::vector<std::string> board;   // names, first to third, as the results board shows them
    std::string clock;
    int deaths = 0;                   // the player's
    double simSeconds = 0.0;
    double wallSeconds = 0.0;
    double physicsSeconds = 0.0;      // wall time spent inside the physics step (our layer and Bullet)
    double bulletSeconds = 0.0;       // of which inside Bullet's own step
    int level = 0;                    // the level actually played (after clamping)
    std::vector<RaceEvent> events;
    std::vector<HorseResult> horses;
};

// Runs the race; each event is also handed to onEvent as it happens.
RaceResult RunRace(const RaceOptions& options, const std::function<void(const RaceEvent&)>& onEvent = {});

// The command line: gallop race --level N [--set normal|winter|free] [--seed S] [--data-dir DIR]
// [--bot smart|hold|idle] [--max-seconds T] [--json]. Returns the process exit code.
int RaceCommand(const std::vector<std::string>& args);

} // namespace headless
