// Stopwatch: stopped until started, resumed rather than reset by a restart, read in whole milliseconds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Stopwatch.h"

TEST(Stopwatch, CountsOnlyWhileRunningAndKeepsWhatItGatheredAcrossAStop) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Stopwatch watch(clock);
    clock->Advance(5.0);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);   // made stopped

    watch.Start();
    clock->Advance(1.2349);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1234);   // truncated
    watch.Stop();
    clock->Advance(10.0);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1234);

    watch.Start();
    watch.Start();   // a second start does not move the run's beginning
    clock->Advance(0.766);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 2000);
}

TEST(Stopwatch, WithoutAClockNeverMoves) {
    engine::Stopwatch watch;
    watch.Start();
    EXPECT_TRUE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
}
