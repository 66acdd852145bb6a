// The application: pause and resume reach components once per change; what the host reads back.
#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

// Drives the engine's application object as a host program would and reads its state back.
// Components report pause and resume into a shared journal, while addresses, the quit request,
// network, platform and screen size are read from the application itself. Tests that compare the
// journal clear it after setting up, so that what remains comes from the calls under test.
class ApplicationHost : public EngineFixture {
protected:
    // Members are initialised after the base class, so the fixture's engine exists when this
    // reference is taken.
    Application& app = GetEngine().App();
    Journal journal = MakeJournal();
};

TEST_F(ApplicationHost, PauseAndResumeReachLiveComponentsOncePerChange) {
    GetEngine().CreateObject("a").AddComponent<Recorder>(journal, "a");
    SceneObject& hidden = GetEngine().CreateObject("hidden");
    hidden.AddComponent<Recorder>(journal, "hidden");
    hidden.SetActive(false);
    // Drops whatever adding and hiding the components wrote, so the exact comparison below sees
    // pause and resume alone.
    journal->clear();

    app.Pause();
    app.Pause();
    EXPECT_TRUE(app.IsPaused());
    app.Resume();
    app.Resume();
    EXPECT_FALSE(app.IsPaused());
    // The second Pause and the second Resume change nothing and so add no entry, and the component
    // on the inactive object hears neither.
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
    app.OpenURL("https://example.org/a");
    // Set after the first address on purpose: that one is kept and logged, but it is not handed
    // over later.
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
    // The starting value, before a test sets another.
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
    // The size is still 1280 by 720, wider than high.
    EXPECT_FALSE(app.GetScreen().IsPortrait());
}

TEST_F(ApplicationHost, ThePersistentDataPathIsTheEnginesDataFolder) {
    EXPECT_EQ(std::filesystem::path(app.PersistentDataPath()), data.Path());
}
