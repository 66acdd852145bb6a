// Course files read for every race: one parse while the text stands, a fresh one once it changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/course/CourseFiles.h"
#include "engine/store/TemporaryFolder.h"

using namespace content;

namespace {

// The stream is a temporary: it is flushed and closed at the end of the statement, so the next
// read sees the whole text. Opening it again empties the old file first.
void WriteCourse(const std::filesystem::path& file, const std::string& name) {
    std::ofstream(file) << R"({"levels": [{"name": ")" << name
                        << R"(", "route": [{"type": "straight", "length": 8}, {"type": "finish"}]}]})";
}

} // namespace

TEST(CourseFiles, TheSameTextGivesTheSamePlanAndARewrittenFileIsParsedAfresh) {
    const engine::TemporaryFolder scratch;
    const std::filesystem::path file = scratch.Path() / "normal.json";
    WriteCourse(file, "First");
    const auto first = ReadCourseFile(file.string(), CourseKind::Normal);
    const auto again = ReadCourseFile(file.string(), CourseKind::Normal);
    WriteCourse(file, "Second");
    const auto rewritten = ReadCourseFile(file.string(), CourseKind::Normal);
    // Both results must hold a set before the names below are read.
    ASSERT_TRUE(first->set && rewritten->set) << first->error << rewritten->error;
    EXPECT_EQ(first, again);
    // The first result is looked at after the rewrite, so this also shows that an earlier plan
    // keeps its contents while the file changes.
    EXPECT_EQ(first->set->levels.at(0).name, "First");
    EXPECT_EQ(rewritten->set->levels.at(0).name, "Second");
}

// A failed read still gives a result to look into, with no set and an error that begins with the
// path.
TEST(CourseFiles, AMissingFileSaysItCannotBeRead) {
    const auto load = ReadCourseFile("/nonexistent/normal.json", CourseKind::Normal);
    EXPECT_FALSE(load->set);
    EXPECT_EQ(load->error, "/nonexistent/normal.json: cannot be read");
}
