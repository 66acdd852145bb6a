// The figures the fps command reports, worked out from small tables of frame times, and the
// command itself measuring a scene in a virtual display as a player reaches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/desktop/FrameStats.h"
#include "support/RunCommand.h"

namespace {

using desktop::FrameFigures;
using desktop::FrameStats;

// Frames of the given times, back to back from the start of the run.
FrameFigures FiguresOf(const std::vector<double>& ms, double warmUpSeconds = 0.0) {
    FrameStats stats(warmUpSeconds);
    double end = 0;
    for (double t : ms) {
        end += t / 1000.0;
        stats.Add(end, t);
    }
    return stats.Figures();
}

TEST(FrameStats, MedianAndSlowestPercentComeFromTheSortedTimesWhateverTheirOrder) {
    struct Case {
        const char* what;
        std::vector<double> ms;
        double median, slowest;
    };
    const std::vector<Case> cases = {
        {"one frame", {7.0}, 7.0, 7.0},
        {"odd count", {9.0, 5.0, 7.0}, 7.0, 9.0},
        {"even count takes the middle pair's mean", {8.0, 2.0, 6.0, 4.0}, 5.0, 8.0},
    };
    for (const Case& c : cases) {
        const FrameFigures f = FiguresOf(c.ms);
        EXPECT_EQ(f.frames, c.ms.size()) << c.what;
        EXPECT_DOUBLE_EQ(f.medianMs, c.median) << c.what;
        EXPECT_DOUBLE_EQ(f.slowestPercentMs, c.slowest) << c.what;
    }
}

TEST(FrameStats, TheSlowestPercentIsTheNinetyNinthOfAHundredFramesNotTheWorst) {
    std::vector<double> ms;
    for (int i = 1; i <= 100; ++i) ms.push_back(static_cast<double>(i));   // 1..100 ms, shuffled below
    std::swap(ms[3], ms[98]);
    std::swap(ms[0], ms[99]);
    const FrameFigures f = FiguresOf(ms);
    EXPECT_DOUBLE_EQ(f.slowestPercentMs, 99.0);
    EXPECT_DOUBLE_EQ(f.worstMs, 100.0);
    EXPECT_DOUBLE_EQ(f.medianMs, 50.5);

    ms.push_back(101.0);   // 101 frames: the 1 % now holds two of them
    EXPECT_DOUBLE_EQ(FiguresOf(ms).slowestPercentMs, 100.0);
}

TEST(FrameStats, TheSettledWorstLeavesOutFramesEndingInTheWarmUp) {
    // A 55 ms start-up frame, then a 30 ms hitch after the first second.
    FrameStats stats(1.0);
    stats.Add(0.055, 55.0);
    stats.Add(0.5, 10.0);
    stats.Add(1.0, 12.0);    // ends on the boundary: still warm-up
    stats.Add(1.03, 30.0);
    stats.Add(1.04, 10.0);
    const FrameFigures f = stats.Figures();
    EXPECT_DOUBLE_EQ(f.worstMs, 55.0);
    EXPECT_DOUBLE_EQ(f.worstSettledMs, 30.0);
    EXPECT_DOUBLE_EQ(f.worstSettledAt, 1.03);
}

TEST(FrameStats, ARunThatNeverLeavesTheWarmUpHasNoSettledWorstAndNoFramesNoFigures) {
    EXPECT_DOUBLE_EQ(FiguresOf({20.0, 40.0}, 1.0).worstSettledMs, 0.0);
    FrameStats none(1.0);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.Figures().frames, 0u);
}

// Any scene is measured as a player meets it: shown, its buttons pressed, then timed; and the
// window says when the opening screens first reached it.
TEST(FpsCommand, MeasuresAnySceneAfterItsPressesAndTellsWhenTheOpeningScreensFirstShowed) {
    if (!testing_support::HaveProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed; the window tests need a virtual display";
    const testing_support::CommandOutput store =
        testing_support::RunGallopInWindow("fps --scene MainMenu --after 1 --press Close,Close,StoreBtn,Close --seconds 1 --json");
    ASSERT_EQ(store.code, 0) << store.text;
    const nlohmann::json figures = nlohmann::json::parse(store.text, nullptr, false);
    ASSERT_FALSE(figures.is_discarded()) << store.text;
    EXPECT_EQ(figures.value("scene", ""), "MainMenu");
    EXPECT_GT(figures.value("frames", 0), 10);
    EXPECT_GT(figures.value("median_ms", 0.0), 0.0);
    EXPECT_GT(figures.value("peak_rss_mb", 0.0), 10.0);

    const testing_support::CommandOutput missing = testing_support::RunGallopInWindow("fps --scene MainMenu --press NoSuchButton --seconds 1");
    EXPECT_EQ(missing.code, 1);
    EXPECT_THAT(missing.text, ::testing::HasSubstr("gallop fps: no button 'NoSuchButton' to press in MainMenu"));

    // From the consent screen: the splash's first frame, then the menu's, each said once.
    const testing_support::CommandOutput opening = testing_support::RunGallopInWindow("fps --scene ConsentScene --after 0 --seconds 3 --verbose");
    ASSERT_EQ(opening.code, 0) << opening.text;
    for (const char* scene : {"SplashScreen", "MainMenu"})
        EXPECT_THAT(opening.text, ::testing::ContainsRegex(std::string("start-up: first frame of ") + scene + " on screen [0-9]+ ms after"))
            << scene;
}

} // namespace
