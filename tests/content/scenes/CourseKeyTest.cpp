// A level's course key names what a race on it comes to: its route, never the scenery round it,
// so moving a tree keeps the level's recorded runs and its ghost.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/scenes/RaceScene.h"
#include "engine/store/TemporaryFolder.h"

namespace {

class CourseKeys : public ::testing::Test {
protected:
    ~CourseKeys() override { content::SetCourseFolder(shipped); }
    std::string KeyOf(const std::string& level) {
        std::ofstream(folder.Path() / "normal.json") << R"({"levels":[)" << level << "]}";
        content::SetCourseFolder(folder.Path().string());
        return content::CourseKey(content::CourseKind::Normal, 1);
    }
    const std::string shipped = content::CourseFolder();
    const engine::TemporaryFolder folder{"course-key"};
};

} // namespace

TEST_F(CourseKeys, TheSceneryLeavesTheKeyAndTheRouteChangesIt) {
    const std::string plain = KeyOf(R"({"name":"A","route":[{"type":"straight","length":8},{"type":"turn","direction":"left"},{"type":"finish"}]})");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(KeyOf(R"({"name":"A","route":[{"type":"straight","length":8},{"type":"turn","direction":"left"},{"type":"finish"}],
                       "scenery":{"leave":["tree"],"props":[{"prop":"rock","step":1,"at":2,"across":-6}]}})"), plain);
    EXPECT_NE(KeyOf(R"({"name":"A","route":[{"type":"straight","length":9},{"type":"turn","direction":"left"},{"type":"finish"}]})"), plain);
}
