/*
 * Converts between a local time with its UTC offset and a fixed-width text. Parse checks the
 * length first, then the separators, then the digits and their ranges, and builds the ticks only
 * once every field has passed. The fixed positions it reads depend on that first length check.
 */
#include "game/progression/RoundTripTime.h"

#include <cstdio>

#include "engine/time/Clock.h"

namespace game {

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * engine::kWallTicksPerSecond;
constexpr int kMaxOffsetMinutes = 14 * 60;   // the widest offset in use anywhere

// Reads exactly `digits` decimal digits at `at`; nullopt when any is missing.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
    // Tested before any character is read, so a field running past the end fails instead of
    // reading out of bounds.
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool DaysInMonthHold(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    // By this rule 2024 and 2000 are leap years and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

} // namespace

std::int64_t RoundTripTime::UtcTicks() const {
    // 10:00 at +08:00 has 480 minutes taken off and becomes 02:00 UTC; a negative offset moves the
    // time forward instead.
    return localTicks - static_cast<std::int64_t>(offsetMinutes) * kTicksPerMinute;
}

std::string RoundTripTime::Format() const {
    const engine::DateTimeParts p = engine::DateFromWallTicks(localTicks);
    // The sign is printed separately, so the division works on a positive number: -330 becomes 5
    // and 30 and is written as -05:30.
    const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second, static_cast<long long>(p.fractionTicks), offsetMinutes < 0 ? '-' : '+',
                  offset / 60, offset % 60);
    return buffer;
}

std::optional<RoundTripTime> RoundTripTime::Parse(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.fffffff then +hh:mm, -hh:mm or Z
    constexpr size_t kDateTimeLength = 27;
    // Only 33 characters, with a numeric offset, or 28, ending in Z, get past this line.
    if (text.size() != kDateTimeLength + 6 && text.size() != kDateTimeLength + 1) return std::nullopt;
    auto at = [&](size_t i, char c) { return text[i] == c; };
    if (!at(4, '-') || !at(7, '-') || !at(10, 'T') || !at(13, ':') || !at(16, ':') || !at(19, '.')) return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    const auto fraction = Digits(text, 20, 7);
    if (!year || !month || !day || !hour || !minute || !second || !fraction) return std::nullopt;
    // Year 0 is refused because ticks count from year 1, and so are 24:00 and a second of 60.
    if (*year < 1 || !DaysInMonthHold(*year, *month, *day) || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

    int offset = 0;
    if (text.size() == kDateTimeLength + 1) {
        if (!at(kDateTimeLength, 'Z')) return std::nullopt;
    } else {
        const char sign = text[kDateTimeLength];
        const auto hours = Digits(text, kDateTimeLength + 1, 2), minutes = Digits(text, kDateTimeLength + 4, 2);
        if ((sign != '+' && sign != '-') || !at(kDateTimeLength + 3, ':') || !hours || !minutes || *minutes > 59)
            return std::nullopt;
        offset = *hours * 60 + *minutes;
        // The limit is tested before the sign is applied, so it holds both ways: 14:00 gives 840
        // and passes, 14:01 fails.
        if (offset > kMaxOffsetMinutes) return std::nullopt;
        if (sign == '-') offset = -offset;
    }
    RoundTripTime time;
    // Seven fraction digits are already 100 ns ticks and need no scaling: .5000000 adds 5,000,000.
    time.localTicks = engine::WallTicksFromDate(*year, *month, *day, *hour, *minute, *second) + *fraction;
    time.offsetMinutes = offset;
    return time;
}

} // namespace game
