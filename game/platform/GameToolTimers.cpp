#include "game/platform/GameToolTimers.h"

namespace game {

namespace {

constexpr std::int32_t kAutoTimerMax = 3600;   // seconds

} // namespace

std::int32_t GameToolTimers::AUTOTIMER() {
    if (AutoTimer >= kAutoTimerMax) AutoTimer = kAutoTimerMax;
    return AutoTimer;
}

void GameToolTimers::AUTOTIMER(std::int32_t value) { AutoTimer = value; }

} // namespace game
