#include "engine/random/RandomGenerator.h"

namespace engine {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void RandomGenerator::Seed(uint64_t seed) {
    for (auto& s : state) s = SplitMix(seed);
}

// xoshiro256**: small, fast, and the same sequence on every platform and standard library.
uint64_t RandomGenerator::NextBits() {
    const uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Multiply-shift keeps the bias below 2^-32 for any span an int can have.
    const uint64_t pick = static_cast<uint64_t>((static_cast<unsigned __int128>(NextBits()) * span) >> 64);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float RandomGenerator::Value() {
    constexpr uint32_t kSteps = (1u << 24) - 1;   // 24 bits fill a float's mantissa; both ends reachable
    const uint32_t pick = static_cast<uint32_t>(NextBits() >> 40);
    return static_cast<float>(pick > kSteps ? kSteps : pick) / static_cast<float>(kSteps);
}

float RandomGenerator::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

} // namespace engine
