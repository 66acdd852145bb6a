// Course files: the shipped sets lay out, and bad files say where and what is wrong.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "content/course/CourseMeasure.h"
#include "content/course/CoursePlan.h"

using namespace content;
using ::testing::HasSubstr;

namespace {

// The macro must be a string literal, since it is joined to the folder's name at compile time. The
// closing slash lets callers append a bare file name.
std::string Dir() { return GALLOP_CONTENT_DIR "/data/"; }

// Compares the whole tag, case included; a tag that no piece carries gives 0.
int Count(const LevelPlan& level, const std::string& tag) {
    return static_cast<int>(std::count_if(level.pieces.begin(), level.pieces.end(),
                                          [&](const Piece& p) { return p.tag == tag; }));
}

} // namespace

// The level counts are exact, so adding or removing a shipped level means changing this table as
// well.
TEST(CoursePlan, EveryShippedSetLoadsWithItsLevelCount) {
    struct Case { const char* file; CourseKind kind; size_t levels; };
    for (const Case& c : {Case{"normal.json", CourseKind::Normal, 30}, Case{"winter.json", CourseKind::Winter, 10},
                          Case{"free.json", CourseKind::Free, 1}}) {
        const CourseLoad load = LoadCourseFile(Dir() + c.file, c.kind);
        // ASSERT rather than EXPECT, since the set is read right below and is empty after a failed
        // load.
        ASSERT_TRUE(load.set) << load.error;
        EXPECT_EQ(load.set->levels.size(), c.levels) << c.file;
        for (const LevelPlan& level : load.set->levels) {
            SCOPED_TRACE(std::string(c.file) + " level " + std::to_string(level.number));
            // The finish takes a waypoint too: a course with one corner and a finish has two.
            EXPECT_LE(level.waypoints.size(), static_cast<size_t>(kMaxWaypoints));
            EXPECT_GE(level.waypoints.size(), 2u) << "at least one corner";
            EXPECT_EQ(level.loop, c.kind == CourseKind::Free) << "the free course loops, every other ends at a finish";
            EXPECT_EQ(Count(level, "FinishPoint"), level.loop ? 0 : 1);
            EXPECT_GE(Count(level, "SpawnPoint"), 2);
        }
    }
}

// The kinds of danger a level holds, by what its pieces are.
std::set<std::string> Dangers(const LevelPlan& level) {
    // A hurdle that moves is a kind apart from the same hurdle standing still: a bale gives
    // "HayBale", one with a mover "HayBale moving".
    std::set<std::string> kinds;
    for (const Piece& p : level.pieces) {
        // A DeadPoint 100 units wide or more is no gap. On a level with a StopingPoint no
        // DeadPoint counts here, since the one under its bridge would pass for a jump's; the
        // bridge is counted below as MovingTrack.
        if (p.name == "DeadPoint" && p.size.x < 100.f && Count(level, "StopingPoint") == 0) kinds.insert("gap");
        // Hurdles, and the bridges of stopping points; moving ground beside the track carries, it does not kill.
        if (p.kind == PieceKind::Hurdle || p.name == "MovingTrack") kinds.insert(p.mover ? p.name + " moving" : p.name);
    }
    // Finds the gap that the loop passes over on a level with both a jump and a stopping point:
    // there a JumpPoint stands beside more than one DeadPoint.
    if (Count(level, "JumpPoint") > 0 && Count(level, "DeadPoint") > 1) kinds.insert("gap");
    return kinds;
}

