// The free-skin trial offer: the skin it offers, declining, the video, and the trial's end.
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/FreeSkinPanel.h"
#include "game/progression/FreeSkinPanel1.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/progression/QuestFixture.h"

using game::ClientEventType;
using progression_tests::EventLog;
using progression_tests::HeardEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Tests the panel that lends an unowned skin for one race in return for a video. The constructor
// stores every skin as owned and index 3 as the selection, so a test that wants an offer clears
// Item12 first, then calls Build and Open. Button presses and Video drive the panel, and the
// outcome is read from the event log, the store and whether the panel is still active. Item keys
// count from 1 while tempIndex and selectedIndex count from 0, so Item12 is index 11.
class FreeSkin : public quest_tests::QuestFixture {
protected:
    FreeSkin() {
        for (int n = 1; n <= game::GameTool::skinCount; ++n) Store().SetInt("Item" + std::to_string(n), 1);
        Store().SetInt("selectedIndex", 3);
        Store().Save();
    }

    // The panel, hidden as the race scene holds it until its set-up shows it.
    game::FreeSkinPanel& Build() {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& root = GetEngine().CreateObject("FreeSkinPanel");
        auto& panel = root.AddComponent<game::FreeSkinPanel>();
        root.AddComponent<game::FreeSkinPanel1>();
        panel.Btn_Free = root.CreateChild("Free").AddComponent<engine::Button>();
        panel.BtnClose = root.CreateChild("Close").AddComponent<engine::Button>();
        panel.Img_Free = root.CreateChild("Skin").AddComponent<engine::Image>();
        // One sprite per skin, named from 1, so position 11 holds "Skin12".
        for (int i = 0; i < game::GameTool::skinCount; ++i)
            panel.SkinList.push_back(std::make_shared<engine::Sprite>(engine::Sprite{"Skin" + std::to_string(i + 1), engine::Color::White()}));
        root.SetActive(false);
        return panel;
    }
    void Open(game::FreeSkinPanel& panel) {
        panel.GetObject().SetActive(true);
        Frame();
    }
    // Plays the platform's answer to a requested video: "1" counts as watched, "0" does not.
    static void Video(const std::string& code) { game::VelaSDKInterface::Instance().OnRewardVideo(code); }

    // Keeps these two event types in order of arrival, so an ElementsAre check also shows that
    // neither was sent twice.
    EventLog heard{{ClientEventType::CanStart, ClientEventType::ShowFreeSkin}};
};

TEST_F(FreeSkin, WithOnlySkinTwelveNotOwnedItIsAlwaysTheOneOffered) {
    Store().SetInt("Item12", 0);
    game::FreeSkinPanel& panel = Build();
    for (int opening = 0; opening < 5; ++opening) {
        Open(panel);
        EXPECT_EQ(panel.tempIndex, 11);
        EXPECT_EQ(panel.Img_Free->GetSprite()->name, "Skin12");
        // Hiding the panel lets the next Open activate it again and make a fresh offer.
        panel.GetObject().SetActive(false);
    }
}

TEST_F(FreeSkin, DecliningIsOfferedAfterTwoSecondsAndOnlyLetsTheRaceStart) {
    Store().SetInt("Item12", 0);
    game::FreeSkinPanel& panel = Build();
    Open(panel);
    EXPECT_FALSE(panel.BtnClose->GetObject().ActiveSelf());
    // 1.9 seconds is just short of the two-second delay and the further 0.2 goes just past it,
    // leaving room for the length of a frame.
    RunSeconds(1.9);
    EXPECT_FALSE(panel.BtnClose->GetObject().ActiveSelf());
    RunSeconds(0.2);
    ASSERT_TRUE(panel.BtnClose->GetObject().ActiveSelf());
    panel.Btn_Free->Press();   // a video asked for, then the player declines before it answers
    panel.BtnClose->Press();
    EXPECT_THAT(heard.heard, ElementsAre(HeardEvent{ClientEventType::CanStart, {}}));
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    EXPECT_EQ(Store().GetInt("selectedIndex"), 3);
    // This key holds the player's own selection during a trial, so its absence shows that no trial
    // began.
    EXPECT_FALSE(Store().HasKey("LastSelectSkinIndex"));

    Video("1");   // the late answer changes nothing
    EXPECT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(Store().GetInt("selectedIndex"), 3);
}

TEST_F(FreeSkin, AVideoThatDoesNotReportOneLeavesThePanelOpenAndTheRaceWaiting) {
    Store().SetInt("Item12", 0);
    game::FreeSkinPanel& panel = Build();
    Open(panel);
    panel.Btn_Free->Press();
    EXPECT_EQ(bridgeCalls->back(), "ShowReward");
    Video("0");
    EXPECT_THAT(heard.heard, IsEmpty());
    EXPECT_TRUE(panel.GetObject().ActiveSelf());
    EXPECT_EQ(Store().GetInt("selectedIndex"), 3);
}

TEST_F(FreeSkin, AWatchedVideoWearsTheSkinForThisRaceAndTheOldLookComesBackAfter) {
    Store().SetInt("Item12", 0);
    game::FreeSkinPanel& panel = Build();
    Open(panel);
    panel.Btn_Free->Press();
    Video("1");
    // The repeated answer must not start a second trial: the event list below would then hold each
    // event twice.
    Video("1");
    EXPECT_THAT(heard.heard, ElementsAre(HeardEvent{ClientEventType::ShowFreeSkin, {}}, HeardEvent{ClientEventType::CanStart, {}}));
    EXPECT_EQ(Store().GetInt("selectedIndex"), 11);
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    EXPECT_TRUE(log->Contains("试用皮肤"));
    // The skin is lent, not given, so it stays unowned.
    EXPECT_EQ(Store().GetInt("Item12"), 0);

    // The trial ends with the panel's object, and the selection goes from 11 back to 3.
    GetEngine().Destroy(panel.GetObject());   // the race scene goes
    Frame();
    EXPECT_EQ(Store().GetInt("selectedIndex"), 3);
}

TEST_F(FreeSkin, WithEverySkinOwnedThePanelClosesItselfAndTheRaceStartsAtOnce) {
    game::FreeSkinPanel& panel = Build();
    // Open is not used here because it runs a frame, and CanStart has to be sent during the
    // activation itself.
    panel.GetObject().SetActive(true);
    EXPECT_THAT(heard.heard, ElementsAre(HeardEvent{ClientEventType::CanStart, {}}));
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    EXPECT_EQ(panel.tempIndex, -1);
}

TEST_F(FreeSkin, TheCompanionShowsALargeNativeAdAfterAMomentAndTheBannerWhenItCloses) {
    Store().SetInt("Item12", 0);
    game::FreeSkinPanel& panel = Build();
    // Drops the calls made during set-up, so the list holds only what opening the panel causes.
    bridgeCalls->clear();
    Open(panel);
    EXPECT_THAT(*bridgeCalls, IsEmpty());
    RunSeconds(0.25);
    EXPECT_THAT(*bridgeCalls, ElementsAre("showBigNative"));
    RunSeconds(2.0);
    panel.OnClosePanel();
    EXPECT_EQ(bridgeCalls->back(), "ShowBanner(0)");
}

} // namespace
