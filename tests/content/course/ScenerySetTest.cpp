// The scenery round a level: placed from the route off every horse's path, switched and added to
// by the level's "scenery" record, and a bad record says which field is wrong.
#include <gmock/gmock.h>

#include <algorithm>

#include "content/course/CoursePlan.h"
#include "content/course/RouteFootprint.h"
#include "content/course/ScenerySet.h"

using namespace content;
using ::testing::HasSubstr;

namespace {

// Straight 10, a right turn, straight 8, the finish: step 3 runs east from (4.2, 8.2).
constexpr const char* kRoute = R"([{"type":"straight","length":10},{"type":"turn","direction":"right"},
    {"type":"straight","length":8},{"type":"finish"}])";

// An empty string leaves the "scenery" key out altogether, which tests a level without a record.
// Anything else is pasted in as raw JSON, so a case can also pass something that is no object,
// such as 3.
CourseLoad Parse(const std::string& scenery, const char* route = kRoute) {
    const std::string record = scenery.empty() ? "" : R"(,"scenery":)" + scenery;
    return ParseCourse(R"({"levels":[{"name":"Test","route":)" + std::string(route) + record + "}]}", "t.json", CourseKind::Normal);
}

// A failed load is reported with EXPECT because ASSERT returns without a value and so cannot stand
// in a function that returns one. The empty set handed back then keeps the caller from reading a
// missing level, and the test has already failed.
ScenerySet Planned(const std::string& scenery, const char* route = kRoute) {
    const CourseLoad load = Parse(scenery, route);
    EXPECT_TRUE(load.set) << load.error;
    return load.set ? PlanScenery(load.set->levels.at(0), false) : ScenerySet{};
}

int CountOf(const ScenerySet& s, PropKind kind) {
    return static_cast<int>(std::count_if(s.props.begin(), s.props.end(), [&](const Prop& p) { return p.kind == kind; }));
}

} // namespace

TEST(ScenerySet, EveryShippedLevelGetsItsGateArchFencesAndTreesOffTheRouteAndTheSameEachTime) {
    struct Case {
        const char* file;
        CourseKind kind;
    };
    for (const Case& c : {Case{"normal.json", CourseKind::Normal}, Case{"winter.json", CourseKind::Winter}, Case{"free.json", CourseKind::Free}}) {
        // The directory macro must be a string literal, since it is joined to "/data/" at compile
        // time.
        const CourseLoad load = LoadCourseFile(std::string(GALLOP_CONTENT_DIR "/data/") + c.file, c.kind);
        ASSERT_TRUE(load.set) << load.error;
        for (const LevelPlan& level : load.set->levels) {
            SCOPED_TRACE(std::string(c.file) + " level " + std::to_string(level.number));
            // The season follows from the course kind and is handed to the planner, which is
            // expected to plant pines in winter where other courses get trees.
            const bool winter = c.kind == CourseKind::Winter;
            const ScenerySet s = PlanScenery(level, winter);
            EXPECT_EQ(CountOf(s, PropKind::StartGate), 1);
            EXPECT_EQ(CountOf(s, PropKind::FinishArch), level.loop ? 0 : 1) << "a loop has no finish to arch";
            EXPECT_GT(CountOf(s, PropKind::Fence), 4);
            EXPECT_GT(CountOf(s, winter ? PropKind::Pine : PropKind::Tree), 2);
            EXPECT_THAT(PropsOnRoute(level, s), ::testing::IsEmpty());
            // Planning a second time from the same level must give the same positions in the same
            // order, compared exactly. The sizes are asserted first so that the loop cannot index
            // past the end of the second set.
            const ScenerySet again = PlanScenery(level, winter);
            ASSERT_EQ(again.props.size(), s.props.size());
            for (size_t i = 0; i < s.props.size(); ++i) EXPECT_EQ(again.props[i].at, s.props[i].at);
        }
    }
}

TEST(ScenerySet, PropsFromTheRouteStandOffItAndOffEachOther) {
    const CourseLoad load = Parse("");
    ASSERT_TRUE(load.set) << load.error;
    const ScenerySet s = PlanScenery(load.set->levels[0], false);
    // Starting j after i tries each pair once and never a prop against itself. A prop may take up
    // several rooms, so every room of one is tried against every room of the other.
    for (size_t i = 0; i < s.props.size(); ++i)
        for (size_t j = i + 1; j < s.props.size(); ++j) {
            if (s.props[i].kind == PropKind::Fence && s.props[j].kind == PropKind::Fence) continue;   // sections meet end to end
            for (const Room& a : PropRoom(s.props[i]))
                for (const Room& b : PropRoom(s.props[j]))
                    EXPECT_FALSE(a.Meets(b, 0.f)) << PropName(s.props[i].kind) << " " << i << " and " << PropName(s.props[j].kind) << " " << j;
        }
}

TEST(ScenerySet, ALevelSwitchesKindsOffOrTheRoutesPropsAltogetherAndThinsThem) {
    const ScenerySet all = Planned("");
    const ScenerySet without = Planned(R"({"leave":["fence","flag","startGate"]})");
    EXPECT_GT(CountOf(all, PropKind::Fence), 0);
    EXPECT_EQ(CountOf(without, PropKind::Fence), 0);
    EXPECT_EQ(CountOf(without, PropKind::Flag), 0);
    EXPECT_EQ(CountOf(without, PropKind::StartGate), 0);
    // The finish arch was not on the 'leave' list, so it must survive when the start gate goes.
    EXPECT_EQ(CountOf(without, PropKind::FinishArch), 1);
    EXPECT_TRUE(Planned(R"({"fromRoute":false})").props.empty());
    // Trees, rocks and hay are counted together because the wider spacing is expected to thin
    // their total, not each kind by itself.
    const auto scattered = [](const ScenerySet& s) { return CountOf(s, PropKind::Tree) + CountOf(s, PropKind::Rock) + CountOf(s, PropKind::Hay); };
    EXPECT_LT(scattered(Planned(R"({"spacing":12})")), scattered(all));
}