// Walks the levels in the order they are played and keeps the kinds met so far, so swapping two
// levels in the file can fail this test even if neither level changed.
TEST(CoursePlan, TheNormalLadderBringsInOneNewDangerAtATime) {
    const CourseLoad load = LoadCourseFile(Dir() + "normal.json", CourseKind::Normal);
    ASSERT_TRUE(load.set) << load.error;
    std::set<std::string> known;
    for (const LevelPlan& level : load.set->levels) {
        std::set<std::string> fresh;
        for (const std::string& kind : Dangers(level))
            if (!known.count(kind)) fresh.insert(kind);
        EXPECT_LE(fresh.size(), 1u) << "level " << level.number << " brings in " << ::testing::PrintToString(fresh);
        // Only a level with exactly one new kind is held to this. With none, fresh.begin() would
        // have nothing to point at; with more, the check above has failed already.
        if (fresh.size() == 1) {
            // A new kind comes on a level of its own: nothing met before beside it but gaps.
            for (const std::string& kind : Dangers(level))
                EXPECT_TRUE(fresh.count(kind) || kind == "gap") << "level " << level.number << " introduces "
                                                                << *fresh.begin() << " beside " << kind;
        }
        // Added only once the level has been judged, or its own new kind would count as known.
        known.insert(fresh.begin(), fresh.end());
    }
    // The ladder would also pass if it held few dangers or none, so the nine kinds it must have
    // shown by its last level are named here.
    for (const char* kind : {"gap", "HayBale", "BarDoor", "MovingTrack", "Pendulum moving", "SlidingBar moving",
                             "HayBale moving", "LiftingBar moving", "Sack moving"})
        EXPECT_TRUE(known.count(kind)) << kind;
}

// The kinds are pooled over both files, so a mover used only in the winter set is enough. A new
// MoverKind has to be added to the list below by hand to be covered.
TEST(CoursePlan, EveryMoverKindRacesInAShippedCourse) {
    std::set<MoverKind> seen;
    for (const auto& [file, kind] : {std::pair{"normal.json", CourseKind::Normal}, std::pair{"winter.json", CourseKind::Winter}}) {
        const CourseLoad load = LoadCourseFile(Dir() + file, kind);
        ASSERT_TRUE(load.set) << load.error;
        for (const LevelPlan& level : load.set->levels)
            for (const Piece& p : level.pieces)
                if (p.mover) seen.insert(p.mover->kind);
    }
    // The enum is printed as its number, which is what a failure will show.
    for (MoverKind k : {MoverKind::AnimationManager, MoverKind::MRS_Manager, MoverKind::MovementManager,
                        MoverKind::HurdleMovements, MoverKind::Rotate, MoverKind::ObjectRotator})
        EXPECT_TRUE(seen.count(k)) << static_cast<int>(k);
}

// A sack only drops straight down, so it stops the player only if it hangs over the player's lane.
TEST(CoursePlan, EverySackDropsAcrossThePlayersLane) {
    constexpr float kHorseHalfWidth = 0.3f;   // units
    int sacks = 0;
    for (const auto& [file, kind] : {std::pair{"normal.json", CourseKind::Normal}, std::pair{"winter.json", CourseKind::Winter}}) {
        // The raw file is read instead of the laid-out plan, because there a sack's `across` is
        // still measured across the track and compares directly with a lane's offset, whatever way
        // the track has turned by then.
        std::ifstream in(Dir() + file);
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (size_t li = 0; li < doc["levels"].size(); ++li) {
            // Lanes are asked for by level number, which counts from 1, while the list counts from
            // 0.
            const int number = static_cast<int>(li) + 1;
            // Stays 0 if no lane is the player's.
            float playerLane = 0.f;
            for (const Lane& lane : LanesFor(kind, number))
                if (lane.who == "player") playerLane = lane.offset;
            // Most step types have no pieces; the empty default lets them pass through the same
            // loop.
            for (const auto& step : doc["levels"][li]["route"])
                for (const auto& piece : step.value("pieces", nlohmann::json::array()))
                    if (piece.value("name", "") == "Sack") {
                        ++sacks;
                        // A sack without `across` hangs at 0. The first entry of its size is its
                        // width across the track.
                        const float across = piece.value("across", 0.f), halfWidth = piece["size"][0].get<float>() / 2.f;
                        // The two overlap while their middles are closer than their half widths
                        // together: a sack 2 wide at 0 reaches a horse at 1.2, as 1.2 < 1 + 0.3,
                        // but not one at 1.4.
                        EXPECT_LT(std::abs(across - playerLane), halfWidth + kHorseHalfWidth) << file << " level " << number;
                    }
        }
    }
    // Without a single sack in the files the loop would check nothing and still pass.
    EXPECT_GT(sacks, 0);
}

