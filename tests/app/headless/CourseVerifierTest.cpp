// The course verifier: every shipped level passes it, and a level nobody can finish fails it
// with the horses that stood still named.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/headless/CourseVerifier.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/store/TemporaryFolder.h"
#include "support/RunCommand.h"

using namespace headless;

namespace {

class Verifier : public ::testing::Test {
protected:
    Verifier() { engine::Log::SetStderrEnabled(false); }
    ~Verifier() override {
        engine::Log::SetStderrEnabled(true);
        content::SetCourseFolder(shipped);
    }
    // A course folder of our own whose set (normal unless named) is the given levels.
    void UseNormalSet(const std::string& levels, const std::string& set = "normal") {
        std::ofstream(courses.Path() / (set + ".json")) << R"({"levels":[)" << levels << "]}";
        content::SetCourseFolder(courses.Path().string());
    }

    const std::string shipped = content::CourseFolder();
    const engine::TemporaryFolder courses{"verify"};
};

} // namespace

TEST_F(Verifier, EveryShippedLevelPasses) {
    for (const char* set : {"normal", "winter", "free"}) {
        const SetReport report = VerifySet(set, 1);
        EXPECT_TRUE(report.error.empty()) << report.error;
        EXPECT_FALSE(report.levels.empty()) << set;
        for (const LevelReport& l : report.levels) {
            EXPECT_TRUE(l.PlayerFinishes()) << set << " level " << l.level << ": the smart bot does not finish";
            EXPECT_TRUE(l.OpponentsFinish()) << set << " level " << l.level << ": an opponent does not finish";
            EXPECT_TRUE(l.LateFinishes()) << set << " level " << l.level
                                          << ": a careful player who starts 20 s late does not finish (free: a lap)";
            EXPECT_THAT(l.offLane, ::testing::IsEmpty()) << set << " level " << l.level << ": a finisher stands in another's lane";
            EXPECT_THAT(l.propsOnRoute, ::testing::IsEmpty()) << set << " level " << l.level << ": a prop stands on the route";
            EXPECT_GT(l.clockMin, 0.0) << set << " level " << l.level;
        }
    }
}

TEST_F(Verifier, ALevelWalledOffFailsAndNamesTheHorsesThatStoodStill) {
    // A spinning block as wide as the track, turning about the vertical: it always stands across
    // the way, so the bot waits in front of it and the opponents stop at it for good.
    UseNormalSet(R"({"name":"Walled","route":[{"type":"straight","length":6},
        {"type":"movers","length":8,"pieces":[{"name":"Wall","at":4,"up":1.5,"size":[4.4,3,4.4],"Rotate":{}}]},
        {"type":"turn","direction":"left"},{"type":"finish"}]})");
    const SetReport report = VerifySet("normal", 1);
    ASSERT_EQ(report.levels.size(), 1u) << report.error;
    const LevelReport& l = report.levels[0];
    EXPECT_FALSE(l.Passed());
    EXPECT_FALSE(l.PlayerFinishes());
    EXPECT_THAT(l.stuck, ::testing::Contains(::testing::HasSubstr("Player, seed 1")));
    EXPECT_FALSE(report.Passed());
}

// A finisher stands where it stopped; one that a moving floor set off its line at the finish stands
// in another horse's lane, which no course may do.
TEST_F(Verifier, AFinishThatLeavesAnOpponentOffItsLaneFails) {
    UseNormalSet(R"({"name":"Drift","route":[{"type":"straight","length":6},{"type":"turn","direction":"left"},
        {"type":"movers","length":10,"gap":[0,10],"checkpoints":[],"pieces":[{"piece":"ground","name":"Drift","at":5,"up":-0.25,
         "size":[4.4,0.5,10],"MRS_Manager":{"movementProps":{"moveTowards":"across","movementStyle":"inLoop","moveDistance":1.5,"moveSpeed":0.4}}}]},
        {"type":"finish"}]})", "winter");
    const SetReport report = VerifySet("winter", 1);
    ASSERT_EQ(report.levels.size(), 1u) << report.error;
    const LevelReport& l = report.levels[0];
    EXPECT_THAT(l.offLane, ::testing::Contains(::testing::HasSubstr("off its lane")));
    EXPECT_FALSE(l.Passed());
}

