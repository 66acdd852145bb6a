// The ghost of a level's best run: a win keeps the run, a later race of the level shows the ghost
// (unless the settings switch hides it), and a ghost that runs over every hurdle and every horse's
// start changes nothing of any race on any shipped level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/headless/RaceRunner.h"
#include "app/host/RaceSetup.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/TemporaryFolder.h"
#include "game/foundation/StoredKeys.h"
#include "game/track/BestRun.h"
#include "support/ShippedLevels.h"

using namespace headless;
using testing_support::LevelCase;

namespace {

constexpr double kMaxSeconds = 150.0;   // of game time
constexpr double kGhostSeconds = 160.0; // the ghost's run outlasts every race

// What a race came to, beside every event it showed.
struct Seen {
    RaceResult result;
    bool ghostShown = false;
    bool ghostTouchable = false;   // the ghost had a body or a collider
};

Seen Race(const LevelCase& level, host::BotKind bot, const std::filesystem::path& dataDir = {}) {
    engine::ProcessState::ResetAll();
    RaceOptions o;
    o.set = level.set;
    o.level = level.level;
    o.bot = bot;
    o.maxSeconds = kMaxSeconds;
    o.dataDir = dataDir;
    Seen seen;
    o.onFrame = [&](engine::Engine& engine) {
        if (engine::SceneObject* ghost = engine.Find("GhostHorse")) {
            seen.ghostShown = true;
            seen.ghostTouchable = seen.ghostTouchable || ghost->GetComponent<engine::Rigidbody>() ||
                                  ghost->GetComponent<engine::BoxCollider>();
        }
    };
    seen.result = RunRace(o);
    return seen;
}

std::vector<std::string> Events(const RaceResult& r) {
    std::vector<std::string> lines;
    for (const RaceEvent& e : r.events) lines.push_back(std::to_string(e.simSeconds) + " " + e.horse + " " + e.what);
    return lines;
}

void Collect(const std::vector<content::Piece>& pieces, engine::Vec3 parent, std::vector<engine::Vec3>& into) {
    for (const content::Piece& p : pieces) {
        const engine::Vec3 at = parent + p.center;
        if (p.kind == content::PieceKind::Hurdle) into.push_back(at);
        Collect(p.children, at, into);
    }
}

// A ghost that stands a tenth of a second on each hurdle of the level and on each lane's start,
// round and round for longer than any race.
game::BestRun GhostOverEverything(const LevelCase& level) {
    const content::CourseKind kind = host::CourseKindOf(level.set);
    const content::CourseLoad load = content::LoadCourseSet(kind);
    const content::LevelPlan& plan = load.set->levels.at(static_cast<size_t>(level.level - 1));
    std::vector<engine::Vec3> spots;
    for (const content::Lane& lane : plan.lanes) spots.push_back(plan.start + engine::Vec3{lane.offset, 0.5f, 0.f});
    Collect(plan.pieces, {0.f, 0.f, 0.f}, spots);
    game::BestRun run;
    run.course = content::CourseKey(kind, level.level);
    run.frames = 1;
    const size_t poses = static_cast<size_t>(kGhostSeconds / game::BestRun::kPoseSeconds);
    for (size_t i = 0; i < poses; ++i) run.poses.push_back({spots[i % spots.size()], static_cast<float>(i % 4) * 90.f});
    return run;
}

void Store(const std::filesystem::path& folder, const std::string& key, const std::string& text) {
    auto store = engine::SettingsStore::Open(folder);
    store->SetString(key, text);
    store->Save();
}

class GhostRace : public ::testing::TestWithParam<LevelCase> {
protected:
    GhostRace() { engine::Log::SetStderrEnabled(false); }
    ~GhostRace() override {
        engine::Log::SetStderrEnabled(true);
        engine::ProcessState::ResetAll();
    }
};

std::vector<LevelCase> LevelsWithAFinish() {
    std::vector<LevelCase> levels;
    for (const LevelCase& c : testing_support::ShippedLevels())
        if (c.set != "free") levels.push_back(c);
    return levels;
}

} // namespace

TEST_P(GhostRace, AGhostOverEveryHurdleAndHorseChangesNoRace) {
    for (host::BotKind bot : {host::BotKind::Smart, host::BotKind::Hold}) {
        SCOPED_TRACE(host::BotName(bot));
        const Seen without = Race(GetParam(), bot);
        const engine::TemporaryFolder folder;
        Store(folder.Path(), game::StoredKeys::BestRunKey(GetParam().set, GetParam().level), GhostOverEverything(GetParam()).Text());
        const Seen with = Race(GetParam(), bot, folder.Path());
        ASSERT_TRUE(with.ghostShown);
        EXPECT_FALSE(with.ghostTouchable);
        EXPECT_FALSE(without.ghostShown);
        EXPECT_EQ(with.result.board, without.result.board);
        EXPECT_EQ(with.result.clock, without.result.clock);
        EXPECT_EQ(with.result.deaths, without.result.deaths);
        EXPECT_EQ(Events(with.result), Events(without.result));
        EXPECT_EQ(with.result.run.outcome, without.result.run.outcome);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, GhostRace, ::testing::ValuesIn(LevelsWithAFinish()), testing_support::LevelCaseName());

TEST(GhostRuns, AWinKeepsTheRunAndTheNextRaceOfTheLevelShowsItsGhostUnlessSwitchedOff) {
    engine::Log::SetStderrEnabled(false);
    const LevelCase level{"normal", 3};
    const engine::TemporaryFolder folder;
    const Seen first = Race(level, host::BotKind::Smart, folder.Path());
    ASSERT_TRUE(first.result.won);
    EXPECT_FALSE(first.ghostShown);
    {
        auto store = engine::SettingsStore::OpenToRead(folder.Path());
        const auto kept = game::BestRun::Load(*store, "normal", 3, content::CourseKey(content::CourseKind::Normal, 3));
        ASSERT_TRUE(kept);
        EXPECT_GT(kept->frames, 60 * 10);   // the level takes the careful player 16 s
        EXPECT_FALSE(kept->finger.empty());
        EXPECT_TRUE(kept->finger.front().down);
    }
    EXPECT_TRUE(Race(level, host::BotKind::Smart, folder.Path()).ghostShown);
    EXPECT_FALSE(Race({"normal", 4}, host::BotKind::Smart, folder.Path()).ghostShown);   // another level has none
    {
        auto store = engine::SettingsStore::Open(folder.Path());
        store->SetInt(game::StoredKeys::ghostHorse, 0);
        store->Save();
    }
    EXPECT_FALSE(Race(level, host::BotKind::Smart, folder.Path()).ghostShown);
    engine::ProcessState::ResetAll();
    engine::Log::SetStderrEnabled(true);
}
