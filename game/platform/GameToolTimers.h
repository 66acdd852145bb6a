// GameToolTimers: GameTool's ad timer, automatic-play timer, minors' play-time limit and
// health-system flag, kept beside the ad facade that counts them down and reads them, so the
// facade needs nothing from progression; GameTool shows them under these same names.
#pragma once

#include <cstdint>

namespace game {

class GameToolTimers {
public:
    // Flags and counters (process lifetime, never stored)
    static bool IsOpenHealthSystem;                   // the minors' play-time check is on
    static std::int32_t GameTime;                     // seconds a verified minor may play
    static std::int32_t ADTime;                       // whole seconds of the ad countdown
    static std::int32_t AutoTimer;                    // whole seconds of the automatic-play countdown; read it through AUTOTIMER

    // Timers
    // Reading clamps AutoTimer to at most 3600 first; writing stores the value as given.
    [[nodiscard]] static std::int32_t AUTOTIMER();
    static void AUTOTIMER(std::int32_t value);
};

} // namespace game
