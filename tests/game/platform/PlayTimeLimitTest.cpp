// The play-time limit: armed only for a stored minor, reached at 3600 seconds, acted on once.
#include <gtest/gtest.h>

#include "content/scenes/PlayTimeNotice.h"
#include "engine/store/SettingsStore.h"
#include "game/platform/FirstIn.h"
#include "game/platform/PlayTimeLimit.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;

// Plays through simulated hours to see when the play-time limit acts. Install prepares the store,
// the menu scene, the limit and the SDK manager in start-up order, then begins recording events.
// The tests advance time and count the OpenNonAge events in the journal, while the notice canvas,
// the log and the menu marker show whether the game acted on them.
class PlayTime : public PlatformFixture {
protected:
    void Install(bool minor) {
        // Stored before Init, so that the minor is known when the check is armed.
        if (minor) GetEngine().Store().SetString("nonage", "true");
        GetEngine().Scenes().Register("MainMenu", [](engine::Engine& e, engine::Scene&) { e.CreateObject("MenuMarker"); });
        content::InstallPlayTimeLimit(GetEngine());
        SDKManager::Instance().Init();   // as start-up does
        // Listening starts after Init, so events from start-up stay out of the journal.
        ListenToEvents();
        Frame();
    }
    int NonAgeEvents() {
        int n = 0;
        // Take empties the journal, so each call counts only the events since the previous one.
        for (const std::string& e : Take()) n += e == "OpenNonAge";
        return n;
    }
    engine::SceneObject* Notice() {
        return GetEngine().SurvivingObjects().Roots().empty() ? nullptr : FindSurvivor("PlayTimeNoticeCanvas");
    }
    engine::SceneObject* FindSurvivor(const std::string& name) {
        for (auto& root : GetEngine().SurvivingObjects().Roots())
            if (root->Name() == name) return root.get();
        return nullptr;
    }
};

TEST_F(PlayTime, WithoutTheStoredMinorNoCheckRuns) {
    Install(false);
    EXPECT_FALSE(GameTool::IsOpenHealthSystem);
    RunSeconds(3700, 0.25);
    EXPECT_EQ(NonAgeEvents(), 0);
    EXPECT_FALSE(PlayTimeLimit::IsUsedUp);
}

TEST_F(PlayTime, TheLimitIsReachedAt3600SecondsAndTheNoticeAndMenuComeOnce) {
    Install(true);
    ASSERT_TRUE(GameTool::IsOpenHealthSystem);
    RunSeconds(3590, 0.25);
    EXPECT_EQ(NonAgeEvents(), 0);
    ASSERT_TRUE(Notice());
    EXPECT_FALSE(Notice()->ActiveSelf());
    // This brings the total to 3609 seconds, and exactly one check falls between 3600 and there.
    RunSeconds(19, 0.25);   // the next check, the first at 3600 or more
    EXPECT_EQ(NonAgeEvents(), 1);
    EXPECT_TRUE(PlayTimeLimit::IsUsedUp);
    EXPECT_TRUE(Notice()->ActiveSelf());
    EXPECT_TRUE(GetEngine().Find("MenuMarker"));
    EXPECT_EQ(log->Count("今日游戏时间已用完"), 1);

    // Closed by the player, it stays closed: later checks dispatch again but nothing acts.
    Notice()->SetActive(false);
    RunSeconds(30, 0.25);
    EXPECT_GE(NonAgeEvents(), 2);
    EXPECT_FALSE(Notice()->ActiveSelf());
    EXPECT_EQ(log->Count("今日游戏时间已用完"), 1);
}

TEST_F(PlayTime, InstallingTwiceArmsOneListener) {
    Install(true);
    content::InstallPlayTimeLimit(GetEngine());
    int canvases = 0;
    // A second install must find the first one's canvas and not add its own.
    for (auto& root : GetEngine().SurvivingObjects().Roots()) canvases += root->Name() == "PlayTimeNoticeCanvas";
    EXPECT_EQ(canvases, 1);
}

TEST_F(PlayTime, StartUpArmsTheCheckForAStoredMinorOncePerProcess) {
    GetEngine().Store().SetString("nonage", "true");
    // Neither Init nor the install is called here: adding the component is enough to arm the check
    // and start the stopwatch.
    GetEngine().CreateObject("FirstIn").AddComponent<FirstIn>();
    EXPECT_TRUE(GameTool::IsOpenHealthSystem);
    EXPECT_TRUE(SDKManager::Instance().stopwatch.IsRunning());
}