// A designer's prop put down on the track fails its level with a line naming the level and the
// prop; one beside the track, and the props placed from the route, pass.
TEST(VerifyCommand, APropOnTheRouteFailsItsLevelWithALineNamingIt) {
    const engine::TemporaryFolder courses{"verify-props"};
    for (const auto& file : std::filesystem::directory_iterator(GALLOP_CONTENT_DIR "/data"))
        std::filesystem::copy_file(file.path(), courses.Path() / file.path().filename());
    std::ofstream(courses.Path() / "normal.json") << R"({"levels":[{"name":"Rock in the road","route":[
        {"type":"straight","length":10},{"type":"turn","direction":"left"},{"type":"finish"}],
        "scenery":{"props":[{"prop":"tree","step":1,"at":3,"across":-9},{"prop":"rock","step":1,"at":5,"across":1.5}]}}]})";
    const testing_support::CommandOutput text =
        testing_support::RunGallop("verify --set normal --seeds 1 --courses " + courses.Path().string() + " 2>/dev/null");
    EXPECT_EQ(text.code, 1) << text.text;
    EXPECT_THAT(text.text, ::testing::HasSubstr("normal   1  Rock in the road"));
    EXPECT_THAT(text.text, ::testing::HasSubstr("FAILS\n             prop on the route: rock (prop 2 of its scenery) at 1.5, 1.0 stands on the route"));
    EXPECT_THAT(text.text, ::testing::Not(::testing::HasSubstr("tree (prop 1")));
}

TEST_F(Verifier, TheCommandExitsWithTwoForBadArgumentsAndASetThatDoesNotLoad) {
    EXPECT_EQ(VerifyCommand({"--set", "moon"}), 2);
    EXPECT_EQ(VerifyCommand({"--seeds", "0"}), 2);
    EXPECT_EQ(VerifyCommand({"--seeds", "x"}), 2);
    EXPECT_EQ(VerifyCommand({"--frobnicate"}), 2);
    UseNormalSet("");
    EXPECT_EQ(VerifyCommand({"--set", "normal"}), 2);
}

// The printout a designer balances by: each level's dangers by kind and the opponents' pace beside
// the clock, and with --balance both bots' wins, read from a course folder of the designer's own.
TEST(VerifyCommand, PrintsTheDangersAndTheOpponentsPaceAndWithBalanceBothBotsWins) {
    const engine::TemporaryFolder courses{"verify-print"};
    for (const auto& file : std::filesystem::directory_iterator(GALLOP_CONTENT_DIR "/data"))
        std::filesystem::copy_file(file.path(), courses.Path() / file.path().filename());
    // Opponents race from level 3 on; the first two are plain.
    const std::string plain = R"({"name":"Plain","route":[{"type":"straight","length":6},{"type":"turn","direction":"left"},{"type":"finish"}]})";
    std::ofstream(courses.Path() / "normal.json") << R"({"levels":[)" << plain << "," << plain << R"(,
        {"name":"Bale and gap","route":[{"type":"straight","length":8},{"type":"hurdle"},{"type":"straight","length":4},
         {"type":"jump","gap":2},{"type":"straight","length":6},{"type":"turn","direction":"left"},
         {"type":"straight","length":6},{"type":"finish"}]}]})";
    const std::string line = "verify --set normal --seeds 2 --balance --courses " + courses.Path().string();

    const testing_support::CommandOutput json = testing_support::RunGallop(line + " --json 2>/dev/null");
    ASSERT_EQ(json.code, 0) << json.text;
    const nlohmann::json levels = nlohmann::json::parse(json.text)["levels"];
    ASSERT_EQ(levels.size(), 3u);
    const nlohmann::json& third = levels[2];
    EXPECT_EQ(third["dangers"], (nlohmann::json{{"bales", 1}, {"doors", 0}, {"moving", 0}, {"gaps", 1}, {"total", 2}}));
    const double length = third["length"], clock = third["opponent_clock"], pace = third["opponent_pace"];
    EXPECT_GT(clock, 0.0);
    EXPECT_NEAR(pace, length / clock, 1e-9);
    const int smart = third["wins"]["smart"], hold = third["wins"]["hold"];
    EXPECT_EQ(levels[0]["opponent_clock"], 0.0) << "nobody races the player on level 1";

    const testing_support::CommandOutput text = testing_support::RunGallop(line + " 2>/dev/null");
    ASSERT_EQ(text.code, 0) << text.text;
    EXPECT_THAT(text.text, ::testing::HasSubstr("opp.clock  pace"));
    char pacing[32], wins[96];
    std::snprintf(pacing, sizeof pacing, " %.1f %5.2f ", clock, pace);
    EXPECT_THAT(text.text, ::testing::HasSubstr(pacing));
    EXPECT_THAT(text.text, ::testing::HasSubstr("     1    0    0   1  ok\n")) << "bale, door, moving, gap";
    std::snprintf(wins, sizeof wins, "normal   3  Bale and gap                %d/2    %d/2\n", smart, hold);
    const size_t table = text.text.find("wins over seeds 1..2");
    ASSERT_NE(table, std::string::npos) << text.text;
    EXPECT_THAT(text.text.substr(table), ::testing::HasSubstr(wins));
    EXPECT_THAT(text.text.substr(table), ::testing::Not(::testing::HasSubstr("Plain")))
        << "a level nobody else races has no wins to weigh";
}
