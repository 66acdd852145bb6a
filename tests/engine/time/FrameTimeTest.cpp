// Frame time: scaled game time, real time, the clamp on long frames, and the calendar.
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"
#include "support/EngineFixture.h"

using namespace engine;

TEST(FrameTime, GameTimeFollowsTheScaleAndStopsAtZeroWhileRealTimeGoesOn) {
    FrameTime t;
    // The clamp of 0.25 s lies above the 0.1 s frames, so only the scale affects this test.
    const int64_t max = SecondsToTicks(0.25);
    t.Advance(SecondsToTicks(0.1), max);
    t.SetTimeScale(0.f);
    t.Advance(SecondsToTicks(0.1), max);
    t.SetTimeScale(0.5f);
    t.Advance(SecondsToTicks(0.1), max);
    // The three frames add 0.1 × 1, 0.1 × 0 and 0.1 × 0.5 to game time, which makes 0.15, while
    // real time takes 0.1 from each. The delta times below describe the last frame alone.
    EXPECT_DOUBLE_EQ(t.GameSeconds(), 0.15);
    EXPECT_DOUBLE_EQ(t.RealtimeSinceStartup(), 0.3);
    EXPECT_FLOAT_EQ(t.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(t.UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(t.FrameCount(), 3);
}

TEST(FrameTime, ALongStallFeedsTheGameAtMostTheClampButRealTimeKeepsIt) {
    FrameTime t;
    t.Advance(SecondsToTicks(3.0), SecondsToTicks(0.25));
    EXPECT_FLOAT_EQ(t.DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(t.RealtimeSinceStartup(), 3.0);
}

TEST(FrameTime, ASlowScaleDoesNotDriftOverManyFrames) {
    FrameTime t;
    t.SetTimeScale(1.f / 3.f);
    // 3000 frames of 1/60 s make about 50 s. Dropping a fraction of a tick in each frame would add
    // up over that many.
    for (int i = 0; i < 3000; ++i) t.Advance(SecondsToTicks(1.0 / 60.0), SecondsToTicks(0.25));
    // The float third is widened, not replaced by 1.0 / 3.0: the two differ by about 1e-8, which
    // over 50 s grows to about 5e-7 and exceeds the tolerance.
    EXPECT_NEAR(t.GameSeconds(), t.RealtimeSinceStartup() * static_cast<double>(1.f / 3.f), 1e-8);
}

TEST(WallClockCalendar, TicksAndDatesRoundTrip) {
    struct Case { int y, mo, d, h, mi, s; };
    for (Case c : {Case{1, 1, 1, 0, 0, 0}, Case{1970, 1, 1, 0, 0, 0}, Case{2024, 2, 29, 23, 59, 59},
                   Case{2026, 12, 23, 10, 0, 0}}) {
        const DateTimeParts p = DateFromWallTicks(WallTicksFromDate(c.y, c.mo, c.d, c.h, c.mi, c.s));
        EXPECT_EQ(p.year, c.y);
        EXPECT_EQ(p.month, c.mo);
        EXPECT_EQ(p.day, c.d);
        EXPECT_EQ(p.hour, c.h);
        EXPECT_EQ(p.minute, c.mi);
        EXPECT_EQ(p.second, c.s);
    }
    EXPECT_EQ(WallTicksFromDate(1, 1, 1), 0);
    EXPECT_EQ(WallTicksFromDate(1970, 1, 1), 621355968000000000LL);   // the Unix epoch in these ticks
}

TEST(WallClockCalendar, TheSystemClockIsNearTheUnixClock) {
    SystemWallClock clock;
    const int64_t unixNow = static_cast<int64_t>(std::time(nullptr));
    // Takes the local offset away to get UTC; an offset of 120 minutes removes 7200 seconds' worth
    // of ticks.
    const int64_t local = clock.LocalNow() - static_cast<int64_t>(clock.UtcOffsetMinutes()) * 60 * kWallTicksPerSecond;
    const int64_t seconds = (local - WallTicksFromDate(1970, 1, 1)) / kWallTicksPerSecond;
    // The two clocks are read one after the other and cut to whole seconds, so they may differ
    // slightly.
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(unixNow), 2.0);
}
