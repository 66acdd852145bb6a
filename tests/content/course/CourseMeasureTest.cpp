// Dangers as a level designer counts them: one for each thing on the route that kills a horse,
// by kind, and nothing for what only serves one (a jump pad, a bridge) or lies under the whole course.
#include <gtest/gtest.h>

#include "content/course/CourseMeasure.h"

using namespace content;

TEST(CourseMeasure, EachKindOfDangerCountsOnceAndAJumpPadOrABridgeNotAtAll) {
    const CourseLoad load = ParseCourse(R"({"levels":[{"route":[
        {"type":"straight","length":6},{"type":"hurdle"},{"type":"straight","length":4},
        {"type":"door","down":2,"up":3,"phase":1},{"type":"straight","length":4},
        {"type":"jump","gap":2},{"type":"straight","length":4},
        {"type":"stop","hold":3,"away":3,"phase":0},{"type":"straight","length":4},
        {"type":"movers","length":8,"pieces":[{"name":"Wall","at":4,"up":1.5,"size":[4.4,3,4.4],"Rotate":{}}]},
        {"type":"turn","direction":"left"},{"type":"finish"}]}]})",
                                        "try.json", CourseKind::Normal);
    ASSERT_TRUE(load.set) << load.error;
    const DangerCounts counts = CountDangers(load.set->levels.front());
    EXPECT_EQ(counts.bales, 1);
    EXPECT_EQ(counts.doors, 1);
    EXPECT_EQ(counts.moving, 1);
    EXPECT_EQ(counts.gaps, 2) << "the jump's and the stopping point's";
    EXPECT_EQ(counts.Total(), 5);
}
