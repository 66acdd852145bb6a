// CoinMath: the one add for coin totals, which stops at the 32-bit ends instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// A wallet that wrapped would turn a rich player poor (and be saved so); every place that
// changes a coin total adds through this.
[[nodiscard]] constexpr std::int32_t AddCoinsSaturating(std::int32_t total, std::int32_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + delta;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

} // namespace game
