// Whole races through the real scenes, headless: every shipped level can be finished, by the
// careful bot and by both opponents, and the same seed gives the same race.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "app/headless/RaceRunner.h"
#include "content/course/CoursePlan.h"
#include "engine/log/Log.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GlobalObjectManager.h"
#include "support/ProcessState.h"

using namespace headless;
using ::testing::HasSubstr;

namespace {

struct LevelCase {
    std::string set;
    int level;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.set << " level " << c.level; }

std::vector<LevelCase> ShippedLevels() {
    std::vector<LevelCase> cases;
    const struct { const char* file; const char* set; content::CourseKind kind; } sets[] = {
        {"normal.json", "normal", content::CourseKind::Normal},
        {"winter.json", "winter", content::CourseKind::Winter},
        {"free.json", "free", content::CourseKind::Free}};
    for (const auto& s : sets) {
        const auto load = content::LoadCourseFile(std::string(GALLOP_CONTENT_DIR) + "/data/" + s.file, s.kind);
        const size_t n = load.set ? load.set->levels.size() : 0;
        for (size_t i = 0; i < n; ++i) cases.push_back({s.set, static_cast<int>(i) + 1});
    }
    return cases;
}

// Each race starts the process-wide game state afresh, as a new start of the program would.
class QuietRaces {
protected:
    QuietRaces() { Fresh(); engine::Log::SetStderrEnabled(false); }
    ~QuietRaces() {
        Fresh();
        engine::Log::SetStderrEnabled(true);
    }
    static void Fresh() { testing_support::ResetProcessState(); }
};

class Races : public ::testing::TestWithParam<LevelCase>, protected QuietRaces {
protected:
    RaceResult Run(BotKind bot, uint64_t seed = 7) {
        RaceOptions o;
        o.set = GetParam().set;
        o.level = GetParam().level;
        o.seed = seed;
        o.bot = bot;
        o.maxSeconds = 300;
        return RunRace(o);
    }
};

const HorseResult* Horse(const RaceResult& r, const std::string& name) {
    for (const auto& h : r.horses)
        if (h.horse == name) return &h;
    return nullptr;
}

} // namespace

TEST_P(Races, TheCarefulBotFinishesTheLevel) {
    const RaceResult r = Run(BotKind::Smart);
    EXPECT_TRUE(r.finished) << "after " << r.simSeconds << " s";
    EXPECT_EQ(r.level, GetParam().level);
    if (GetParam().set != "free") {
        EXPECT_GE(r.place, 1);
        EXPECT_EQ(r.board.size(), 3u);
    }
}

TEST_P(Races, BothOpponentsFinishWhileThePlayerStands) {
    if (GetParam().set == "free") GTEST_SKIP() << "no opponents in the free mode";
    const RaceResult r = Run(BotKind::Idle);
    for (const char* name : {"AIPlayer1", "AIPlayer2"}) {
        const HorseResult* h = Horse(r, name);
        ASSERT_NE(h, nullptr);
        if (!h->raced) continue;   // the early levels race fewer horses
        EXPECT_TRUE(h->finished) << name << " after " << r.simSeconds << " s, deaths " << h->deaths;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Races, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param.set + "_" + std::to_string(info.param.level); });

class RaceRuns : public ::testing::Test, protected QuietRaces {};

TEST_F(RaceRuns, TheSameSeedAndBotGiveTheSameRace) {
    RaceOptions o;
    o.level = 5;
    o.seed = 42;
    const RaceResult a = RunRace(o);
    Fresh();
    const RaceResult b = RunRace(o);
    ASSERT_EQ(a.events.size(), b.events.size());
    for (size_t i = 0; i < a.events.size(); ++i) {
        EXPECT_EQ(a.events[i].horse, b.events[i].horse);
        EXPECT_EQ(a.events[i].what, b.events[i].what);
        EXPECT_DOUBLE_EQ(a.events[i].simSeconds, b.events[i].simSeconds);
    }
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.clock, b.clock);
}

namespace {

struct Output {
    int code;
    std::string text;
};

Output RunGallop(const std::string& args) {
    Output out{-1, ""};
    FILE* pipe = ::popen((std::string(GALLOP_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.text.append(buf, n);
    const int status = ::pclose(pipe);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

} // namespace

TEST(RaceCommand, BadArgumentsExitWithTwoAndTheUsage) {
    for (const char* args : {"race", "race --level x", "race --level 1 --set moon", "race --level 1 --bot lazy",
                             "race --level 1 --frobnicate"}) {
        const Output o = RunGallop(args);
        EXPECT_EQ(o.code, 2) << args;
        EXPECT_THAT(o.text, HasSubstr("usage: gallop race")) << args;
    }
}

TEST(RaceCommand, ARaceThatRunsOutOfTimeExitsWithOneAndSaysSo) {
    const Output o = RunGallop("race --level 1 --bot idle --max-seconds 3");
    EXPECT_EQ(o.code, 1);
    EXPECT_THAT(o.text, HasSubstr("time ran out"));
}

TEST(RaceCommand, AFreeRunLostToTheThirdDeathIsNoFinish) {
    // Holding on through the bar door, the horse dies under it until its lives are gone.
    const Output o = RunGallop("race --set free --bot hold");
    EXPECT_EQ(o.code, 1);
    EXPECT_THAT(o.text, HasSubstr("the free run ended with the third death"));
}

TEST(RaceCommand, JsonOutputHoldsTheResult) {
    const Output o = RunGallop("race --level 1 --seed 3 --json");
    EXPECT_EQ(o.code, 0) << o.text;
    for (const char* key : {"\"level\":1", "\"set\":\"normal\"", "\"seed\":3", "\"finished\":true", "\"place\":1",
                            "\"board\":[", "\"clock\":", "\"deaths\":", "\"sim_seconds\":", "\"wall_seconds\":"})
        EXPECT_THAT(o.text, HasSubstr(key));
}
