// Routines: game-time and real-time waits, and their end with their owner.
#include <gmock/gmock.h>

#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

namespace {

struct Host : Component {};

Routine CountAfter(float seconds, bool realTime, int* counter) {
    if (realTime) co_await WaitRealtime(seconds);
    else co_await WaitSeconds(seconds);
    ++*counter;
}

Routine Forever(int* resumes) {
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

// Keeps a flag up while its frame lives: the frame's destruction lowers it.
struct Guard {
    bool* alive;
    ~Guard() { *alive = false; }
};
Routine Guarded(bool* alive) {
    Guard guard{alive};
    *alive = true;
    // The wait is far longer than the few frames its test runs, so the flag falls because the
    // frame is destroyed and not because the body finishes.
    co_await WaitSeconds(100.f);
}

} // namespace

class Routines : public EngineFixture {
protected:
    Host& host = GetEngine().CreateObject("host").AddComponent<Host>();
};

TEST_F(Routines, AGameTimeWaitStretchesWithTheTimeScaleAndStopsAtZero) {
    int count = 0;
    host.StartRoutine(CountAfter(1.f, false, &count));
    GetEngine().Time().SetTimeScale(0.f);
    RunSeconds(5.0);
    EXPECT_EQ(count, 0);
    GetEngine().Time().SetTimeScale(0.5f);
    // At half scale 1.9 real seconds are 0.95 game seconds, short of the one-second wait; the next
    // 0.2 bring the total to 1.05.
    RunSeconds(1.9);
    EXPECT_EQ(count, 0);
    RunSeconds(0.2);
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, ARealTimeWaitIgnoresTheTimeScale) {
    int count = 0;
    GetEngine().Time().SetTimeScale(0.f);
    host.StartRoutine(CountAfter(1.f, true, &count));
    // Game time stands still here, so only real time can end the wait: 0.98 seconds fall short,
    // 1.02 in total pass it.
    RunSeconds(0.98);
    EXPECT_EQ(count, 0);
    RunSeconds(0.04);
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, WaitsCountIntegerTicksSoManyShortWaitsDoNotDrift) {
    int count = 0;
    // i % 10 + 1 spreads the waits over 0.1 to 1.0 seconds, 60 routines for each length. The
    // longest end just as the run does, so a wait that came out a little too long would leave
    // count below 600.
    for (int i = 0; i < 600; ++i) host.StartRoutine(CountAfter(0.1f * static_cast<float>(i % 10 + 1), false, &count));
    RunSeconds(1.0, 0.01);
    EXPECT_EQ(count, 600);
}

TEST_F(Routines, ARoutineRunsAtOnceUpToItsFirstWait) {
    int count = 0;
    host.StartRoutine(CountAfter(0.f, false, &count));
    EXPECT_EQ(count, 0);   // waits of zero still yield to the next frame's routine step
    Frame();
    EXPECT_EQ(count, 1);
}

struct EndCase {
    const char* name;
    void (*end)(Engine&, Host&);
};

class RoutineOwnerEnds : public Routines, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineOwnerEnds, DestroysTheFrameAndNeverResumesIt) {
    int resumes = 0;
    bool alive = false;
    host.StartRoutine(Forever(&resumes));
    host.StartRoutine(Guarded(&alive));
    Frame();
    // StartRoutine ran Forever up to its first wait without counting, so this one frame accounts
    // for the single resume.
    EXPECT_EQ(resumes, 1);
    EXPECT_TRUE(alive);
    GetParam().end(GetEngine(), host);
    Frame();
    // Three further frames would carry resumes past 2 if the routine were still being resumed.
    Frames(3);
    EXPECT_LE(resumes, 2);   // a destroy takes effect at the frame's end
    EXPECT_FALSE(alive);
    EXPECT_EQ(GetEngine().Routines().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Owner, RoutineOwnerEnds,
    ::testing::Values(EndCase{"Disabled", [](Engine&, Host& h) { h.SetEnabled(false); }},
                      EndCase{"Deactivated", [](Engine&, Host& h) { h.GetObject().SetActive(false); }},
                      EndCase{"ParentDeactivated",
                              [](Engine& e, Host& h) {
                                  SceneObject& p = e.CreateObject("p");
                                  // The host's own object is not switched off here: the end of its
                                  // routines has to follow from the parent's state.
                                  h.GetObject().SetParent(&p);
                                  p.SetActive(false);
                              }},
                      EndCase{"Destroyed", [](Engine& e, Host& h) { e.Destroy(h.GetObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct SelfStopper : Component {
    int after = 0;
    static Routine Body(SelfStopper* self) {
        co_await NextFrame();
        self->GetObject().SetActive(false);   // ends this very routine from inside it
        // The body is still running when its object goes inactive, so its frame has to survive
        // until the next wait. That is why after reaches 1, while the increment behind the second
        // wait is not reached.
        ++self->after;
        co_await NextFrame();
        ++self->after;
    }
};
} // namespace

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepAndThenEnds) {
    auto& s = GetEngine().CreateObject("s").AddComponent<SelfStopper>();
    s.StartRoutine(SelfStopper::Body(&s));
    Frames(4);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(GetEngine().Routines().Count(), 0);
}

TEST_F(Routines, AnInactiveComponentCannotStartARoutine) {
    int count = 0;
    host.GetObject().SetActive(false);
    // Zero is the answer for a refused routine. Had it been kept, its wait of zero would have
    // raised count within the next frame.
    EXPECT_EQ(host.StartRoutine(CountAfter(0.f, false, &count)), 0u);
    Frames(2);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "inactive"));
}
