// RaceRunner: plays one race headless — stores the level as the level select would, sets the
// mode flags as the menu's race buttons do, loads the race scene and lets a bot be the finger,
// then plays the results out and reports what the race left in the store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/host/RaceBot.h"
#include "app/host/RaceRun.h"

namespace engine {
class Engine;
class SettingsStore;
} // namespace engine

namespace host {
struct Command;
}

namespace headless {

struct RaceOptions {
    int level = 1;                     // 0: the level the store holds
    std::string set = "normal";        // normal, winter or free
    uint64_t seed = 1;
    std::filesystem::path dataDir;     // empty: a temporary folder, gone with the race
    // The store of dataDir already open, for many races in one process; the race saves what it
    // changed and leaves it open. Default: the race opens dataDir's store and closes it.
    std::shared_ptr<engine::SettingsStore> store;
    host::BotKind bot = host::BotKind::Smart;
    double maxSeconds = 300.0;         // of game time
    double frameSeconds = 1.0 / 60.0;  // one simulated frame
    // When set, the real seconds each frame took, as a window's display would give them: each
    // frame runs the engine frames its time is worth, paced as the window paces them (FramePacer).
    // Replaces frameSeconds.
    std::function<double()> framePace;
    double startAfterSeconds = 0.0;    // of game time between the offers closing and the first tap
    bool trackLayersApart = true;      // false: every layer meets every other, as before the course set them apart
    bool sleepFar = true;              // false: far boxes and pieces move every step (PhysicsWorld::SetSleepFar)
    std::function<void(engine::Engine&)> onFrame;   // after each frame of the race, until the board shows
    // A run to race again: its finger and its frame times stand in for the bot and the pace, and
    // the race stops at its frame count if the board has not shown by then. The caller sets the
    // level, set, seed and start from it (ReplayOptions).
    std::shared_ptr<const host::RaceRun> replay;
};

// The options that race a run again exactly as it was raced.
[[nodiscard]] RaceOptions ReplayOptions(std::shared_ptr<const host::RaceRun> run);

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

// One stored key after the race; empty when the store does not hold it.
struct StoredValue {
    std::string key;
    std::optional<std::variant<int32_t, float, std::string>> value;   // int, float or text
};

// How the settings store fared: what the race's report can promise about the file.
struct StoreState {
    std::filesystem::path file;
    bool readOnly = false;               // read, but nothing could be written to it
    bool unusable = false;               // no file behind the store at all (a folder, a dangling link)
    std::filesystem::path movedAside;    // where a damaged file went when the race opened the store; empty if none
    bool saved = true;                   // everything the race changed reached the file
    std::string problem;                 // why the file could not be used or written; empty when it could
};

struct RaceResult {
    bool finished = false;            // the player crossed the line
    bool won = false;                 // first over the line (in the free mode: over the line at all)
    int earnedCoins = 0;              // what the wallet gained, payout and coins picked up
    bool livesLost = false;           // the free run ended with the third death
    int place = 0;
    std::vector<std::string> board;   // names, first to third, as the results board shows them
    std::string clock;
    int deaths = 0;                   // the player's
    double simSeconds = 0.0;
    double wallSeconds = 0.0;
    // Wall time inside the physics world (our layer and Bullet): its set-up, the bodies and
    // boxes the scene adds and takes away, the steps with their contacts, and rays.
    double physicsSeconds = 0.0;
    double stepSeconds = 0.0;         // of which inside the fixed steps
    double bulletSeconds = 0.0;       // of which inside Bullet's own step
    int level = 0;                    // the level actually played (after clamping)
    std::vector<RaceEvent> events;
    std::vector<HorseResult> horses;
    std::vector<StoredValue> stored;          // the keys a race changes, as the file holds them after the last save
    StoreState store;
    std::vector<std::string> achievements;    // reported to the game services, in order
    std::vector<std::string> sdkCalls;        // operation names of the channel SDK calls, in order
    host::RaceRun run;                        // the race as its finger played it, to race again
};

// Runs the race; each event is also handed to onEvent as it happens.
RaceResult RunRace(const RaceOptions& options, const std::function<void(const RaceEvent&)>& onEvent = {});

// The command "race": one race from the command line. Its exit code: 0 the player finished, 1 not,
// 2 bad arguments or a course set that does not load, 3 what the race changed could not be saved
// (whatever the race came to).
extern const host::Command kRaceCommand;
int RaceCommand(const std::vector<std::string>& args);

// The exit code of a race whose results did not reach the store.
inline constexpr int kNotSavedExit = 3;

} // namespace headless
