// TimerTool: the shared way to run an action after a delay, and the process-wide flags and
// time stamp the ad facade spaces its resume ads by.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine/Routine.h"

namespace engine {
class Component;
}

namespace game {

class TimerTool {
public:
    // Flags (process lifetime, never stored)
    static inline bool IsHaveShowSplash = false;    // a splash ad was asked for in this run
    static inline bool IsFirstShowSplash = false;   // armed: the next resume asks for a splash ad
    static inline bool IsFirstShowInters = true;    // armed: the next resume asks for an interstitial
    static inline std::int64_t LastDateTime = 0;    // local wall-clock ticks (100 ns) of the last splash ad; 0 = never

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

    // Tests
    static void ResetForTests();   // back to the values of a fresh start
};

} // namespace game