// The curve rises: each block of five levels is on average at least as long along its route and
// holds at least as many dangers as the block before it.
TEST(CoursePlan, EachBlockOfFiveLevelsIsAtLeastAsLongAndAsDangerousAsTheOneBefore) {
    constexpr size_t kBlock = 5;
    for (const auto& [file, kind] : {std::pair{"normal.json", CourseKind::Normal}, std::pair{"winter.json", CourseKind::Winter}}) {
        const CourseLoad load = LoadCourseFile(Dir() + file, kind);
        ASSERT_TRUE(load.set) << load.error;
        const std::vector<LevelPlan>& levels = load.set->levels;
        // Starting from 0 lets the first block of each file pass; declared inside the loop, so
        // winter is not measured against the end of the normal set.
        float lastLength = 0.f, lastDangers = 0.f;
        for (size_t first = 0; first < levels.size(); first += kBlock) {
            // The last block may be short: with 32 levels it would hold two, and dividing by end -
            // first keeps its average true.
            const size_t end = std::min(levels.size(), first + kBlock);
            float length = 0.f, dangers = 0.f;
            for (size_t i = first; i < end; ++i) {
                length += levels[i].routeLength;
                dangers += static_cast<float>(CountDangers(levels[i]).Total());
            }
            length /= static_cast<float>(end - first);
            dangers /= static_cast<float>(end - first);
            // Equal averages pass; only a drop fails. Single levels may still be shorter or easier
            // than the one before, as long as their block holds up.
            EXPECT_GE(length, lastLength) << file << " levels " << first + 1 << " to " << end;
            EXPECT_GE(dangers, lastDangers) << file << " levels " << first + 1 << " to " << end;
            lastLength = length;
            lastDangers = dangers;
        }
    }
}

TEST(CoursePlan, LevelsStartWhereTheRaceControllerPutsTheHorses) {
    // Level numbers count from 1. In the normal set level 2 starts 80 units along -x from level 1,
    // while winter's level 2 starts at the origin.
    EXPECT_EQ(StartFor(CourseKind::Normal, 1), engine::Vec3(0, 0, 0));
    EXPECT_EQ(StartFor(CourseKind::Normal, 2), engine::Vec3(-80, 0, 0));
    EXPECT_EQ(StartFor(CourseKind::Winter, 2), engine::Vec3(0, 0, 0));
    const CourseLoad load = LoadCourseFile(Dir() + "normal.json", CourseKind::Normal);
    ASSERT_TRUE(load.set);
    // Index 1 is level 2, the one that starts at x = -80.
    const LevelPlan& two = load.set->levels[1];
    // Its first ground piece runs under the horses' start at (-80, 0.51, -8).
    const Piece& first = two.pieces.front();
    EXPECT_NEAR(first.center.x, -80.f, 1e-4f);
    // The centre less half the depth is the piece's near edge. A piece centred at z -7.5 and 7
    // deep begins at -11, behind the horses at -8, so they stand on ground.
    EXPECT_LT(first.center.z - first.size.z / 2.f, -8.f);
}

TEST(CoursePlan, EachLaneGetsItsOwnCornerVolume) {
    const CourseLoad load = LoadCourseFile(Dir() + "normal.json", CourseKind::Normal);
    ASSERT_TRUE(load.set);
    struct Case { int level; int lanes; };
    // Levels with one, two and three lanes. A level 3 with three corners, for example, needs 3 * 2
    // = 6 volumes.
    for (Case c : {Case{1, 1}, Case{3, 2}, Case{5, 3}}) {
        const LevelPlan& level = load.set->levels[static_cast<size_t>(c.level - 1)];
        // The last waypoint is the finish, not a corner. This holds for the normal set; a looping
        // course has no such extra waypoint.
        const int corners = static_cast<int>(level.waypoints.size()) - 1;
        EXPECT_EQ(Count(level, "RotateLeft") + Count(level, "RotateRight"), corners * c.lanes) << "level " << c.level;
    }
}

