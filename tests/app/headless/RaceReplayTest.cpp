// A race recorded as its finger played it races again to the same end on every shipped level,
// by the careful and the holding bot, on the runner's clock and on the window's paced clock; a
// run is refused when its file is not a run or its course has changed since.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/headless/RaceReplay.h"
#include "app/headless/RaceRunner.h"
#include "app/host/CommandLine.h"
#include "app/host/RaceRun.h"
#include "app/host/RaceSetup.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "support/ShippedLevels.h"

using namespace headless;
using testing_support::LevelCase;

namespace {

// In the window no race starts before the offer's close button shows, 2 s in.
constexpr double kWindowStartSeconds = 2.5;
// The free course has no finish, so a run on it ends here or with the last life, and the replay
// has to stop at the same place.
constexpr double kMaxSeconds = 150.0;   // of game time

// A display whose frames take anywhere from 1/144 s to 1/30 s, seeded.
std::function<double()> JitteredDisplay() {
    // The generator sits behind a shared pointer so that copies of the returned function draw from
    // one sequence instead of each repeating it. A new call starts again from the fixed seed,
    // which keeps the recorded races repeatable.
    auto gen = std::make_shared<std::mt19937>(7);
    return [gen] { return std::uniform_real_distribution<double>(1.0 / 144.0, 1.0 / 30.0)(*gen); };
}

struct Path {
    const char* name;
    bool window;
};
constexpr Path kPaths[] = {{"runner's clock", false}, {"window's clock", true}};
constexpr host::BotKind kBots[] = {host::BotKind::Smart, host::BotKind::Hold};

// Each race starts as a fresh program would, as each command does.
RaceResult Race(const RaceOptions& options) {
    // Without this the replay would start from whatever the recording left in the process-wide
    // state, and the two could differ for that reason alone.
    engine::ProcessState::ResetAll();
    return RunRace(options);
}

// Turns each event into one line, so two races compare in order with a readable difference on
// failure. std::to_string keeps six decimals, so times that differ by less than about a
// microsecond can count as equal.
std::vector<std::string> Events(const RaceResult& r) {
    std::vector<std::string> lines;
    for (const RaceEvent& e : r.events) lines.push_back(std::to_string(e.simSeconds) + " " + e.horse + " " + e.what);
    return lines;
}

class RaceReplay : public ::testing::TestWithParam<LevelCase> {
protected:
    RaceReplay() { engine::Log::SetStderrEnabled(false); }
    ~RaceReplay() override {
        engine::Log::SetStderrEnabled(true);
        engine::ProcessState::ResetAll();
    }
};

} // namespace

// Two clocks and two bots make four recordings for a level, and each is raced again. On the
// runner's clock the pace and start options keep their defaults.
TEST_P(RaceReplay, ARecordedRaceRacesAgainToTheSameEnd) {
    for (const Path& path : kPaths)
        for (host::BotKind bot : kBots) {
            SCOPED_TRACE(std::string(path.name) + ", " + host::BotName(bot));
            RaceOptions o;
            o.set = GetParam().set;
            o.level = GetParam().level;
            o.seed = 2;
            o.bot = bot;
            o.maxSeconds = kMaxSeconds;
            if (path.window) {
                o.framePace = JitteredDisplay();
                o.startAfterSeconds = kWindowStartSeconds;
            }
            const RaceResult recorded = Race(o);
            // Through the file, as gallop race --record and gallop replay pass it.
            const host::RunRead read = host::ParseRun(host::RunText(recorded.run));
            // An assertion and not an expectation, because the lines below dereference the run.
            ASSERT_TRUE(read.run) << read.error;
            EXPECT_FALSE(host::ReplayRefusal(*read.run));
            // The options are built from the parsed run alone. The bot, the seed and the jittered
            // display are not handed over, so anything the replay needs and the text lost shows up
            // as a different race.
            const RaceResult replayed = Race(ReplayOptions(std::make_shared<const host::RaceRun>(*read.run)));
            EXPECT_EQ(replayed.run.outcome, recorded.run.outcome);
            EXPECT_EQ(Events(replayed), Events(recorded));
            // The replay records its own finger as it goes. Equal lists show that the presses
            // landed on the same frames, even where a shift would not have changed the outcome.
            EXPECT_EQ(replayed.run.finger, recorded.run.finger);
        }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RaceReplay, ::testing::ValuesIn(testing_support::ShippedLevels()),
                         testing_support::LevelCaseName());

