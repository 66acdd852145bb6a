// RewardPanel: the double-with-video toggle, and a claim that is either made at once or left
// to the rewarded video's answer.
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "game/progression/RewardPanel.h"
#include "tests/game/progression/QuestFixture.h"

using namespace game;
using namespace quest_tests;
using ::testing::Contains;

class RewardPanelTest : public QuestFixture {
protected:
    // The panel as the scene holds it: hidden until a level's reward is opened.
    RewardPanel& Build() {
        // Held until the return, so both buttons and the four objects are wired before the batch
        // ends, and the root is already hidden by then.
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& root = GetEngine().CreateObject("RewardPanel");
        auto& panel = root.AddComponent<RewardPanel>();
        panel.ObjAD = root.CreateChild("ObjAD");
        panel.ObjSign = root.CreateChild("ObjSign");
        panel.ObjADTxt = root.CreateChild("ObjADTxt");
        panel.ObjNormalTxt = root.CreateChild("ObjNormalTxt");
        panel.BtnToggle = root.CreateChild("BtnToggle").AddComponent<engine::Button>();
        panel.BtnReward = root.CreateChild("BtnReward").AddComponent<engine::Button>();
        root.SetActive(false);
        return panel;
    }
    RewardPanel& Shown() {
        RewardPanel& panel = Build();
        // The panel is opened only after Build has returned, so its opening finds every reference
        // set; the frame then lets whatever is due at the start run.
        panel.GetObject().SetActive(true);
        Frame();
        return panel;
    }
    // True only when all three objects agree: the sign and the video text follow the choice, and
    // the normal text is its opposite. With video false, the first two must be off and the third
    // on.
    static bool Shows(const RewardPanel& p, bool video) {
        return p.ObjSign->ActiveSelf() == video && p.ObjADTxt->ActiveSelf() == video && p.ObjNormalTxt->ActiveSelf() != video;
    }

    // Constructed after the base fixture and destroyed before the base's destructor resets the
    // engine. It adds up over the whole test, so a test with several cases needs a counter for
    // each.
    EventCounter claims{{ClientEventType::Claim, ClientEventType::DoubleClaim}};
};

TEST_F(RewardPanelTest, TheToggleFlipsTheChoiceForTheWholeRunAndShowsIt) {
    RewardPanel& panel = Shown();
    EXPECT_TRUE(Shows(panel, false));
    panel.BtnToggle->Press();
    EXPECT_TRUE(panel.IsSelected());
    EXPECT_TRUE(GameTool::isSelected);
    EXPECT_TRUE(Shows(panel, true));
    panel.BtnToggle->Press();
    EXPECT_FALSE(GameTool::isSelected);
    EXPECT_TRUE(Shows(panel, false));
}

TEST_F(RewardPanelTest, OpeningThePanelTakesTheChoiceMadeEarlierInTheRun) {
    // Set before the panel exists, so the panel can only have picked the choice up by reading it.
    GameTool::isSelected = true;
    RewardPanel& panel = Shown();
    EXPECT_TRUE(panel.IsSelected());
    EXPECT_TRUE(Shows(panel, true));
}

TEST_F(RewardPanelTest, WithTheToggleOffAPressClaimsAtOnceWithoutAVideo) {
    RewardPanel& panel = Shown();
    panel.BtnReward->Press();
    EXPECT_EQ(claims.Heard(ClientEventType::Claim), 1);
    EXPECT_EQ(claims.Heard(ClientEventType::DoubleClaim), 0);
    EXPECT_THAT(*bridgeCalls, ::testing::Not(Contains("ShowReward")));
}

TEST_F(RewardPanelTest, WithTheToggleOnOnlyAVideoThatReportsOneDoublesTheClaim) {
    // Only the exact text "1" counts. "11" rules out a match on the first character, and "true"
    // rules out taking any word for yes.
    const struct { const char* code; int doubled; } cases[] = {{"1", 1}, {"0", 0}, {"", 0}, {"11", 0}, {"true", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("code '") + c.code + "'");
        // A fresh counter in each case starts at 0; the fixture's own would carry the first case's
        // claim into the next ones.
        EventCounter heard({ClientEventType::Claim, ClientEventType::DoubleClaim});
        bridgeCalls->clear();
        RewardPanel& panel = Shown();
        panel.IsSelected(true);
        panel.BtnReward->Press();
        EXPECT_THAT(*bridgeCalls, Contains("ShowReward"));
        VelaSDKInterface::Instance().OnRewardVideo(c.code);
        EXPECT_EQ(heard.Heard(ClientEventType::DoubleClaim), c.doubled);
        // A video that was not watched does not fall back to the single claim either.
        EXPECT_EQ(heard.Heard(ClientEventType::Claim), 0);
        // The old panel goes, and a frame passes, before the next case builds another, so one
        // answer cannot reach two panels.
        GetEngine().Destroy(panel.GetObject());
        Frame();
    }
}

TEST_F(RewardPanelTest, AVideoThatAnswersAfterThePanelIsGonePaysNothing) {
    RewardPanel& panel = Shown();
    panel.IsSelected(true);
    panel.BtnReward->Press();
    // The panel goes between the request and its answer. The answer is "1", which would have
    // doubled the claim had the panel still been there.
    GetEngine().Destroy(panel.GetObject());
    Frame();
    VelaSDKInterface::Instance().OnRewardVideo("1");
    EXPECT_EQ(claims.Heard(ClientEventType::DoubleClaim), 0);
}

TEST_F(RewardPanelTest, APaidRewardGreysItsClaimUntilThePanelOpensAgain) {
    struct Case {
        const char* how;
        bool video;
        const char* code;
        bool paid;
    };
    // The first case's code is never sent, since nothing is asked of a video there. The last one
    // pays nothing, so its buttons must stay usable for another try.
    const Case cases[] = {{"at once", false, "", true}, {"after a video", true, "1", true}, {"a video not watched", true, "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        RewardPanel& panel = Shown();
        // Set outright, not toggled, because the choice outlives a panel and a toggle would depend
        // on the case before.
        panel.IsSelected(c.video);
        panel.BtnReward->Press();
        if (c.video) VelaSDKInterface::Instance().OnRewardVideo(c.code);
        EXPECT_EQ(panel.BtnReward->AcceptsPress(), !c.paid);
        EXPECT_EQ(panel.BtnToggle->AcceptsPress(), !c.paid);
        // The next level's reward opens the same panel again, ready to claim.
        panel.GetObject().SetActive(false);
        // No frame runs between opening and the check, so the button has to be ready by the time
        // SetActive returns.
        panel.GetObject().SetActive(true);
        EXPECT_TRUE(panel.BtnReward->AcceptsPress());
        GetEngine().Destroy(panel.GetObject());
        Frame();
    }
}
