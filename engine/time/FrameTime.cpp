#include "engine/time/FrameTime.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTime::Advance(int64_t realTicks, int64_t maxFrameTicks) {
    ++frameCount;
    if (held) {
        // What passes under an ad or in the background is no time for the game, so nothing it
        // times, in game or in real time, jumps when the hold ends.
        realDelta = gameDelta = 0;
        return;
    }
    // Real time keeps the whole stall; the frame's deltas are clamped so that one long frame
    // cannot throw the simulation forward.
    realNow += std::max<int64_t>(realTicks, 0);
    realDelta = std::clamp<int64_t>(realTicks, 0, maxFrameTicks);
    if (timeScale == 1.f) {
        gameDelta = realDelta;
    } else {
        const double scaled = static_cast<double>(realDelta) * timeScale + gameRemainder;
        gameDelta = static_cast<int64_t>(std::floor(scaled));
        gameRemainder = scaled - static_cast<double>(gameDelta);
    }
    gameNow += gameDelta;
}

} // namespace engine
