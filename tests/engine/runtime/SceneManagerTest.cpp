// Scene loads: at the end of the frame, surviving objects, background loads held and allowed.
#include <gmock/gmock.h>

#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

class SceneLoads : public EngineFixture {
protected:
    void SetUp() override {
        // The function runs when the scene is loaded, not here. It reaches journal through this,
        // so the fixture must be alive at that load, and loading the scene twice builds a second,
        // new object.
        GetEngine().Scenes().Register("A", [this](Engine& e, Scene&) {
            e.CreateObject("fromA").AddComponent<Recorder>(journal, "A");
        });
        GetEngine().Scenes().Register("B", [this](Engine& e, Scene&) {
            e.CreateObject("fromB").AddComponent<Recorder>(journal, "B");
        });
    }
    Journal journal = MakeJournal();
};

TEST_F(SceneLoads, ALoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
    struct Loader : Component {
        bool* sawOldSceneAfterRequest = nullptr;   // outlives the loader, which the load destroys
        void Update() override {
            GetEngine().Scenes().LoadScene("B");
            *sawOldSceneAfterRequest = GetEngine().Find("fromA") != nullptr;
        }
    };
    GetEngine().LoadSceneNow("A");
    Frame();
    bool sawOldScene = false;
    GetEngine().Find("fromA")->AddComponent<Loader>().sawOldSceneAfterRequest = &sawOldScene;
    journal->clear();
    // Within this one frame Update asks for B and still finds "fromA"; the swap follows at the
    // frame's end.
    Frame();
    EXPECT_TRUE(sawOldScene);
    EXPECT_EQ(GetEngine().Find("fromA"), nullptr);
    EXPECT_NE(GetEngine().Find("fromB"), nullptr);
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "B");
    // The order matters as well: the old scene is taken down in full before the first object of
    // the new one wakes.
    EXPECT_THAT(*journal, ElementsAre("A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable"));
}

TEST_F(SceneLoads, SurvivingObjectsOutliveLoadsAndStayFindable) {
    GetEngine().LoadSceneNow("A");
    SceneObject& keeper = GetEngine().CreateObject("keeper");
    keeper.CreateChild("part");
    GetEngine().DontDestroyOnLoad(*keeper.FindChild("part"));   // the root goes along
    GetEngine().Scenes().LoadScene("B");
    Frame();
    // A second load shows that survival is not used up by the first. The equal address below
    // proves the object was kept, not built anew.
    GetEngine().Scenes().LoadScene("A");
    Frame();
    EXPECT_EQ(GetEngine().Find("keeper"), &keeper);
    EXPECT_NE(GetEngine().Find("keeper/part"), nullptr);
}

TEST_F(SceneLoads, LoadingAnUnknownSceneLogsAndKeepsTheCurrentOne) {
    GetEngine().LoadSceneNow("A");
    GetEngine().Scenes().LoadScene("Nowhere");
    Frame();
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "A");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneLoads, ABackgroundLoadWaitsAtNinetyPercentUntilAllowed) {
    GetEngine().LoadSceneNow("A");
    // The handle is shared with the engine: the test writes allowSceneActivation, and the engine
    // reports back through progress and isDone.
    auto load = GetEngine().Scenes().LoadSceneAsync("B");
    load->allowSceneActivation = false;
    // While activation is held, further frames do not move progress past 0.9. The rest is the
    // switch itself, which needs the flag and then a frame's end.
    Frames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "A");
    load->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "B");
    EXPECT_NE(GetEngine().Find("fromB"), nullptr);
}

TEST_F(SceneLoads, AnUnheldBackgroundLoadSwitchesAtTheNextFrameEnd) {
    GetEngine().LoadSceneNow("A");
    // The flag is left as it came, so activation is allowed by default, and the call still returns
    // with A active.
    auto load = GetEngine().Scenes().LoadSceneAsync("B");
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "A");
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "B");
}
