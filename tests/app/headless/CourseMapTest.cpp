// Course maps: a level from above shows each of its parts where the plan puts them.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "app/headless/CourseMap.h"
#include "engine/store/TemporaryFolder.h"

using namespace headless;

namespace {

// Small courses written as JSON are parsed into level plans, drawn from above with DrawCourseMap,
// and sampled at world positions taken from the same plan. A sampled colour is compared with the
// legend's entry for that part, or with the empty field at the map's corner, so no colour value is
// written into the tests. The last test goes through MapCommand instead and checks exit codes and
// the file on disk.
content::LevelPlan Plan(content::CourseKind kind = content::CourseKind::Normal) {
    const content::CourseLoad load = content::ParseCourse(
        R"({"levels":[{"route":[{"type":"straight","length":10,"coins":1},{"type":"door"},
            {"type":"turn","direction":"left"},{"type":"stop"},{"type":"finish"}]}]})",
        "t.json", kind);
    EXPECT_TRUE(load.set) << load.error;
    // ASSERT macros cannot be used in a function that returns a value, so a failed parse is
    // recorded above and an empty plan is handed back.
    return load.set ? load.set->levels[0] : content::LevelPlan{};
}

// Looks a part up by its legend text and returns the first match. The false matches the flag the
// callers pass to DrawCourseMap, so legend and map use the same setting.
uint32_t Key(const content::LevelPlan& level, const std::string& what) {
    for (const MapKey& k : MapLegend(level, false))
        if (k.what == what) return k.rgb;
    ADD_FAILURE() << "no legend entry " << what;
    return 0;
}

const content::Piece& Named(const content::LevelPlan& level, const std::string& name) {
    for (const content::Piece& p : level.pieces)
        if (p.name == name) return p;
    // Static, so that the reference returned after a failed lookup stays valid. A successful
    // lookup refers into the level's own pieces, so the level must outlive it.
    static const content::Piece none;
    ADD_FAILURE() << "no piece " << name;
    return none;
}

} // namespace

TEST(CourseMap, EachPartShowsInItsOwnColourWhereThePlanPutsIt) {
    const content::LevelPlan level = Plan();
    const MapImage map = DrawCourseMap(level, false);
    ASSERT_GT(map.width, 0);
    ASSERT_GT(map.height, 0);
    EXPECT_EQ(map.At(level.start.x, level.start.z), Key(level, "start"));
    const content::Piece& coin = Named(level, "Coin");
    EXPECT_EQ(map.At(coin.center.x, coin.center.z), Key(level, "coin"));
    const content::Piece& door = Named(level, "BarDoor");
    EXPECT_EQ(map.At(door.center.x + 1.5f, door.center.z), Key(level, "BarDoor"));
    EXPECT_EQ(map.At(level.waypoints[0].x, level.waypoints[0].z), Key(level, "corner (waypoint)"));
    // If two parts shared a colour, the matches above would prove less about which one was drawn.
    EXPECT_NE(Key(level, "BarDoor"), Key(level, "MovingTrack"));
}

TEST(CourseMap, AMovingPieceShowsTheRangeItMovesOver) {
    const content::LevelPlan level = Plan();
    const MapImage map = DrawCourseMap(level, false);
    const content::Piece& platform = Named(level, "MovingTrack");
    ASSERT_TRUE(platform.motion);
    // The offset is added to the resting centre, which gives the far end of the slide.
    const engine::Vec3 away = platform.center + platform.motion->offset;
    // Half a unit inside the top left corner. Top is the largest z, so going inwards subtracts: a
    // top of 20 is sampled at 19.5.
    const uint32_t field = map.At(map.left + 0.5f, map.top - 0.5f);
    // Beyond the ground, where only the platform's slide reaches, the field is tinted.
    EXPECT_NE(map.At(away.x, away.z), field);
    EXPECT_NE(map.At(away.x, away.z), Key(level, "ground"));
}

TEST(CourseMap, AMoverShowsWhereItsSlideTakesIt) {
    const content::CourseLoad load = content::ParseCourse(
        R"({"levels":[{"route":[{"type":"straight","length":6},{"type":"movers","length":8,"pieces":[
            {"name":"Slider","at":4,"across":-6,"up":0.5,"size":[0.5,1,0.5],
             "HurdleMovements":{"moveLeftRight":true,"targetPos":[12,0,0],"moveSpeed":2}}]},{"type":"finish"}]}]})",
        "t.json", content::CourseKind::Normal);
    ASSERT_TRUE(load.set) << load.error;
    const content::LevelPlan& level = load.set->levels[0];
    const MapImage map = DrawCourseMap(level, false);
    const content::Piece& slider = Named(level, "Slider");
    const uint32_t field = map.At(map.left + 0.5f, map.top - 0.5f);
    // Off the ground on the far side, where only its slide reaches, the map is not plain field.
    const engine::Vec3 far = slider.center + engine::Vec3{11.f, 0.f, 0.f};
    // The sample lies 11 along x from the slider's centre, short of the 12 in targetPos, so it
    // falls inside the slide and not on its very edge.
    EXPECT_NE(map.At(far.x, far.z), field);
    EXPECT_EQ(map.At(slider.center.x, slider.center.z), Key(level, "Slider"));
}

TEST(CourseMap, WinterCoursesLieInSnow) {
    // Each map is sampled at its own corner, as left and top belong to the image and need not
    // agree between the two courses.
    const MapImage summer = DrawCourseMap(Plan(), false);
    const MapImage winter = DrawCourseMap(Plan(content::CourseKind::Winter), true);
    EXPECT_NE(summer.At(summer.left + 0.5f, summer.top - 0.5f), winter.At(winter.left + 0.5f, winter.top - 0.5f));
}

TEST(CourseMap, TheCommandWritesAPngAndRefusesBadArguments) {
    const engine::TemporaryFolder scratch;
    const std::filesystem::path out = scratch.Path() / "map.png";
    EXPECT_EQ(MapCommand({"--set", "normal", "--level", "30", "--out", out.string()}), 0);
    EXPECT_GT(std::filesystem::file_size(out), 1000u);
    // The good run's picture has to go first, or the check at the end would find it and blame the
    // refused runs.
    std::filesystem::remove(out);
    // In order: an unknown set, a level past the last, a level below the first, no level, no
    // output path and an unknown option. Level 30 passed above, so 31 tests the upper limit
    // exactly.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--set", "moon", "--level", "1", "--out", out.string()},
             {"--set", "normal", "--level", "31", "--out", out.string()},
             {"--set", "normal", "--level", "0", "--out", out.string()},
             {"--set", "normal", "--out", out.string()},
             {"--set", "normal", "--level", "1"},
             {"--set", "normal", "--level", "1", "--out", out.string(), "--frobnicate"}})
        EXPECT_EQ(MapCommand(args), 2) << ::testing::PrintToString(args);
    EXPECT_FALSE(std::filesystem::exists(out));
}
