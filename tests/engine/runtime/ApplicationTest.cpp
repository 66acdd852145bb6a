// The application: pause and resume reach components once per change; what the host reads back.
#include <gmock/gmock.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

class ApplicationHost : public EngineFixture {
protected:
    Application& app = GetEngine().App();
    Journal journal = MakeJournal();
};

TEST_F(ApplicationHost, PauseAndResumeReachLiveComponentsOncePerChange) {
    GetEngine().CreateObject("a").AddComponent<Recorder>(journal, "a");
    SceneObject& hidden = GetEngine().CreateObject("hidden");
    hidden.AddComponent<Recorder>(journal, "hidden");
    hidden.SetActive(false);
    // Creating the recorders and hiding one has already written entries, so the journal is emptied
    // to leave just the pause hooks for the comparison.
    journal->clear();

    // The doubled calls must collapse: the second Pause and the second Resume find the state
    // unchanged and write nothing. "hidden" stays out of the journal because its object is
    // inactive.
    app.Pause();
    app.Pause();
    EXPECT_TRUE(app.IsPaused());
    app.Resume();
    app.Resume();
    EXPECT_FALSE(app.IsPaused());
    EXPECT_THAT(*journal, ElementsAre("a.Pause", "a.Resume"));
}

TEST_F(ApplicationHost, AResumeWithoutAPauseSaysNothing) {
    GetEngine().CreateObject("a").AddComponent<Recorder>(journal, "a");
    journal->clear();
    app.Resume();
    EXPECT_TRUE(journal->empty());
}

TEST_F(ApplicationHost, OpenedAddressesAreLoggedKeptInOrderAndHandedToTheHost) {
    std::vector<std::string> opened;
    // Opened before a handler is set, so this address is logged and kept, but setting the handler
    // later does not replay it: opened ends up with the second one alone.
    app.OpenURL("https://example.org/a");
    app.SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    app.OpenURL("https://example.org/b?x=1&y=2");
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("https://example.org/a", "https://example.org/b?x=1&y=2"));
    EXPECT_EQ(app.LastOpenedUrl(), "https://example.org/b?x=1&y=2");
    EXPECT_THAT(opened, ElementsAre("https://example.org/b?x=1&y=2"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "https://example.org/a"));
}

TEST_F(ApplicationHost, QuitIsARequestTheHostReads) {
    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    Frame();   // the frame still runs: only the host ends the program
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(ApplicationHost, TestsSetTheNetworkThePlatformAndTheScreen) {
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::ReachableViaLocalArea);
    app.SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::NotReachable);
    app.SetInternetReachability(NetworkReachability::ReachableViaCarrier);
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::ReachableViaCarrier);

    EXPECT_FALSE(app.IsEditor());
    app.SetPlatform(RuntimePlatform::Editor);
    EXPECT_TRUE(app.IsEditor());
    app.SetPlatform(RuntimePlatform::Android);
    EXPECT_TRUE(app.IsMobilePlatform());

    EXPECT_EQ(app.ScreenWidth(), 540);
    EXPECT_EQ(app.ScreenHeight(), 960);
    app.GetScreen().SetSize(1280, 720);
    app.GetScreen().SetSize(0, 0);   // a minimised window keeps the last real size
    EXPECT_EQ(app.ScreenWidth(), 1280);
    // 1280 by 720 is wider than tall, whereas the starting size of 540 by 960 is the other way
    // round.
    EXPECT_FALSE(app.GetScreen().IsPortrait());
}

TEST_F(ApplicationHost, ThePersistentDataPathIsTheEnginesDataFolder) {
    EXPECT_EQ(std::filesystem::path(app.PersistentDataPath()), data.Path());
}

TEST_F(ApplicationHost, CoversAreCountedAndHoldTheGamesClocksWithoutAPauseHook) {
    GetEngine().CreateObject("a").AddComponent<Recorder>(journal, "a");
    journal->clear();
    GetEngine().Time().SetTimeScale(0.5f);
    Frame();
    // Taken after one running frame, so the held frames are compared with clocks that have already
    // moved.
    const double game = GetEngine().Time().GameSeconds(), real = GetEngine().Time().RealtimeSinceStartup();
    app.Cover();
    app.Cover();
    app.Uncover();
    // Two covers less one uncover leave one standing, and that one must hold both clocks through
    // all 30 frames.
    Frames(30);
    EXPECT_TRUE(app.HoldsGame());
    EXPECT_EQ(GetEngine().Time().GameSeconds(), game);
    EXPECT_EQ(GetEngine().Time().RealtimeSinceStartup(), real);
    EXPECT_EQ(GetEngine().Time().TimeScale(), 0.5f) << "the game's own time scale stays";
    app.Uncover();
    app.Uncover();   // one too many does not leave a debt
    EXPECT_FALSE(app.HoldsGame());
    Frame();
    EXPECT_NEAR(GetEngine().Time().RealtimeSinceStartup() - real, kFrame, 1e-9) << "one frame, not the held ones";
    // Had the surplus Uncover taken the count to -1, this Cover would bring it back to 0 and the
    // game would not be held.
    app.Cover();
    EXPECT_TRUE(app.HoldsGame());
    app.Uncover();
    // Looks through the text of each entry instead of expecting an empty journal, so that entries
    // from other hooks do not fail the test.
    for (const std::string& entry : *journal)
        EXPECT_EQ(entry.find("Pause"), std::string::npos) << "the game asked for the ad: no pause hook";
}
