// RandomGenerator: the one seedable generator; the same seed gives the same race everywhere.
#pragma once

#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    [[nodiscard]] uint64_t NextBits();                  // 64 uniform bits

    // Ranges, as the game uses them
    [[nodiscard]] int Range(int min, int maxExclusive);      // min when the range is empty
    [[nodiscard]] float Range(float min, float maxInclusive);
    [[nodiscard]] float Value();                              // [0, 1], both ends included

private:
    uint64_t state[4]{};
};

} // namespace engine
