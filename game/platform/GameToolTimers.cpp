#include "game/platform/GameToolTimers.h"

namespace game {

namespace {

constexpr std::int32_t kAutoTimerMax = 3600;   // seconds

} // namespace

// GameTool's process-state registration puts these back with the rest of its fields.
bool GameToolTimers::IsOpenHealthSystem = false;
std::int32_t GameToolTimers::GameTime = 3600;
std::int32_t GameToolTimers::ADTime = 0;
std::int32_t GameToolTimers::AutoTimer = 0;

std::int32_t GameToolTimers::AUTOTIMER() {
    if (AutoTimer >= kAutoTimerMax) AutoTimer = kAutoTimerMax;
    return AutoTimer;
}

void GameToolTimers::AUTOTIMER(std::int32_t value) { AutoTimer = value; }

} // namespace game
