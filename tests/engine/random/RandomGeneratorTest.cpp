// The generator: integer ranges exclude the maximum, float ranges include both ends, seeds repeat.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/RandomGenerator.h"

using namespace engine;

TEST(RandomGenerator, TheSameSeedGivesTheSameSequence) {
    RandomGenerator a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Different seeds may agree on single draws, so one difference in a hundred is enough.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomGenerator, IntegerRangesExcludeTheMaximumAndReachEveryOtherValue) {
    RandomGenerator r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The range from -2 up to but excluding 3 holds five values, and 2000 draws make missing one
    // practically impossible.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(4, 4), 4);   // an empty range gives its minimum
    EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(RandomGenerator, FloatRangesStayWithinBothEnds) {
    RandomGenerator r(9);
    // Both start outside the range on the far side, so the first draw replaces them.
    float lo = 1.f, hi = 0.f;
    for (int i = 0; i < 100000; ++i) {
        const float v = r.Range(0.05f, 0.25f);
        ASSERT_GE(v, 0.05f);
        ASSERT_LE(v, 0.25f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // About 50 of the 100000 draws should fall within 0.0001 of each end.
    EXPECT_LT(lo, 0.0501f);
    EXPECT_GT(hi, 0.2499f);
}
