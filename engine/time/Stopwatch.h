// Stopwatch: measures elapsed time on the engine's clock while running, to the millisecond.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/time/Clock.h"

namespace engine {

// Created stopped. Stop then Start resumes: the elapsed time keeps what was gathered before.
// Without a clock it never moves.
class Stopwatch {
public:
    Stopwatch() = default;
    explicit Stopwatch(std::shared_ptr<const Clock> clock) : clock(std::move(clock)) {}

    // Running
    void Start();
    void Stop();
    [[nodiscard]] bool IsRunning() const { return running; }

    // Reading
    [[nodiscard]] int64_t ElapsedMilliseconds() const;   // whole milliseconds, truncated

private:
    [[nodiscard]] int64_t Now() const { return clock ? clock->Now() : 0; }

    std::shared_ptr<const Clock> clock;
    int64_t gathered = 0;    // ticks of the runs that have ended
    int64_t startedAt = 0;   // clock ticks at the current run's start
    bool running = false;
};

} // namespace engine
