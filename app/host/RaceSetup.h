// RaceSetup: what every host does before a race — the engine a replayable race runs on, the
// stored keys a first run and the level select leave, the menu's mode flags, and the taps
// that take a race from its offers to the start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/host/CommandLine.h"
#include "content/course/CoursePlan.h"
#include "engine/runtime/Engine.h"

namespace game {
class TaskManager;
}

namespace host {

struct RaceRun;

struct RaceChoice {
    int level = 0;                  // 0: keep the stored level
    std::string set = "normal";     // normal, winter or free
};

// Checks: before any engine is made, the options of a command that races — the data folder
// can be written, the course set loads, the level is in it. Returns the exit code (2, the
// fault said in one line) when the command cannot go on.
[[nodiscard]] std::optional<int> CheckRaceOptions(const CommandSpec& spec, const CommandOptions& options);
[[nodiscard]] RaceChoice ChoiceOf(const CommandOptions& options);
// Why a recorded run cannot be raced again on the courses this build has (its set does not load,
// its level is gone, its course has changed since), in one line; nothing when it can.
[[nodiscard]] std::optional<std::string> ReplayRefusal(const RaceRun& run);
[[nodiscard]] content::CourseKind CourseKindOf(const std::string& set);   // normal, winter or free

// Set-up
// A fixed wall date and the given manual clock, so that a seed replays the same race; store:
// the data folder's store if it is already open; durability: Throwaway for a scratch folder.
[[nodiscard]] engine::EngineConfig RaceEngineConfig(std::filesystem::path dataDir, uint64_t seed,
                                                    std::shared_ptr<engine::Clock> clock,
                                                    std::shared_ptr<engine::SettingsStore> store = nullptr,
                                                    engine::StoreDurability durability =
                                                        engine::StoreDurability::Kept);
// Writes what the menu would have stored and sets the mode flags; returns the race's scene.
[[nodiscard]] std::string PrepareRace(engine::Engine& engine, const RaceChoice& choice);

// Start: closes the offers that open before a race and taps to start, startAfterSeconds of game
// time after the offers closed (a player who reads them first); step runs one frame.
// Returns the scene's race controller, or nullptr (logged) when the scene has none.
game::TaskManager* OpenRace(engine::Engine& engine, const std::function<void()>& step, double startAfterSeconds = 0.0);

// Ads: a full-screen ad holds the game until it is closed, so a host that plays without a player
// closes one as a player would, with its close button. Returns whether one was open.
bool CloseCoveringAd(engine::Engine& engine);

// End: a clean end (the race over, the window closed) saves what is still pending, as the
// platform's store does when an app quits; a crash still loses only what was never saved.
void EndCleanly(engine::Engine& engine);

} // namespace host
