/*
 * Two independent services share this class: delayed actions, which run as a routine on the
 * caller's component, and a wall-clock stamp whose age GetSpawn reports in seconds. The flags and
 * the stamp are plain statics that outlive scenes, so the registrar at the end puts them back to
 * their starting values.
 */
#include "game/foundation/TimerTool.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Clock.h"

namespace game {

namespace {

std::int64_t LocalNow() {
    return engine::Engine::Current().GetWallClock().LocalNow();
}

} // namespace

void TimerTool::SetLastDateTime() {
    LastDateTime = LocalNow();
}

int TimerTool::GetSpawn() {
    // Zero doubles as the unset mark, so the first call measures from its own stamp and returns
    // about 0.
    if (LastDateTime == 0) LastDateTime = LocalNow();
    // With 100 ns ticks, a stamp 25,000,000 ticks old gives 2.5 here and 2 after the final cast.
    const double seconds = static_cast<double>(LocalNow() - LastDateTime) / engine::kWallTicksPerSecond;
    // A span beyond an int's range only comes from a wildly wrong clock; clamping keeps the
    // conversion defined.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (seconds <= lowest) return std::numeric_limits<int>::min();
    if (seconds >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

void TimerTool::TimerHelper(std::function<void()> action, float second, engine::Component& mono,
                            bool isIngoreTimeScale) {
    mono.StartRoutine(Timer(std::move(action), second, isIngoreTimeScale));
}

// The action travels as a parameter so that it lives in the routine's own frame.
engine::Routine TimerTool::Timer(std::function<void()> action, float second, bool affectedByTimeScale) {
    if (affectedByTimeScale) co_await engine::WaitSeconds{second};
    else co_await engine::WaitRealtime{second};
    // An empty function still waits out the delay; calling it would throw std::bad_function_call.
    if (action) action();
}

bool TimerTool::IsHaveShowSplash = false;
bool TimerTool::IsFirstShowSplash = false;
bool TimerTool::IsFirstShowInters = true;
std::int64_t TimerTool::LastDateTime = 0;

const engine::ProcessState::Registrar TimerTool::processState(
    {.name = "TimerTool",
     .rank = engine::ProcessState::kGameState + 2,
     .reset =
         [] {
             // These values must match the initialisers above, or a reset would differ from a
             // fresh start.
             IsHaveShowSplash = false;
             IsFirstShowSplash = false;
             IsFirstShowInters = true;
             LastDateTime = 0;
         },
     .describe = []() -> std::string {
         return "IsHaveShowSplash " + std::to_string(IsHaveShowSplash) + ", IsFirstShowSplash " +
                std::to_string(IsFirstShowSplash) + ", IsFirstShowInters " + std::to_string(IsFirstShowInters) +
                ", LastDateTime " + std::to_string(LastDateTime);
     }});

} // namespace game
