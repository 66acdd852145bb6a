// RoundTripTime: a local date and time with its offset from UTC, written and read back as the
// round-trip text "2026-12-23T10:00:00.0000000+08:00" (seven fraction digits, the offset).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct RoundTripTime {
    std::int64_t localTicks = 0;   // 100 ns ticks from 0001-01-01 00:00, local time
    int offsetMinutes = 0;         // local minus UTC

    // The instant, for comparing times taken under different offsets.
    [[nodiscard]] std::int64_t UtcTicks() const;

    // Text
    [[nodiscard]] std::string Format() const;
    // Exactly the form Format writes ("Z" is read as offset 0); nullopt for anything else,
    // a date that does not exist included.
    [[nodiscard]] static std::optional<RoundTripTime> Parse(std::string_view text);
};

} // namespace game
