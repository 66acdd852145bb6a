/*
 * Builds the shared race state on first request; resetting it invalidates every reference handed
 * out earlier.
 */
#include "game/foundation/GameManager.h"

namespace game {

std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    if (!instance) instance = std::make_unique<GameManager>();
    return *instance;
}

void GameManager::ResetForTests() {
    instance.reset();
}

} // namespace game
