// The race scene's experience ladder, built from the shipped content: a win that reaches a
// level leads through the level-up panel, the list and the reward panel to a paid claim.
#include <gmock/gmock.h>

#include "content/scenes/QuestScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/RewardPanel.h"
#include "tests/game/progression/QuestFixture.h"

using namespace quest_tests;
using engine::SceneObject;

// Builds the quest screen under a bare canvas and follows a win through its panels. Build returns
// handles to the manager and the three panels, and the tests press buttons by their path below a
// panel and read the store for what was granted. Stored progress has to be written before Build,
// and the screen needs about a second of running time before GetExp counts a win. The remaining
// tests measure the rows of the list and point the loader at a folder without a ladder.
class QuestScreenTest : public QuestFixture {
protected:
    content::QuestScreen Build(const std::string& folder = GALLOP_CONTENT_DIR "/data") {
        // The batch stays open until the function returns, so the canvas and everything under it
        // are built within it.
        engine::Engine::BuildBatch batch(GetEngine());
        SceneObject& canvas = GetEngine().CreateObject("Canvas");
        return content::BuildQuestScreen(GetEngine(), canvas, folder);
    }
    static engine::Button& ButtonOf(const engine::Handle<SceneObject>& panel, const char* path) {
        SceneObject* o = panel->FindChild(path);
        // Reports the path of a missing button, but does not stop; the return below relies on the
        // object being there.
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<engine::Button>();
    }
};

TEST_F(QuestScreenTest, ASkinLevelReachedByAWinIsOwnedEquippedAndPaidDoubleAfterAVideo) {
    // The win itself has to bring the missing 50 or more, so the level is reached by GetExp and
    // not by what was stored.
    Stored(250.f, 3.f);   // level 4 (skin 21) needs 300
    Store().SetInt("totalCoins", 500);
    const content::QuestScreen screen = Build();
    RunSeconds(1.1);
    screen.questManager->GetExp();
    ASSERT_TRUE(screen.levelUpPanel->ActiveSelf());

    ButtonOf(screen.levelUpPanel, "Continue").Press();
    EXPECT_TRUE(screen.questPanel->ActiveSelf());
    EXPECT_EQ(Store().GetInt("Item21"), 1);
    RunSeconds(0.6);
    ASSERT_TRUE(screen.rewardPanel->ActiveSelf());
    Frame();   // the panel's buttons are wired when it starts

    ButtonOf(screen.rewardPanel, "EquipBtn").Press();
    // The selection counts from 0, so skin 21 is stored as 20. The default of -1 keeps a missing
    // entry from passing as skin 0.
    EXPECT_EQ(Store().GetInt("selectedIndex", -1), 20);
    auto* panel = screen.rewardPanel->GetComponent<game::RewardPanel>();
    // The video option may already be on, and pressing the toggle then would switch it off and
    // lose the doubling.
    if (!panel->IsSelected()) ButtonOf(screen.rewardPanel, "ObjAD/BtnToggle").Press();
    ButtonOf(screen.rewardPanel, "BtnReward").Press();
    game::VelaSDKInterface::Instance().OnRewardVideo("1");
    game::VelaSDKInterface::Instance().OnRewardVideo("1");   // a report sent twice still pays once
    // 500 coins before, plus a reward of 1 paid double. Paying the second report as well would
    // give more than 502.
    EXPECT_EQ(Store().GetInt("totalCoins"), 502);

    ButtonOf(screen.rewardPanel, "Close").Press();
    EXPECT_FALSE(screen.rewardPanel->ActiveSelf());
    EXPECT_FALSE(screen.questPanel->ActiveSelf());
}

TEST_F(QuestScreenTest, TheListHasARowPerLevelOfTheShippedLadder) {
    const content::QuestScreen screen = Build();
    RunSeconds(1.1);
    EXPECT_EQ(screen.questManager->myQuests.size(), 30u);
    EXPECT_EQ(screen.questManager->myQuests.back()->expLvl->GetText(), "等级 - 31");
    EXPECT_EQ(screen.questManager->myQuests.back()->requiredExp->GetText(), "1500");
}

TEST_F(QuestScreenTest, EveryRowHoldsWhatItShowsWithinThePitchTheListScrollsBy) {
    constexpr float kPitch = 250.f;   // what the manager moves the list by for each level reached
    const content::QuestScreen screen = Build();
    RunSeconds(1.1);
    // Without this an empty list would skip the loop and pass without measuring a row.
    ASSERT_FALSE(screen.questManager->myQuests.empty());
    for (size_t i = 0; i < screen.questManager->myQuests.size(); ++i) {
        SCOPED_TRACE(i);
        const SceneObject& row = screen.questManager->myQuests[i]->GetObject();
        // The list's rectangle is taken only for its size. Each row is then placed in a box of
        // that size starting at 0, so its position is relative to the list.
        const engine::UiRect content = row.Parent()->GetComponent<engine::RectTransform>()->RectIn({{0.f, 0.f}, {0.f, 0.f}});
        const engine::UiRect own = row.GetComponent<engine::RectTransform>()->RectIn({{0.f, 0.f}, content.size});
        // Row 0 starts at 0, row 1 at 250 and row 29 at 7250. A different spacing would let the
        // scrolling drift further off with every level.
        EXPECT_FLOAT_EQ(own.min.y, kPitch * static_cast<float>(i));
        EXPECT_LE(own.size.y, kPitch) << "it reaches over the next row";
        EXPECT_GE(own.min.x, 0.f);
        EXPECT_LE(own.Max().x, content.size.x) << "the row is wider than the list";
        for (const auto& piece : row.Children()) {
            // Measured from the row's own corner, so a piece fits when it lies between 0 and the
            // row's size on both axes.
            const engine::UiRect r = piece->GetComponent<engine::RectTransform>()->RectIn({{0.f, 0.f}, own.size});
            EXPECT_TRUE(r.min.x >= 0.f && r.min.y >= 0.f && r.Max().x <= own.size.x && r.Max().y <= own.size.y)
                << piece->Name() << " leaves its row";
        }
    }
}

TEST_F(QuestScreenTest, ALadderFileThatDoesNotLoadIsLoggedAndWinsThenEarnNothing) {
    const content::QuestScreen screen = Build("/nonexistent");
    RunSeconds(1.1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "/nonexistent/quests.json: cannot be read"));
    screen.questManager->GetExp();
    // The win is still counted through GetExp, to show that a manager without a ladder takes the
    // call and adds nothing.
    EXPECT_FLOAT_EQ(screen.questManager->EXP, 0.f);
}
