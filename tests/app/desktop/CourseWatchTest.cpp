// A level designer's course folder under the window: saving a course file rebuilds the level
// being raced, and a file saved with an error keeps the last good course and shows the error on
// screen until it is mended. Driven through the engine's own frames, as the window runs them.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/desktop/CourseWatch.h"
#include "app/host/RaceSetup.h"
#include "content/GameContent.h"
#include "content/scenes/CourseErrorBanner.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/TemporaryFolder.h"
#include "engine/ui/Text.h"
#include "game/foundation/Strings.h"

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

constexpr double kFrame = 1.0 / 60.0;   // seconds
constexpr double kSaveAnswered = 0.5;   // seconds a designer waits for a save to show

class CourseWatchTest : public ::testing::Test {
protected:
    CourseWatchTest() {
        engine::Log::SetStderrEnabled(false);
        engine::ProcessState::ResetAll();
        for (const auto& file : std::filesystem::directory_iterator(shipped))
            std::filesystem::copy_file(file.path(), courses.Path() / file.path().filename());
        SaveFirstLevel(R"([{"type":"straight","length":8},{"type":"hurdle"},{"type":"straight","length":6},
                           {"type":"turn","direction":"left"},{"type":"straight","length":6},{"type":"finish"}])");
        content::SetCourseFolder(courses.Path().string());
        content::RegisterScenes(engine);
        engine.LoadSceneNow(host::PrepareRace(engine, {1, "normal"}));
        watch = std::make_unique<desktop::CourseWatch>(courses.Path(), desktop::OnSave::Rebuild);
        Run(1.0);
    }
    ~CourseWatchTest() override {
        watch.reset();
        content::SetCourseFolder(shipped);
        engine::Log::SetStderrEnabled(true);
    }

    // Level 1 of the normal set with this route, as a designer's save writes it.
    void SaveFirstLevel(const std::string& route) {
        std::ifstream in(shipped + "/normal.json");
        nlohmann::json set = nlohmann::json::parse(in);
        set["levels"][0] = {{"name", "Try-out"}, {"route", nlohmann::json::parse(route)}};
        std::ofstream(courses.Path() / "normal.json") << set.dump(1);
    }

    // The window's frames for that many seconds, the watch looking between them.
    void Run(double seconds) {
        for (double end = now + seconds; now < end; now += kFrame) {
            clock->Advance(kFrame);
            engine.Tick();
            watch->Poll(engine, now);
        }
    }

    // How far along the route the bale stands: the first straight runs north from the start.
    [[nodiscard]] float BaleAlong() {
        const engine::SceneObject* bale = engine.Find("HayBale");
        EXPECT_TRUE(bale) << "the raced level has its bale";
        return bale ? bale->GetTransform().Position().z : 0.f;
    }

    [[nodiscard]] std::string ErrorOnScreen() {
        const engine::SceneObject* text = engine.Find(content::kCourseErrorText);
        const engine::Text* shown = text ? text->GetComponent<engine::Text>() : nullptr;
        return shown ? shown->GetText() : "";
    }

    const std::string shipped = content::CourseFolder();
    const engine::TemporaryFolder courses{"courses"};
    const engine::TemporaryFolder data{"course-watch"};
    const std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine{host::RaceEngineConfig(data.Path(), 1, clock)};
    std::unique_ptr<desktop::CourseWatch> watch;
    double now = 0.0;   // seconds of the frames run
};

} // namespace

TEST_F(CourseWatchTest, ASavedCourseRebuildsTheRaceWithinHalfASecondAndTheWalletAndLevelStay) {
    const float before = BaleAlong();
    const int coins = engine.Store().GetInt(game::Strings::totalCoins);
    const int level = engine.Store().GetInt(game::Strings::gameLevel);
    // Same size, a later time: a hurdle moved four units on.
    SaveFirstLevel(R"([{"type":"straight","length":12},{"type":"hurdle"},{"type":"straight","length":6},
                       {"type":"turn","direction":"left"},{"type":"straight","length":6},{"type":"finish"}])");
    Run(kSaveAnswered);
    EXPECT_EQ(watch->Rebuilds(), 1);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), game::Strings::mainScene);
    EXPECT_NEAR(BaleAlong() - before, 4.f, 1e-3f);
    EXPECT_EQ(engine.Store().GetInt(game::Strings::totalCoins), coins);
    EXPECT_EQ(engine.Store().GetInt(game::Strings::gameLevel), level);
    EXPECT_EQ(ErrorOnScreen(), "");
}

TEST_F(CourseWatchTest, AFileWithAnErrorKeepsTheLastGoodCourseAndShowsWhereUntilItIsMended) {
    const float good = BaleAlong();
    SaveFirstLevel(R"([{"type":"straight","length":"twelve"},{"type":"hurdle"},{"type":"finish"}])");
    Run(kSaveAnswered);
    EXPECT_EQ(watch->Rebuilds(), 0) << "the race goes on";
    const auto where = AllOf(HasSubstr("normal.json"), HasSubstr("level 1"), HasSubstr("step 1"), HasSubstr("'length'"));
    EXPECT_THAT(ErrorOnScreen(), where);
    EXPECT_THAT(watch->Error(), ::testing::StartsWith("normal.json: "));

    // A restart while the file is wrong races the last good course, and the error shows over it too.
    engine.Scenes().LoadScene(std::string(game::Strings::mainScene));
    Run(kSaveAnswered);
    EXPECT_EQ(BaleAlong(), good);
    EXPECT_THAT(ErrorOnScreen(), where);

    SaveFirstLevel(R"([{"type":"straight","length":10},{"type":"hurdle"},{"type":"straight","length":6},
                       {"type":"turn","direction":"left"},{"type":"straight","length":6},{"type":"finish"}])");
    Run(kSaveAnswered);
    EXPECT_EQ(ErrorOnScreen(), "");
    EXPECT_EQ(engine.Find(content::kCourseErrorCanvas), nullptr);
    EXPECT_EQ(watch->Rebuilds(), 1);
    EXPECT_NEAR(BaleAlong() - good, 2.f, 1e-3f);
}
