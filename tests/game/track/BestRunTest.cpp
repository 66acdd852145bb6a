// A level's best run: the ghost follows its path evenly between poses and stands still over a
// respawn; the store keeps a faster run over a slower one, and only for the course it was won on.
#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "engine/store/TemporaryFolder.h"
#include "game/foundation/StoredKeys.h"
#include "game/track/BestRun.h"

using game::BestRun;

namespace {

BestRun RunOf(int64_t frames, std::string course = "course-a") {
    BestRun run;
    run.course = std::move(course);
    run.seed = 4;
    run.frames = frames;
    run.finger = {{0, true}, {300, false}};
    run.poses = {{{0.f, 0.5f, 0.f}, 0.f}, {{0.f, 0.5f, 0.5f}, 350.f}, {{0.f, 0.5f, 1.f}, 10.f}, {{0.f, 0.5f, 40.f}, 90.f}};
    return run;
}

} // namespace

TEST(BestRun, TheGhostMovesEvenlyBetweenPosesTurnsTheShortWayAndStandsOverARespawn) {
    const BestRun run = RunOf(600);
    EXPECT_FLOAT_EQ(run.PoseAt(0.05).at.z, 0.25f);
    EXPECT_NEAR(run.PoseAt(0.15).yaw, 360.f, 1e-3f);   // from 350 through 360 to 10, not back round through 180
    EXPECT_FLOAT_EQ(run.PoseAt(0.25).at.z, 1.f);        // 39 units in one pose: a respawn, no slide
    EXPECT_FLOAT_EQ(run.PoseAt(99.0).at.z, 40.f);
    EXPECT_FLOAT_EQ(run.PoseAt(-1.0).at.z, 0.f);
}

TEST(BestRun, ItsTextKeepsTheRun) {
    const BestRun run = RunOf(600);
    const auto back = BestRun::Parse(run.Text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Text(), run.Text());
    EXPECT_EQ(back->finger.size(), 2u);
    EXPECT_EQ(back->poses.size(), 4u);
    for (const char* bad : {"", "[]", "{\"version\":2}", "{\"version\":1,\"course\":\"a\"}"}) EXPECT_FALSE(BestRun::Parse(bad)) << bad;
}

TEST(BestRun, TheStoreKeepsTheFastestWinOfTheCourseItWasWonOn) {
    const engine::TemporaryFolder folder;
    auto store = engine::SettingsStore::Open(folder.Path());
    EXPECT_FALSE(BestRun::Load(*store, "normal", 3, "course-a"));   // a store without one has no ghost

    EXPECT_TRUE(BestRun::KeepIfBest(*store, "normal", 3, RunOf(900)));
    EXPECT_FALSE(BestRun::KeepIfBest(*store, "normal", 3, RunOf(950)));
    EXPECT_FALSE(BestRun::KeepIfBest(*store, "normal", 3, RunOf(900)));
    EXPECT_TRUE(BestRun::KeepIfBest(*store, "normal", 3, RunOf(850)));
    EXPECT_EQ(BestRun::Load(*store, "normal", 3, "course-a")->frames, 850);
    EXPECT_TRUE(store->HasKey(game::StoredKeys::BestRunKey("normal", 3)));

    // Another set or level keeps its own; an edited course shows no old ghost and takes any win.
    EXPECT_FALSE(BestRun::Load(*store, "winter", 3, "course-a"));
    EXPECT_FALSE(BestRun::Load(*store, "normal", 4, "course-a"));
    EXPECT_FALSE(BestRun::Load(*store, "normal", 3, "course-b"));
    EXPECT_TRUE(BestRun::KeepIfBest(*store, "normal", 3, RunOf(2000, "course-b")));
    EXPECT_EQ(BestRun::Load(*store, "normal", 3, "course-b")->frames, 2000);
}
