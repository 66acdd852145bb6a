// TimerTool: the shared way to run an action after a delay, and the process-wide flags and
// time stamp the ad facade spaces its resume ads by.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/process/ProcessState.h"
#include "engine/routine/Routine.h"

namespace engine {
class Component;
}

namespace game {

class TimerTool {
public:
    // Flags (process lifetime, never stored)
    static bool IsHaveShowSplash;                   // a splash ad was asked for in this run
    static bool IsFirstShowSplash;                  // armed: the next resume asks for a splash ad
    static bool IsFirstShowInters;                  // armed: the next resume asks for an interstitial
    static std::int64_t LastDateTime;               // local wall-clock ticks (100 ns) of the last splash ad; 0 = never

    // Stamp
    static void SetLastDateTime();
    // Whole seconds since LastDateTime, truncated toward zero; negative when the device clock
    // went back. Stamps now first if nothing was stamped yet.
    [[nodiscard]] static int GetSpawn();

    // Delays
    // Runs action once after second seconds on mono's routines: game time when
    // isIngoreTimeScale is true (the flag is passed on as is), real time otherwise. The action
    // never runs if mono ends first.
    static void TimerHelper(std::function<void()> action, float second, engine::Component& mono,
                            bool isIngoreTimeScale = true);
    [[nodiscard]] static engine::Routine Timer(std::function<void()> action, float second,
                                               bool affectedByTimeScale = true);

private:
    static const engine::ProcessState::Registrar processState;   // back to the values of a fresh start
};

} // namespace game
