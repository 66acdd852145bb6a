// Clock: the host-driven monotonic clock the engine reads once a frame, and the wall clock
// (local date and time) that the game reads for calendars and ad spacing.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr int64_t kTicksPerSecond = 1'000'000'000;   // engine clock ticks are nanoseconds

inline int64_t SecondsToTicks(double seconds) { return static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)); }
inline double TicksToSeconds(int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual int64_t Now() const = 0;   // nanoseconds from an arbitrary start
};

// The clock of tests and tools: time moves only when told to.
class ManualClock final : public Clock {
public:
    [[nodiscard]] int64_t Now() const override { return now; }
    void Advance(double seconds) { now += SecondsToTicks(seconds); }
    void AdvanceTicks(int64_t ticks) { now += ticks; }

private:
    int64_t now = 0;
};

class SteadyClock final : public Clock {
public:
    [[nodiscard]] int64_t Now() const override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// Local date and time in 100-nanosecond ticks counted from 0001-01-01 00:00 (the zero date).
inline constexpr int64_t kWallTicksPerSecond = 10'000'000;

class WallClock {
public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual int64_t LocalNow() const = 0;
    [[nodiscard]] virtual int UtcOffsetMinutes() const = 0;   // local minus UTC
};

class SystemWallClock final : public WallClock {
public:
    [[nodiscard]] int64_t LocalNow() const override;
    [[nodiscard]] int UtcOffsetMinutes() const override;
};

// A wall clock that tests set and move, forwards or backwards.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(int64_t localTicks = 0, int utcOffsetMinutes = 0)
        : now(localTicks), offset(utcOffsetMinutes) {}
    [[nodiscard]] int64_t LocalNow() const override { return now; }
    [[nodiscard]] int UtcOffsetMinutes() const override { return offset; }
    void Set(int64_t localTicks) { now = localTicks; }
    void Advance(double seconds) { now += static_cast<int64_t>(std::llround(seconds * kWallTicksPerSecond)); }
    void SetUtcOffsetMinutes(int minutes) { offset = minutes; }

private:
    int64_t now;
    int offset;
};

// Calendar helpers for wall-clock ticks.
struct DateTimeParts {
    int year, month, day, hour, minute, second;
    int64_t fractionTicks;   // 0 .. 9 999 999
};
int64_t WallTicksFromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
DateTimeParts DateFromWallTicks(int64_t ticks);

} // namespace engine
