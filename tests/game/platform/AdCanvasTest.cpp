// A full-screen ad over a race holds it, as a phone holds an app under an ad's activity: the race
// clock, the horses and the game's clocks stand still, the finger does not reach the race, and
// closing the ad lets the race go on where it stood — a race the player paused stays paused.
#include <gtest/gtest.h>

#include <string>

#include "app/host/RaceSetup.h"
#include "content/GameContent.h"
#include "content/scenes/NoticeCanvases.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventManager.h"
#include "game/race/TaskManager.h"
#include "support/EngineFixture.h"

using game::ClientEventType;

class AdOverARace : public testing_support::EngineFixture {
protected:
    AdOverARace() {
        engine::Log::SetStderrEnabled(false);
        content::RegisterScenes(GetEngine());
        content::BuildProcessCanvases(GetEngine());   // as the game's first scene builds them
        GetEngine().LoadSceneNow(host::PrepareRace(GetEngine(), {6, "normal"}));
        Frame();
        race = host::OpenRace(GetEngine(), [this] { Frame(); });
        RaceWithoutAds(1.0);   // the start asks for an interstitial: closed as it comes
        Press();
        RaceWithoutAds(3.0);   // the horse runs and the clock counts
        EXPECT_TRUE(race);
    }
    ~AdOverARace() override { engine::Log::SetStderrEnabled(true); }

    void RaceWithoutAds(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            host::CloseCoveringAd(GetEngine());
            Frame();
        }
    }
    static void Open(ClientEventType ad) { game::EventManager::Instance().DispatchClientEvent(ad, {}); }
    engine::Button& CloseButton(const char* canvas) {
        return *GetEngine().Find(std::string(canvas) + "/Panel/AD/Close")->GetComponent<engine::Button>();
    }
    std::string Clock() { return race->uI_Elements.countDownTime->GetText(); }
    engine::Vec3 Horse() { return race->myPlayer->GetTransform().Position(); }
    engine::Vec3 Opponent() { return race->AIPlayer1->GetTransform().Position(); }

    engine::Handle<game::TaskManager> race;
};

TEST_F(AdOverARace, UnderEitherAdTheRaceStandsStillWhateverTheFingerDoes) {
    for (auto [ad, canvas] : {std::pair{ClientEventType::OpenInters, "UiCanvas_Inters"},
                              std::pair{ClientEventType::OpenRewardVideo, "UiCanvas_RewardVideo"}}) {
        SCOPED_TRACE(canvas);
        ASSERT_TRUE(race);
        Press();
        Frame();
        Open(ad);
        Frame();
        ASSERT_TRUE(GetEngine().App().IsCovered());
        const std::string clock = Clock();
        const engine::Vec3 horse = Horse(), opponent = Opponent();
        const double gameTime = GetEngine().Time().GameSeconds(), realTime = GetEngine().Time().RealtimeSinceStartup();

        RunSeconds(2.5);
        Release();
        RunSeconds(1.0);
        Tap();
        Press();   // down on the ad, to close it
        RunSeconds(1.0);
        EXPECT_EQ(Clock(), clock);
        EXPECT_EQ(Horse(), horse);
        EXPECT_EQ(Opponent(), opponent);
        EXPECT_EQ(GetEngine().Time().GameSeconds(), gameTime);
        EXPECT_EQ(GetEngine().Time().RealtimeSinceStartup(), realTime);

        // The press that closes the ad is the ad's: the horse stands until the finger comes down again.
        Release();
        ASSERT_TRUE(CloseButton(canvas).Press());
        EXPECT_FALSE(GetEngine().App().IsCovered());
        RunSeconds(0.5);
        EXPECT_EQ(Horse(), horse);
        EXPECT_NE(Opponent(), opponent) << "the race goes on";
        EXPECT_LT(GetEngine().Time().GameSeconds() - gameTime, 0.6) << "no jump in game time";
        Press();
        RunSeconds(0.5);
        EXPECT_NE(Horse(), horse);
        RunSeconds(1.0);
        EXPECT_NE(Clock(), clock) << "the race clock counts on";
    }
}

TEST_F(AdOverARace, TheRaceClockGoesOnFromWhereTheAdStoppedIt) {
    // Just after a tick of the clock, an ad for longer than a second: the next tick still comes a
    // whole second of racing after the last one, never at once.
    const std::string before = Clock();
    for (int i = 0; i < 120 && Clock() == before; ++i) Frame();
    const std::string ticked = Clock();
    RunSeconds(0.5);
    Open(ClientEventType::OpenInters);
    RunSeconds(5.0);
    ASSERT_TRUE(CloseButton("UiCanvas_Inters").Press());
    RunSeconds(0.4);
    EXPECT_EQ(Clock(), ticked);
    RunSeconds(0.2);
    EXPECT_NE(Clock(), ticked);
}

TEST_F(AdOverARace, ARacePausedByThePlayerStaysPausedWhenTheAdCloses) {
    ASSERT_TRUE(race->uI_Elements.pauseBtn->Press());
    Frame();
    ASSERT_EQ(GetEngine().Time().TimeScale(), 0.f);
    Open(ClientEventType::OpenInters);
    RunSeconds(1.0);
    ASSERT_TRUE(CloseButton("UiCanvas_Inters").Press());
    RunSeconds(1.0);
    EXPECT_EQ(GetEngine().Time().TimeScale(), 0.f);
    EXPECT_TRUE(race->uI_Elements.pausePanel->ActiveSelf());
    EXPECT_TRUE(race->isPaused);
}

TEST_F(AdOverARace, TheBackgroundHoldsTheRaceAsAnAdDoes) {
    const std::string clock = Clock();
    const engine::Vec3 horse = Horse();
    GetEngine().App().Pause();
    RunSeconds(3.0);
    EXPECT_EQ(Clock(), clock);
    EXPECT_EQ(Horse(), horse);
    GetEngine().App().Resume();
    Release();
    Frame();
    Press();
    RunSeconds(0.5);
    EXPECT_NE(Horse(), horse);
}
