/*
 * Converts between calendar dates and wall ticks, and reads the system's local time in those
 * ticks. Both directions work in 400-year eras of 146097 days whose years begin on 1 March, which
 * puts the leap day at the very end of a year. LocalNow adds the UTC offset to the system clock's
 * time, so its result jumps when that offset changes.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace engine {

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before: 2024-02-29 is the last day of the
    // March-based year 2023.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * n + 2) / 5 is the number of days before month n counted from March as 0: April, n =
    // 1, gives 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFromUnixEpoch = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysFromUnixEpoch + 719162;   // 0001-01-01 lies 719 162 days before 1970-01-01
}

constexpr int64_t kTicksPerDay = 86400LL * kWallTicksPerSecond;

} // namespace

int64_t WallTicksFromDate(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kTicksPerDay +
           (hour * 3600LL + minute * 60LL + second) * kWallTicksPerSecond;
}

DateTimeParts DateFromWallTicks(int64_t ticks) {
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    // Division truncates towards zero, so tick -1 comes out as day 0, rest -1; this turns it into
    // the last tick of day -1.
    if (rest < 0) { rest += kTicksPerDay; --days; }
    // Moves day 0 to 306, its distance from 0000-03-01; from there the steps below give
    // 0001-01-01.
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    const int64_t secs = rest / kWallTicksPerSecond;
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(secs / 3600),
            static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60), rest % kWallTicksPerSecond};
}

int SystemWallClock::UtcOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

int64_t SystemWallClock::LocalNow() const {
    using namespace std::chrono;
    const int64_t unixTicks = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    const int64_t epoch = WallTicksFromDate(1970, 1, 1);
    return epoch + unixTicks + static_cast<int64_t>(UtcOffsetMinutes()) * 60 * kWallTicksPerSecond;
}

} // namespace engine
