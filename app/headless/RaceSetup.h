// RaceSetup: what every host does before a race — the engine a replayable race runs on, the
// stored keys a first run and the level select leave, the menu's mode flags, and the taps
// that take a race from its offers to the start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace game {
class TaskManager;
}

namespace headless {

struct RaceChoice {
    int level = 0;                  // 0: keep the stored level
    std::string set = "normal";     // normal, winter or free
};

// Set-up
// A fixed wall date and the given manual clock, so that a seed replays the same race; an empty
// dataDir becomes a fresh temporary folder.
[[nodiscard]] engine::EngineConfig RaceEngineConfig(std::filesystem::path dataDir, uint64_t seed,
                                                    std::shared_ptr<engine::Clock> clock);
// Writes what the menu would have stored and sets the mode flags; returns the race's scene.
[[nodiscard]] std::string PrepareRace(engine::Engine& engine, const RaceChoice& choice);

// Start: closes the offers that open before a race and taps to start; step runs one frame.
// Returns the scene's race controller, or nullptr (logged) when the scene has none.
game::TaskManager* OpenRace(engine::Engine& engine, const std::function<void()>& step);

} // namespace headless
