/*
 * Creates the shared race state on first use and registers a process reset that destroys it, so a
 * reference from Instance must not be kept across a reset.
 */
#include "game/foundation/GameManager.h"

namespace game {

std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    if (!instance) instance = std::make_unique<GameManager>();
    return *instance;
}

const engine::ProcessState::Registrar GameManager::processState(
    {.name = "GameManager",
     .rank = engine::ProcessState::kGameState + 3,
     .reset = [] { instance.reset(); },
     .describe = []() -> std::string { return instance ? "an instance" : "no instance"; }});

} // namespace game
