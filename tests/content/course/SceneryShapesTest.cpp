// The scenery's shapes: fields out past the haze on every side, water in every gap, and the
// track's paint on the track, never over its pads.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/course/SceneryShapes.h"
#include "game/foundation/Tags.h"

using namespace content;

namespace {

// Turns short JSON routes into levels, runs them through PlanScenery and SceneryShapes, and checks
// where the resulting shapes' centres lie. Level wraps a bare route array in a one-level course;
// if parsing fails it records the error and returns a default plan instead of reading an empty
// result. The tests pick shapes out by flags, mesh and height: fields lie at kFieldLevel, water
// between that and zero, paint above zero.
LevelPlan Level(const char* route) {
    const CourseLoad load = ParseCourse(std::string(R"({"levels":[{"route":)") + route + "}]}", "t.json", CourseKind::Normal);
    EXPECT_TRUE(load.set) << load.error;
    return load.set ? load.set->levels.at(0) : LevelPlan{};
}

// The fourth column of the model matrix is its translation, so this gives the shape's position
// without its size or rotation.
engine::Vec3 Centre(const engine::BatchShape& s) { return engine::Vec3(s.model[3]); }

} // namespace

TEST(SceneryShapes, FieldsRunPastTheHazeOnEverySideAndWaterLiesInEveryGap) {
    const LevelPlan level = Level(R"([{"type":"straight","length":8},{"type":"jump","gap":2},{"type":"turn","direction":"left"},
                                      {"type":"stop"},{"type":"finish"}])");
    const auto shapes = SceneryShapes(level, PlanScenery(level, false), Palette::Summer());
    // The bounds start inverted, so the first field found sets both. With no field at all they
    // stay inverted and the comparisons below fail.
    engine::Vec3 low{1e9f}, high{-1e9f};
    for (const engine::BatchShape& s : *shapes)
        if (s.backdrop && !s.hazeFree && Centre(s).y == kFieldLevel) {
            low = glm::min(low, Centre(s));
            high = glm::max(high, Centre(s));
        }
    constexpr float kHazeEnd = 180.f;   // the renderer's: past it only haze is left
    for (const Piece& p : level.pieces) {
        if (p.size.x >= kFallVolumeSize) continue;
        EXPECT_LT(low.x, p.center.x - kHazeEnd);
        EXPECT_LT(low.z, p.center.z - kHazeEnd);
        EXPECT_GT(high.x, p.center.x + kHazeEnd);
        EXPECT_GT(high.z, p.center.z + kHazeEnd);
    }
    int gaps = 0;
    for (const Piece& p : level.pieces) {
        // The tag alone does not single out a gap, so pieces as wide as a fall volume are left out
        // here too.
        if (p.tag != game::Tags::deadPointTag || p.size.x >= kFallVolumeSize) continue;
        ++gaps;
        const bool water = std::any_of(shapes->begin(), shapes->end(), [&](const engine::BatchShape& s) {
            const engine::Vec3 c = Centre(s);
            return s.mesh == engine::MeshKind::Plane && c.y > kFieldLevel && c.y < 0.f && glm::distance(glm::vec2(c.x, c.z), glm::vec2(p.center.x, p.center.z)) < 0.01f;
        });
        EXPECT_TRUE(water) << "no water under the gap at " << p.center.x << ", " << p.center.z;
    }
    // The exact count keeps the loop from passing without having looked at a gap.
    EXPECT_EQ(gaps, 2);
}

TEST(SceneryShapes, TheTracksPaintLiesOnItBelowThePadsPaint) {
    const LevelPlan level = Level(R"([{"type":"straight","length":12},{"type":"turn","direction":"left"},{"type":"finish"}])");
    const auto shapes = SceneryShapes(level, PlanScenery(level, false), Palette::Summer());
    int stripes = 0;
    for (const engine::BatchShape& s : *shapes) {
        const engine::Vec3 c = Centre(s);
        if (s.backdrop || s.mesh != engine::MeshKind::Plane || c.y <= 0.f) continue;
        ++stripes;
        EXPECT_LT(c.y, 0.01f) << "a stripe over the pads' paint, which lies 0.01 to 0.02 above the track";
    }
    // The height check above holds trivially when no stripe is found, so a minimum number is
    // required.
    EXPECT_GE(stripes, 5);
}