TEST(ScenerySet, ALevelsOwnPropStandsByItsStepTurnedWithTheTrack) {
    const ScenerySet s = Planned(R"({"fromRoute":false,"props":[{"prop":"hay","step":3,"at":2,"across":3,"turn":15,"scale":1.5},
                                                                  {"prop":"flag"}]})");
    // Exactly two shows that 'fromRoute' false holds back the route's own props while those listed
    // by the level still come through.
    ASSERT_EQ(s.props.size(), 2u);
    const Prop& hay = s.props[0];
    EXPECT_EQ(hay.kind, PropKind::Hay);
    // Props are numbered from 1 in the order the record lists them, the same number the error
    // messages use.
    EXPECT_EQ(hay.given, 1);
    // Step 3 heads east: along is +x and right of the track is -z.
    EXPECT_NEAR(hay.at.x, 6.2f, 1e-4f);
    // The step starts at (4.2, 8.2), so 2 along gives x 6.2 and 3 to the right gives z 8.2 - 3 =
    // 5.2.
    EXPECT_NEAR(hay.at.z, 5.2f, 1e-4f);
    EXPECT_FLOAT_EQ(hay.at.y, kFieldLevel);
    // The prop's own turn is added to the track's heading: 90 for east plus 15 makes 105.
    EXPECT_FLOAT_EQ(hay.yaw, 105.f);
    EXPECT_FLOAT_EQ(hay.scale, 1.5f);
    // Step 0 is the start pad, which begins 11 behind the start.
    EXPECT_NEAR(s.props[1].at.z, -11.f, 1e-4f);
    EXPECT_EQ(s.props[1].given, 2);
}

TEST(ScenerySet, ABadRecordNamesTheLevelAndTheField) {
    struct Case {
        const char* scenery;
        const char* says;
    };
    // The route has the start pad as step 0 and four written steps after it, so 4 is the last
    // valid step and 5 is refused. The limit for 'at' may lie beyond the step's own length: step 1
    // is 10 long and allows up to 22. The castle case shows that one wrong name spoils a list
    // whose other name is good.
    const Case cases[] = {
        {"3", "t.json: level 1: scenery: must be an object"},
        {R"({"spread":2})", "scenery: unknown field 'spread'; the scenery has fromRoute, leave, spacing, reach and props"},
        {R"({"fromRoute":"no"})", "scenery: 'fromRoute' must be true or false"},
        {R"({"leave":["tree","castle"]})", "scenery: each of 'leave' must be one of fence, tree, pine, rock, hay, flag, startGate, finishArch"},
        {R"({"spacing":0.5})", "scenery: 'spacing' must lie between 1.5 and 50"},
        {R"({"props":[{"at":2}]})", "scenery: prop 1: needs a 'prop'"},
        {R"({"props":[{"prop":"tree"},{"prop":"tree","step":5}]})", "scenery: prop 2: 'step' must lie between 0 and 4"},
        {R"({"props":[{"prop":"tree","step":1.5}]})", "scenery: prop 1: 'step' must be a whole number"},
        {R"({"props":[{"prop":"rock","step":1,"at":30}]})", "scenery: prop 1: 'at' must lie between 0 and 22"},
        {R"({"props":[{"prop":"rock","hight":2}]})", "scenery: prop 1: unknown field 'hight'"},
    };
    for (const Case& c : cases) {
        const CourseLoad load = Parse(c.scenery);
        EXPECT_FALSE(load.set) << c.scenery;
        EXPECT_THAT(load.error, HasSubstr(c.says)) << c.scenery;
    }
}

// What a horse may cross reaches as far as a moving piece goes and as high as a jump: a prop
// there fails, one beside it or over the jump's headroom passes.
TEST(RouteFootprint, APropOnASlidingPlatformsRangeOrUnderAJumpsHeadroomStandsOnTheRoute) {
    const char* route = R"([{"type":"straight","length":8},{"type":"stop"},{"type":"straight","length":6},
        {"type":"turn","direction":"left"},{"type":"finish"}])";
    // The props come in pairs that differ in one value. The rocks stand 5 to the right and 5 to
    // the left of the stop's platform, and the arches span the track at full and at half size. One
    // of each pair is on the route, which gives props 1 and 4.
    const CourseLoad load = Parse(R"({"fromRoute":false,"props":[
        {"prop":"rock","step":2,"at":4,"across":5},{"prop":"rock","step":2,"at":4,"across":-5},
        {"prop":"finishArch","step":3,"at":3},{"prop":"finishArch","step":3,"at":3,"scale":0.5}]})", route);
    ASSERT_TRUE(load.set) << load.error;
    const LevelPlan& level = load.set->levels[0];
    const std::vector<std::string> lines = PropsOnRoute(level, PlanScenery(level, false));
    // Two lines mean that the left-hand rock and the full-size arch passed. The list is printed on
    // failure to show which prop was judged differently.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_THAT(lines[0], HasSubstr("rock (prop 1 of its scenery) at 5.0, 8.0 stands on the route")) << "the platform slides out to the right";
    EXPECT_THAT(lines[1], HasSubstr("finishArch (prop 4 of its scenery)")) << "at half the size its posts stand on the track";
}
