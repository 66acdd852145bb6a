// RaceScreen: the race scene's canvas — clock, level, coins, progress bars, tap-to-run, the
// pause, results, free-mode, instruction and offer panels — wired into UI_Elements.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/UI_Elements.h"

namespace engine {
class SceneObject;
class Slider;
class Engine;
} // namespace engine

namespace game {
class TaskManager;
}

namespace content {

struct RaceScreen {
    engine::Handle<engine::SceneObject> canvas;
    engine::Handle<engine::SceneObject> freeSkinPanel;
    engine::Handle<engine::SceneObject> fadePanel;
    std::vector<engine::Handle<engine::Slider>> bars;   // player, opponent 1, opponent 2
};

// Builds the canvas and fills the controller's UI_Elements; buttons call the controller.
RaceScreen BuildRaceScreen(engine::Engine& engine, game::TaskManager& controller);

} // namespace content
