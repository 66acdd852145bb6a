// Frame pacer: a display of any rate runs the game one fixed frame per 1/60 s of its real time,
// never more than a quarter second's worth at once, and the game clock moves a frame each time.
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/FramePacer.h"

using namespace engine;

namespace {

struct DisplayCase {
    const char* name;
    double displayHz;
    int expectedFrames;   // game frames over one second of display frames, after the first
};

class FramePacerDisplays : public ::testing::TestWithParam<DisplayCase> {};

} // namespace

TEST_P(FramePacerDisplays, OneSecondOfDisplayFramesRunsSixtyGameFrames) {
    FramePacer pacer;
    ManualClock clock;
    int ticks = 0;
    EXPECT_EQ(pacer.Run(0, clock, [&] { ++ticks; }), 1) << "the display's first frame shows the game's first";
    const int64_t display = SecondsToTicks(1.0 / GetParam().displayHz);
    for (int i = 0; i < static_cast<int>(GetParam().displayHz + 0.5); ++i) (void)pacer.Run(display, clock, [&] { ++ticks; });
    EXPECT_NEAR(ticks - 1, GetParam().expectedFrames, 1);
    EXPECT_EQ(clock.Now(), static_cast<int64_t>(ticks) * SecondsToTicks(FramePacer::kFrameSeconds));
}

INSTANTIATE_TEST_SUITE_P(Rates, FramePacerDisplays,
                         ::testing::Values(DisplayCase{"at30Hz", 30.0, 60}, DisplayCase{"at60Hz", 60.0, 60},
                                           DisplayCase{"at144Hz", 144.0, 60}, DisplayCase{"at240Hz", 240.0, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacer, AFrameShorterThanAGameFrameRunsNoneAndTheRestWaitsForTheNext) {
    FramePacer pacer;
    (void)pacer.Due(0);
    const int64_t third = SecondsToTicks(FramePacer::kFrameSeconds / 3.0);
    EXPECT_EQ(pacer.Due(third), 0);
    EXPECT_EQ(pacer.Due(third), 0);
    EXPECT_EQ(pacer.Due(third + 1), 1);
}

TEST(FramePacer, AStallRunsAQuarterSecondAtMostAndDropsTheRest) {
    FramePacer pacer;
    (void)pacer.Due(0);
    EXPECT_EQ(pacer.Due(SecondsToTicks(3.0)), 15);
    EXPECT_EQ(pacer.Due(SecondsToTicks(FramePacer::kFrameSeconds)), 1) << "nothing of the stall is still owed";
}

TEST(FramePacer, TimeGoingBackRunsNothing) {
    FramePacer pacer;
    (void)pacer.Due(0);
    EXPECT_EQ(pacer.Due(-SecondsToTicks(1.0)), 0);
    EXPECT_EQ(pacer.Due(SecondsToTicks(FramePacer::kFrameSeconds)), 1);
}
