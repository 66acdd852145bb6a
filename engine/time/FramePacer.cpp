/*
 * Banks real time and pays it out in whole frames.
 */
#include "engine/time/FramePacer.h"

#include <algorithm>

namespace engine {

int FramePacer::Due(int64_t realTicks) {
    owed += std::max<int64_t>(realTicks, 0);
    const int64_t frames = owed / kFrameTicks;
    // Subtracts the uncapped count, so a stall's excess is dropped.
    owed -= frames * kFrameTicks;
    return static_cast<int>(std::min<int64_t>(frames, kMaxFramesAtOnce));
}

} // namespace engine
