// The course verifier: every shipped level passes it, and a level nobody can finish fails it
// with the horses that stood still named.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/headless/CourseVerifier.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/store/TemporaryFolder.h"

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

TEST_F(Verifier, TheCommandExitsWithTwoForBadArgumentsAndASetThatDoesNotLoad) {
    EXPECT_EQ(VerifyCommand({"--set", "moon"}), 2);
    EXPECT_EQ(VerifyCommand({"--seeds", "0"}), 2);
    EXPECT_EQ(VerifyCommand({"--seeds", "x"}), 2);
    EXPECT_EQ(VerifyCommand({"--frobnicate"}), 2);
    UseNormalSet("");
    EXPECT_EQ(VerifyCommand({"--set", "normal"}), 2);
}
