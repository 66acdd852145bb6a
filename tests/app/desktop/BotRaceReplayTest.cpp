// A recorded run shown in the window (play --replay) races frame for frame as the race runner
// raced it: on every shipped level, by the careful and the holding bot, recorded on the runner's
// clock and on a jittered display's, the window's race comes to the same board, clock, deaths and
// frame count.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "app/desktop/BotRace.h"
#include "app/headless/RaceRunner.h"
#include "app/host/CommandLine.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "support/ShippedLevels.h"

using testing_support::LevelCase;

namespace {

constexpr double kMaxSeconds = 150.0;          // of game time
constexpr double kWindowStartSeconds = 2.5;    // no race in the window starts before the offer's close button shows
constexpr double kBoardSeconds = 2.0;          // of game time play --replay leaves the board up, as the runner does

std::function<double()> JitteredDisplay() {
    auto gen = std::make_shared<std::mt19937>(11);
    return [gen] { return std::uniform_real_distribution<double>(1.0 / 144.0, 1.0 / 30.0)(*gen); };
}

// Steps the window's race of the run until its board has been up a while, as play --replay does.
host::RunOutcome ShownInTheWindow(std::shared_ptr<const host::RaceRun> run) {
    engine::ProcessState::ResetAll();
    desktop::BotRaceOptions options;
    options.replay = std::move(run);
    desktop::BotRace race(options);
    EXPECT_TRUE(race.Ready());
    while (race.Ready() && !race.ResultsShown() && !race.ReplayOver()) race.Step();
    const double boardAt = race.GameSeconds();
    while (race.ResultsShown() && race.GameSeconds() - boardAt < kBoardSeconds) race.Step();
    return race.Outcome();
}

class BotRaceReplay : public ::testing::TestWithParam<LevelCase> {
protected:
    BotRaceReplay() { engine::Log::SetStderrEnabled(false); }
    ~BotRaceReplay() override {
        engine::Log::SetStderrEnabled(true);
        engine::ProcessState::ResetAll();
    }
};

} // namespace

TEST_P(BotRaceReplay, TheWindowShowsARecordedRunToItsRecordedEnd) {
    for (bool paced : {false, true})
        for (host::BotKind bot : {host::BotKind::Smart, host::BotKind::Hold}) {
            SCOPED_TRACE(std::string(paced ? "a jittered display, " : "the runner's clock, ") + host::BotName(bot));
            engine::ProcessState::ResetAll();
            headless::RaceOptions o;
            o.set = GetParam().set;
            o.level = GetParam().level;
            o.seed = 3;
            o.bot = bot;
            o.maxSeconds = kMaxSeconds;
            if (paced) {
                o.framePace = JitteredDisplay();
                o.startAfterSeconds = kWindowStartSeconds;
            }
            const headless::RaceResult recorded = headless::RunRace(o);
            const host::RunOutcome shown = ShownInTheWindow(std::make_shared<const host::RaceRun>(recorded.run));
            EXPECT_EQ(shown, recorded.run.outcome) << host::OutcomeDifference(recorded.run.outcome, shown).value_or("");
        }
}

INSTANTIATE_TEST_SUITE_P(Shipped, BotRaceReplay, ::testing::ValuesIn(testing_support::ShippedLevels()),
                         testing_support::LevelCaseName());
