// The shipped race scene keeps every level of its sets, named, with its waypoints, for the
// controller to count, and gives the pieces only to the level the race plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/GameContent.h"
#include "content/course/CoursePlan.h"
#include "content/course/ScenerySet.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/race/TaskManager.h"
#include "game/track/CameraFollowRotate.h"
#include "support/EngineFixture.h"

using engine::SceneObject;

namespace {

struct Case {
    const char* mode;     // normal, winter, free
    int stored;           // the stored level of the set
    int played;           // the level the race plays; 0: the set's last
};

class RaceSceneLevels : public testing_support::EngineFixture, public ::testing::WithParamInterface<Case> {};

int LevelCount(const char* file, content::CourseKind kind) {
    const auto load = content::LoadCourseFile(std::string(GALLOP_CONTENT_DIR) + "/data/" + file, kind);
    return load.set ? static_cast<int>(load.set->levels.size()) : 0;
}

} // namespace

TEST_P(RaceSceneLevels, OnlyThePlayedLevelHasPiecesAndEveryLevelKeepsItsWaypoints) {
    const Case c = GetParam();
    const std::string mode = c.mode;
    game::GameManager& gm = game::GameManager::Instance();
    gm.isSnowMode = mode == "winter";
    gm.isFreeMode = mode == "free";
    engine::Engine& e = GetEngine();
    e.Store().SetInt(gm.isSnowMode ? game::Strings::snowLevel : game::Strings::gameLevel, c.stored);
    content::RegisterScenes(e);
    e.LoadSceneNow(std::string(gm.isFreeMode ? game::Strings::freeModeScene : game::Strings::mainScene));

    game::TaskManager* tm = e.FindObjectOfType<game::TaskManager>();
    ASSERT_NE(tm, nullptr);
    const int normal = LevelCount("normal.json", content::CourseKind::Normal);
    const int winter = LevelCount("winter.json", content::CourseKind::Winter);
    ASSERT_EQ(tm->totalLevels->ChildCount(), normal);
    ASSERT_EQ(tm->totalSnowLevels->ChildCount(), winter);
    const int played = c.played > 0 ? c.played : gm.isSnowMode ? winter : normal;
    const SceneObject& set = gm.isFreeMode ? *tm->freeModeLevel->Parent() : gm.isSnowMode ? *tm->totalSnowLevels : *tm->totalLevels;
    for (int i = 0; i < set.ChildCount(); ++i) {
        const SceneObject& level = set.Child(i);
        EXPECT_EQ(level.Child(0).Name(), "Waypoints") << level.Name();
        EXPECT_GT(level.Child(0).ChildCount(), 0) << level.Name();
        EXPECT_EQ(level.ChildCount() > 1, i + 1 == played) << level.Name();
    }

    Frame();   // the controller sets the race up
    // The hearts are the free run's lives: shown there, and nowhere else.
    ASSERT_TRUE(tm->uI_Elements.playerHearts);
    EXPECT_EQ(tm->uI_Elements.playerHearts->ActiveInHierarchy(), gm.isFreeMode);
    // A free run has no opponents and pays by the coins picked up: one coin count, no names but the player's.
    for (const auto* label : {&tm->uI_Elements.agentName1, &tm->uI_Elements.agentName2, &tm->uI_Elements.totalCoins})
        EXPECT_EQ((*label)->GetObject().ActiveInHierarchy(), !gm.isFreeMode) << (*label)->GetObject().Name();
    if (gm.isFreeMode) return;
    EXPECT_EQ(tm->currentLevel, played);
    ASSERT_EQ(tm->levelsList.size(), static_cast<size_t>(gm.isSnowMode ? winter : normal));
    EXPECT_TRUE(tm->levelsList[static_cast<size_t>(played - 1)]->ActiveSelf());
    EXPECT_GT(tm->totalDistance, 10.f) << "the course is measured along the played level's waypoints";
}

INSTANTIATE_TEST_SUITE_P(Modes, RaceSceneLevels,
                         ::testing::Values(Case{"normal", 6, 6}, Case{"normal", 1, 1}, Case{"normal", 999, 0}, Case{"normal", 0, 1},
                                           Case{"normal", -3, 1},
                                           Case{"winter", 3, 3}, Case{"winter", 999, 0}, Case{"winter", 0, 1},
                                           Case{"free", 1, 1}));

class RaceSceneCamera : public testing_support::EngineFixture {};

// Looking down as it does, the camera sees nothing above its own height: a beam it passes under
// never shows, one it rides into fills the view as a dark slab between it and the horse.
TEST_F(RaceSceneCamera, RidesUnderTheStartGatesAndTheFinishArchsBanner) {
    engine::Engine& e = GetEngine();
    content::RegisterScenes(e);
    e.LoadSceneNow(std::string(game::Strings::mainScene));
    Frame();
    const auto* follow = e.FindObjectOfType<game::CameraFollowRotate>();
    const game::TaskManager* tm = e.FindObjectOfType<game::TaskManager>();
    ASSERT_NE(follow, nullptr);
    ASSERT_NE(tm, nullptr);
    const engine::Camera* camera = follow->GetObject().GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Levels 3 and 4 ride 4 units over the horse whatever the scene says; the track is at height 0.
    const float height = tm->myPlayer->GetTransform().Position().y + std::max(follow->forwardOffSet.y, 4.f);
    EXPECT_LT(height + camera->NearClip() + 0.3f, content::kSpanClear);
}