TEST(CoursePlan, ALeftTurnPutsEachLanesCornerOnTheDiagonal) {
    const CourseLoad load = ParseCourse(
        R"({"levels":[{"route":[{"type":"straight","length":10},{"type":"turn","direction":"left"},{"type":"finish"}]}]})",
        "t.json", CourseKind::Winter);
    ASSERT_TRUE(load.set) << load.error;
    const LevelPlan& level = load.set->levels[0];
    // Start pad 7 from z -11 plus 10 of straight: the corner square's centre is 2.2 further.
    const engine::Vec3 corner = level.waypoints[0];
    // -11 + 7 + 10 puts the end of the straight at z = 6, and half the track's width of 4.4 puts
    // the corner at 8.2.
    EXPECT_NEAR(corner.z, -11.f + 7.f + 10.f + kTrackWidth / 2.f, 1e-4f);
    for (const Piece& p : level.pieces) {
        if (p.tag != "RotateLeft") continue;
        // Heading +z (right is +x): a lane at offset d turns at corner + d * (1, 0, 1).
        const float d = p.center.x - corner.x;
        // Before the turn a lane lies d to the right along x; heading -x, right is +z, so it lies
        // d along z. Only the point shifted by d on both axes is on the lane before and after: for
        // d = 1.2, corner + (1.2, 0, 1.2).
        EXPECT_NEAR(p.center.z - corner.z, d, 1e-4f) << p.name;
    }
    // After the left turn the track heads along -x.
    EXPECT_LT(level.waypoints[1].x, corner.x);
}

// The texts are parsed from memory; "bad.json" only names the source in the message. Each expected
// text is a part of the error, so some rows pin the file and level and others just the step and
// the fault.
TEST(CoursePlan, BadFilesNameTheFileTheLevelAndTheFault) {
    struct Case { const char* text; const char* want; };
    for (const Case& c : {
             Case{"{", "bad.json: not valid JSON"},
             Case{R"({"levels":[]})", "bad.json: needs a non-empty 'levels' list"},
             Case{R"({"levels":[{"route":[{"type":"finish"}]},{"route":[]}]})", "bad.json: level 2: needs a non-empty 'route'"},
             Case{R"({"levels":[{"route":[{"type":"spiral"},{"type":"finish"}]}]})", "level 1: step 1: unknown step type 'spiral'"},
             Case{R"({"levels":[{"route":[{"type":"straight","length":5},{"type":"loop"}]}]})", "step 2: only the free course loops"},
             Case{R"({"levels":[{"route":[{"type":"straight","length":"far"},{"type":"finish"}]}]})", "step 1: 'length' must be a number"},
             Case{R"({"levels":[{"route":[{"type":"jump","gap":9},{"type":"finish"}]}]})", "step 1: 'gap' must lie between 1 and 2.5"},
             Case{R"({"levels":[{"route":[{"type":"jump","gap":2.6},{"type":"finish"}]}]})", "step 1: 'gap' must lie between 1 and 2.5"},
             Case{R"({"levels":[{"route":[{"type":"straight","length":0.5},{"type":"finish"}]}]})", "'length' must lie between 1 and 200"},
             Case{R"({"levels":[{"route":[{"type":"straight","length":5,"coins":2.5},{"type":"finish"}]}]})", "step 1: 'coins' must be a whole number"},
             Case{R"({"levels":[{"route":[{"type":"straight","length":5}]}]})", "step 1: the last step must be the finish"},
             Case{R"({"levels":[{"route":[{"type":"finish"},{"type":"finish"}]}]})", "step 1: the finish must be the last step"},
             Case{R"({"levels":[{"route":[{"type":"turn","direction":"up"},{"type":"finish"}]}]})", "'direction' must be"},
             Case{R"({"levels":[{"route":[{"type":"turn","direction":"left"},{"type":"turn","direction":"left"},{"type":"turn","direction":"left"},{"type":"turn","direction":"left"},{"type":"turn","direction":"left"},{"type":"turn","direction":"left"},{"type":"turn","direction":"left"},{"type":"finish"}]}]})",
                  "level 1: 7 corners; at most 6 fit, since the race set-up keeps seven waypoints"},
         }) {
        const CourseLoad load = ParseCourse(c.text, "bad.json", CourseKind::Normal);
        // A faulty level leaves the whole set empty, even where, as in the third row, the level
        // before it is sound.
        EXPECT_FALSE(load.set) << c.text;
        EXPECT_THAT(load.error, HasSubstr(c.want));
    }
    // The same form of message for a file that cannot be opened, which only the loading call can
    // meet.
    EXPECT_THAT(LoadCourseFile("/nonexistent/x.json", CourseKind::Normal).error, HasSubstr("/nonexistent/x.json: cannot be read"));
}

