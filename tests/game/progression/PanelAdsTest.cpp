// QuestPanel and LevelUpPanel: the ads each asks for when it appears.
#include <gmock/gmock.h>

#include "game/progression/LevelUpPanel.h"
#include "game/progression/QuestPanel.h"
#include "tests/game/progression/QuestFixture.h"

using namespace game;
using namespace quest_tests;
using ::testing::Contains;
using ::testing::IsEmpty;

// Checks which ads two panels request through the bridge, and when. Each test builds its panel
// switched off, shows it, lets time pass and reads the calls that the fixture's fake bridge noted.
// The level-up panel makes its first request at once, whereas the quest panel waits in scaled game
// time.
class PanelAds : public QuestFixture {
protected:
    // Adds the component and switches the object off inside one batch, so the panel can request
    // nothing before the test shows it.
    template <typename Panel>
    engine::SceneObject& Hidden(const char* name) {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& o = GetEngine().CreateObject(name);
        o.AddComponent<Panel>();
        o.SetActive(false);
        return o;
    }
};

TEST_F(PanelAds, TheLevelUpPanelAsksForALargeNativeAdAndAnInterstitialWhenItAppears) {
    engine::SceneObject& panel = Hidden<LevelUpPanel>("LevelUpPanel");
    // A frame with the panel still hidden shows that merely existing in the scene triggers no
    // request.
    Frame();
    EXPECT_THAT(*bridgeCalls, IsEmpty());
    panel.SetActive(true);
    EXPECT_THAT(*bridgeCalls, Contains("showBigNative"));
    RunSeconds(1.0);   // the facade holds an interstitial back a moment
    EXPECT_THAT(*bridgeCalls, Contains("ShowInters"));
}

TEST_F(PanelAds, TheQuestPanelAsksForABannerAndAnInterstitialAFifthOfASecondAfterItAppears) {
    engine::SceneObject& panel = Hidden<QuestPanel>("QuestPanel");
    panel.SetActive(true);
    // 0.15 s is just short of the 0.2 s delay; the further second below covers both the rest of it
    // and the facade's hold on the interstitial.
    RunSeconds(0.15);
    EXPECT_THAT(*bridgeCalls, IsEmpty());
    RunSeconds(1.0);
    EXPECT_THAT(*bridgeCalls, Contains("ShowBanner(0)"));
    EXPECT_THAT(*bridgeCalls, Contains("ShowInters"));
}

TEST_F(PanelAds, TheQuestPanelWaitsInGameTimeSoAPauseHoldsItsAdsBack) {
    engine::SceneObject& panel = Hidden<QuestPanel>("QuestPanel");
    // The scale is set to zero before the panel appears, so its delay never advances, although the
    // run of one second is far longer than 0.2 s.
    GetEngine().Time().SetTimeScale(0.f);
    panel.SetActive(true);
    RunSeconds(1.0);
    EXPECT_THAT(*bridgeCalls, IsEmpty());
}