TEST(RaceRunFile, KeepsARunWholeThroughItsText) {
    host::RaceRun run;
    run.set = "winter";
    run.level = 4;
    run.seed = 9;
    run.course = "0123456789abcdef";
    run.startAfterSeconds = 2.5;
    run.paced = true;
    // The two equal times share one stretch, so four frames give three stretches. Frame 3 must
    // come back as exactly 1/30, which needs the text to keep full double precision, and frame 4
    // lies past the end, so At returns the fallback 0.5.
    for (double t : {1.0 / 144.0, 1.0 / 144.0, 0.0213, 1.0 / 30.0}) run.frameTimes.Add(t);
    // Each entry is a change that holds until the next one: down from frame 0, up at 120, down
    // again from 121 on. Frame 119 is therefore down and 5000 still is, while frame -1 comes
    // before the first change and counts as up.
    run.finger = {{0, true}, {120, false}, {121, true}};
    run.outcome = {{"Player", "AIPlayer1", "AIPlayer2"}, "0:41.3", 2, 2480};
    const host::RunRead read = host::ParseRun(host::RunText(run));
    ASSERT_TRUE(read.run) << read.error;
    EXPECT_EQ(host::RunText(*read.run), host::RunText(run));
    EXPECT_EQ(read.run->frameTimes.Stretches().size(), 3u);
    EXPECT_EQ(read.run->frameTimes.At(3, 0.0), 1.0 / 30.0);
    EXPECT_EQ(read.run->frameTimes.At(4, 0.5), 0.5);
    EXPECT_FALSE(read.run->FingerDownAt(-1));
    EXPECT_TRUE(read.run->FingerDownAt(119));
    EXPECT_FALSE(read.run->FingerDownAt(120));
    EXPECT_TRUE(read.run->FingerDownAt(5000));
}

TEST(RaceRunFile, RefusesWhatIsNotARunWithWhatIsWrong) {
    host::RaceRun good;
    good.course = "k";
    good.frameTimes.Add(1.0 / 60.0);
    const std::string text = host::RunText(good);
    // Spoils one spot of a good text, so that each case has a single thing wrong. The piece to
    // replace must occur in the text: if the format or a default of RaceRun changes, find returns
    // npos and replace throws out_of_range.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {"{\"version\":1}", "no \"kind\""},
        {with("\"version\":1", "\"version\":7"), "version 7"},
        {with("\"seed\":1,", ""), "no \"seed\""},
        {with("\"level\":1", "\"level\":\"one\""), "\"level\" is not"},
        {with("\"level\":1", "\"level\":0"), "below 1"},
        {with("\"set\":\"normal\"", "\"set\":\"summer\""), "\"set\""},
        {with("\"finger\":[]", "\"finger\":[[5,1],[2,0]]"), "out of order"},
        {with("\"finger\":[]", "\"finger\":[[5,3]]"), "not 0 and 1"},
        {with("[0.016666666666666666,1]", "[-1.0,1]"), "frame time out of range"},
        {with("\"deaths\":0", "\"deaths\":null"), "outcome: \"deaths\""},
    };
    for (const auto& c : cases) {
        const host::RunRead read = host::ParseRun(c.text);
        EXPECT_FALSE(read.run) << c.text;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.text << " said: " << read.error;
    }
}

TEST(RaceRunFile, ARunFromAnotherCourseIsRefused) {
    host::RaceRun run;
    run.level = 3;
    run.course = "not this course";
    // Level 3 exists, so only the course mark can be the reason here. With level 999 below, the
    // answer must name the missing level instead, although the course mark is still wrong.
    const auto refusal = host::ReplayRefusal(run);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("another course"), std::string::npos) << *refusal;
    run.level = 999;
    EXPECT_NE(host::ReplayRefusal(run).value_or("").find("no level 999"), std::string::npos);
}