// A free run ends with its last life, never at a line: its course must close on itself.
TEST(CoursePlan, TheFreeCourseIsALoopBackToItsStartWithoutAFinish) {
    // Nine steps with marks for the lengths of the sides, so whatever is put after them is step 10
    // in the messages below.
    const std::string square = R"({"type":"straight","length":10},{"type":"turn","direction":"left"},{"type":"straight","length":%W},)"
                               R"({"type":"turn","direction":"left"},{"type":"straight","length":%S},{"type":"turn","direction":"left"},)"
                               R"({"type":"straight","length":%W},{"type":"turn","direction":"left"},{"type":"straight","length":%N},)";
    auto level = [&](const char* west, const char* south, const char* north, const char* end) {
        std::string route = square;
        // %W stands in the route twice, so each mark is replaced until none is left. The search
        // ends because the numbers put in contain no mark; 2 is the length of a mark.
        for (const auto& [mark, value] : {std::pair{"%W", west}, {"%S", south}, {"%N", north}})
            for (size_t at; (at = route.find(mark)) != std::string::npos;) route.replace(at, 2, value);
        return R"({"levels":[{"route":[)" + route + end + "]}]}";
    };
    // North 7 + 10 + 2.2 to the first corner, south 2.2 + 2 + S + 2.2, north again 2.2 + 2 + N:
    // the square closes when S = N + 17.
    const CourseLoad closed = ParseCourse(level("6", "25", "8", R"({"type":"loop"})"), "free.json", CourseKind::Free);
    ASSERT_TRUE(closed.set) << closed.error;
    const LevelPlan& plan = closed.set->levels[0];
    EXPECT_TRUE(plan.loop);
    EXPECT_EQ(plan.waypoints.size(), 4u) << "its corners, and no finish after them";
    EXPECT_EQ(Count(plan, "FinishPoint"), 0);

    struct Case { std::string text; const char* want; };
    // With north at 7 the south side should be 24, so 25 ends 1 unit off. A fifth turn ends facing
    // the wrong way, and there only the start of the phrase about the end is checked. The last two
    // rows put a finish, or a step after the loop, where neither may stand.
    for (const Case& c : {
             Case{level("6", "25", "7", R"({"type":"loop"})"), "step 10: the loop must come back to the start facing the way it starts; it ends 1 units away"},
             Case{level("6", "25", "8", R"({"type":"turn","direction":"left"},{"type":"loop"})"), "it ends"},
             Case{level("6", "25", "8", R"({"type":"finish"})"), "step 10: the free course has no finish"},
             Case{level("6", "25", "8", R"({"type":"loop"},{"type":"straight","length":2})"), "step 10: the loop must be the last step"},
         }) {
        const CourseLoad load = ParseCourse(c.text, "free.json", CourseKind::Free);
        EXPECT_FALSE(load.set) << c.text;
        EXPECT_THAT(load.error, HasSubstr(c.want));
    }
}

