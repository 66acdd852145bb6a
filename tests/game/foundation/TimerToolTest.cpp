// TimerTool: seconds since the last splash stamp, and actions run after a delay.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "tests/game/foundation/FoundationFixture.h"

using namespace game;
using namespace foundation_tests;

namespace {

// Checks whole seconds counted from a wall-clock stamp, and actions run after a delay on behalf of
// a component. The wall clock is moved by hand, while delays pass by running frames. Host is a
// bare component for the delayed actions to belong to, and the counter shows how often one has
// run.
struct Host : engine::Component {};

void Count(int* counter) { ++*counter; }

} // namespace

class Timers : public FoundationFixture {
protected:
    Host& host = GetEngine().CreateObject("host").AddComponent<Host>();
    int fired = 0;
};

TEST_F(Timers, GetSpawnBeforeAnyStampReturnsZeroAndStampsNow) {
    EXPECT_EQ(TimerTool::GetSpawn(), 0);
    EXPECT_EQ(TimerTool::LastDateTime, wallClock->LocalNow());
    wallClock->Advance(3.0);
    EXPECT_EQ(TimerTool::GetSpawn(), 3);
}

TEST_F(Timers, GetSpawnCountsWholeSecondsTruncatedTowardZeroAndGoesNegativeWhenTheClockGoesBack) {
    struct Case {
        double moved;   // seconds the wall clock moved after the stamp
        int spawn;
    };
    // Truncation toward zero shows in the negative rows: -1.5 gives -1, not -2, and -0.5 gives 0.
    const Case cases[] = {{9.9, 9}, {10.0, 10}, {0.0, 0}, {-0.5, 0}, {-1.5, -1}, {-30.0, -30}, {86400.0, 86400}};
    const int64_t stamped = wallClock->LocalNow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        // Put back to the same moment and stamped again for each row, so the moves do not add up.
        wallClock->Set(stamped);
        TimerTool::SetLastDateTime();
        wallClock->Advance(c.moved);
        EXPECT_EQ(TimerTool::GetSpawn(), c.spawn);
        EXPECT_EQ(TimerTool::GetSpawn(), c.spawn);   // asking leaves the stamp where it was
    }
}

TEST_F(Timers, AGameTimeDelayWaitsOutThePauseAndFiresOnceTheScaleIsRaised) {
    GetEngine().Time().SetTimeScale(0.f);
    TimerTool::TimerHelper([this] { Count(&fired); }, 1.f, host);
    RunSeconds(5.0);
    EXPECT_EQ(fired, 0);
    GetEngine().Time().SetTimeScale(1.f);
    // 0.98 stays just short of the delay and the next 0.04 passes it; the five paused seconds
    // count for nothing.
    RunSeconds(0.98);
    EXPECT_EQ(fired, 0);
    RunSeconds(0.04);
    EXPECT_EQ(fired, 1);
    RunSeconds(3.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ARealTimeDelayFiresAfterItsSecondsWhateverTheScale) {
    GetEngine().Time().SetTimeScale(0.f);
    TimerTool::TimerHelper([this] { Count(&fired); }, 1.f, host, false);
    RunSeconds(0.98);
    EXPECT_EQ(fired, 0);
    RunSeconds(0.04);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, AnActionNeverRunsWhenItsComponentEndsFirst) {
    TimerTool::TimerHelper([this] { Count(&fired); }, 1.f, host);
    RunSeconds(0.5);
    // Switching the object off ends the pending action, and switching it on again does not revive
    // it.
    host.GetObject().SetActive(false);
    host.GetObject().SetActive(true);
    RunSeconds(2.0);
    EXPECT_EQ(fired, 0);

    TimerTool::TimerHelper([this] { Count(&fired); }, 1.f, host);
    GetEngine().Destroy(host.GetObject());
    RunSeconds(2.0);
    EXPECT_EQ(fired, 0);
}
