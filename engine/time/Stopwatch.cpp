/*
 * Adds each finished run to a total; a repeated Start or Stop changes nothing, so no time is lost
 * or counted twice.
 */
#include "engine/time/Stopwatch.h"

namespace engine {

void Stopwatch::Start() {
    if (running) return;
    startedAt = Now();
    running = true;
}

void Stopwatch::Stop() {
    if (!running) return;
    gathered += Now() - startedAt;
    running = false;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    const int64_t ticks = gathered + (running ? Now() - startedAt : 0);
    return ticks / (kTicksPerSecond / 1000);
}

} // namespace engine