// A field of the wrong type is a fault of the file like any other, never an escaping exception.
TEST(CoursePlan, AFieldOfTheWrongTypeIsReportedLikeAnyOtherFault) {
    const std::string finish = R"({"type":"finish"})";
    struct Case { std::string text; const char* want; };
    // Besides wrong types there are numbers of 1e300, valid JSON but far beyond a float, which
    // must meet the range check, and a level that is a bare 7 instead of an object.
    const Case cases[] = {
        {R"({"levels":[{"name":7,"route":[)" + finish + "]}]}", "bad.json: level 1: 'name' must be text"},
        {R"({"levels":[{"name":["a"],"route":[)" + finish + "]}]}", "bad.json: level 1: 'name' must be text"},
        {R"({"levels":[{"route":[{"type":"turn","direction":1},)" + finish + "]}]}", "level 1: step 1: 'direction' must be text"},
        {R"({"levels":[{"route":[{"type":"straight","length":1e300},)" + finish + "]}]}", "step 1: 'length' must lie between"},
        {R"({"levels":[{"route":[{"type":"door","phase":-1e300},)" + finish + "]}]}", "step 1: 'phase' must lie between"},
        {R"({"levels":[{"route":[)" + finish + "]},7]}", "bad.json: level 2: needs a non-empty 'route'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared outside the macro, which runs its statement in a block of its own; a variable
        // declared in there would be gone by the next line.
        CourseLoad load;
        ASSERT_NO_THROW(load = ParseCourse(c.text, "bad.json", CourseKind::Normal));
        EXPECT_FALSE(load.set);
        EXPECT_THAT(load.error, HasSubstr(c.want));
    }
}

// No file may make a race run for minutes: the set's size has limits, checked with a clear line.
TEST(CoursePlan, ASetBeyondItsSizeLimitsIsRefusedWithTheLimit) {
    const std::string finish = R"({"type":"finish"})";
    const std::string level = R"({"route":[)" + finish + "]}";
    // Leaves a comma after every item, the last one too, so something must follow it; JSON allows
    // no comma before a closing bracket.
    auto repeat = [](const std::string& item, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += item + ",";
        return out;
    };
    // The finish is a step as well: n repeated steps make a level of n + 1.
    auto oneLevel = [&](const std::string& steps) { return R"({"levels":[{"route":[)" + steps + finish + "]}]}"; };
    // The last level is added without a comma, hence n - 1 repeats.
    auto levels = [&](int n) { return R"({"levels":[)" + repeat(level, n - 1) + level + "]}"; };

    // The limits themselves are still allowed: exactly kMaxLevels levels, and kMaxStepsPerLevel -
    // 1 straights with the finish.
    EXPECT_TRUE(ParseCourse(levels(kMaxLevels), "big.json", CourseKind::Normal).set);
    EXPECT_TRUE(ParseCourse(oneLevel(repeat(R"({"type":"straight","length":1})", kMaxStepsPerLevel - 1)), "big.json", CourseKind::Normal).set);
    struct Case { std::string text; const char* want; };
    // The running totals fail at the step that passes the limit. Four steps of 50 coins reach 200,
    // which is allowed, and the fifth makes 250; the start's 7 units and one straight make 207,
    // and the second straight 407. The limits stand as digits in the texts, so changing a constant
    // means changing these too.
    const Case cases[] = {
        {levels(kMaxLevels + 1), "big.json: 101 levels; at most 100"},
        {oneLevel(repeat(R"({"type":"straight","length":1})", kMaxStepsPerLevel)), "big.json: level 1: 65 steps; at most 64"},
        {oneLevel(repeat(R"({"type":"straight","length":10,"coins":50})", 5)), "big.json: level 1: step 5: 250 coins in the level; at most 200"},
        {oneLevel(repeat(R"({"type":"straight","length":200})", 2)), "big.json: level 1: step 2: the route grows to 407 units; at most 280"},
    };
    for (const Case& c : cases) {
        const CourseLoad load = ParseCourse(c.text, "big.json", CourseKind::Normal);
        EXPECT_FALSE(load.set) << c.want;
        EXPECT_EQ(load.error, c.want);
    }
}

TEST(CoursePlan, AFileNestedTooDeepIsRefusedBeforeItIsWalked) {
    // The brackets balance, so the text is sound JSON and only its depth can be refused. At 100000
    // levels, code that calls itself once per level could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const CourseLoad load = ParseCourse(R"({"levels":[{"name":"x","route":)" + deep + "}]}", "deep.json", CourseKind::Normal);
    EXPECT_FALSE(load.set);
    // The whole message is compared, so a syntax error or a complaint about the route would not
    // pass for the depth check.
    EXPECT_EQ(load.error, "deep.json: nested deeper than 64 levels");
}
