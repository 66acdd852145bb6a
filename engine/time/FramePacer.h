// FramePacer: turns the real time a host's frames take into whole engine frames of one fixed
// length, so that the game plays the same race on a 30 Hz display as on a 144 Hz one.
#pragma once

#include <cstdint>

#include "engine/time/Clock.h"

namespace engine {

// A host with a display of its own (the window) asks it at each of its frames how many engine
// frames are due and runs that many, each one fixed frame of its clock; a frame shorter than one
// engine frame runs none and waits for the next. Input fed meanwhile is latched by the next one.
class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;   // game frame: one physics step
    // A stall (a scene load, the machine busy) runs at most this much at once and drops the rest,
    // as the engine clamps a long frame.
    static constexpr double kMaxCatchUpSeconds = 0.25;

    // Pacing
    // The engine frames owed after realTicks more of the host's real time.
    [[nodiscard]] int Due(int64_t realTicks);
    // Runs the frames owed: for each, the engine's clock moves on one frame, then frame() (the
    // engine's Tick). Returns how many ran.
    template <class Frame>
    int Run(int64_t realTicks, ManualClock& clock, Frame&& frame) {
        const int due = Due(realTicks);
        for (int i = 0; i < due; ++i) {
            clock.AdvanceTicks(kFrameTicks);
            frame();
        }
        return due;
    }
private:
    static inline const int64_t kFrameTicks = SecondsToTicks(kFrameSeconds);
    static inline const int kMaxFramesAtOnce = static_cast<int>(kMaxCatchUpSeconds / kFrameSeconds);
    int64_t owed = kFrameTicks;   // real ticks not yet run; the host's first frame runs the first one
};

} // namespace engine
