// The menu's reward panels as shipped: the sign-in opens by itself on a fresh store and pays
// day 1, the wheel spins, pays and offers its doubling, and the video coin packs pay.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string_view>

#include "content/GameContent.h"
#include "content/scenes/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/DailyRewardsInterface.h"
#include "game/progression/SpiningWheel.h"
#include "tests/game/progression/QuestFixture.h"

using engine::SceneObject;

namespace {

// Each test starts on a freshly loaded menu and works its panels by path: Click presses a button,
// Video plays the platform's part by reporting a reward video's result, and the store's totalCoins
// shows what was paid. The amounts are compared as absolute figures, so they hold only while the
// wallet starts at zero. Click runs no frame of its own; a test that needs time to pass calls
// Frame or RunSeconds.
class RewardPanelsInTheMenu : public quest_tests::QuestFixture {
protected:
    RewardPanelsInTheMenu() {
        content::RegisterScenes(GetEngine());
        GetEngine().LoadSceneNow("MainMenu");
        Frame();
    }
    // Hidden objects too: the path below the menu canvas is walked from the canvas.
    SceneObject& Find(const std::string& path) {
        // Only the length of this prefix is used: its 12 characters are cut off, so
        // "/MenuCanvas/WheelPanel" is looked up as "WheelPanel". A path under another root would
        // be cut just the same and not be found.
        constexpr std::string_view kCanvas = "/MenuCanvas/";
        SceneObject* canvas = GetEngine().Find("MenuCanvas");
        SceneObject* o = canvas ? canvas->FindChild(path.substr(kCanvas.size())) : nullptr;
        // Throwing lets Find return a reference, and GoogleTest reports the exception as a failure
        // of the test.
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // A failed ASSERT here leaves only Click; the calling test goes on to its next line.
    void Click(const std::string& path) { ASSERT_TRUE(Find(path).GetComponent<engine::Button>()->Press()) << path; }
    static void Video(const std::string& code) { game::VelaSDKInterface::Instance().OnRewardVideo(code); }

    static constexpr const char* kSignIn = "/MenuCanvas/DailyRewards/SignInPanel";
    static constexpr const char* kWheel = "/MenuCanvas/WheelPanel";
};

TEST_F(RewardPanelsInTheMenu, TheSignInOpensOnAFreshStoreAndPaysDayOneThenCountsDown) {
    ASSERT_TRUE(Find(kSignIn).ActiveSelf());
    EXPECT_EQ(GetEngine().FindObjectOfType<game::DailyRewardsInterface>()->dailyRewardsUI.size(), 7u);
    Click(std::string(kSignIn) + "/Box/Claim");
    EXPECT_EQ(Store().GetInt("totalCoins"), 200);
    EXPECT_TRUE(Find(std::string(kSignIn) + "/PanelReward").ActiveSelf());
    Click(std::string(kSignIn) + "/PanelReward/Box/Close");
    RunSeconds(1.0);
    // The last digit is left open, so anything from 23:59:50 to 23:59:59 passes and the exact
    // frame does not matter.
    EXPECT_THAT(Find(std::string(kSignIn) + "/Box/TimeDue").GetComponent<engine::Text>()->GetText(),
                ::testing::HasSubstr("23:59:5"));
    Click(std::string(kSignIn) + "/Box/Close");
    EXPECT_FALSE(Find(kSignIn).ActiveSelf());

    // The next return to the menu the same day does not open it.
    GetEngine().LoadSceneNow("MainMenu");
    Frame();
    EXPECT_FALSE(Find(kSignIn).ActiveSelf());
}

TEST_F(RewardPanelsInTheMenu, TheWheelPaysItsPrizeOnceAndItsDoublingPaysItAgainForAVideo) {
    Click("/MenuCanvas/UiManager/WheelBtn");
    Frame();
    Click(std::string(kWheel) + "/Box/Spin");
    RunSeconds(4.0);
    // The prize is read from the wheel, not fixed in the test, and kept before the doubling: a
    // prize of 50 must give a wallet of 50, then 100. Zero is ruled out next, since it would pass
    // both checks without any pay.
    const int prize = GetEngine().FindObjectOfType<game::SpiningWheel>()->totalReward;
    ASSERT_GT(prize, 0);
    EXPECT_EQ(Store().GetInt("totalCoins"), prize);
    Click(std::string(kWheel) + "/PrizePanel/Box/DoubleCoins");
    Video("1");
    EXPECT_EQ(Store().GetInt("totalCoins"), 2 * prize);
    EXPECT_FALSE(Find(std::string(kWheel) + "/PrizePanel/Box/DoubleCoins").ActiveSelf());
    // The prize on show is what was paid in all.
    auto text = [&](const char* name) { return Find(std::string(kWheel) + "/PrizePanel/Box/" + name).GetComponent<engine::Text>()->GetText(); };
    EXPECT_EQ(text("Amount"), std::to_string(2 * prize));
    EXPECT_EQ(text("Text"), "您获得 " + std::to_string(2 * prize) + " 金币!");
}

TEST_F(RewardPanelsInTheMenu, AVideoCoinPackInTheCoinsPanelPaysAndRests) {
    Click("/MenuCanvas/UiManager/CoinsBtn");
    RunSeconds(1.0);
    Click("/MenuCanvas/CoinsPanel/VideoPack1");
    Video("1");
    EXPECT_EQ(Store().GetInt("totalCoins"), 500);
    EXPECT_TRUE(Find("/MenuCanvas/CoinsPanel/VideoPack1/Timer").ActiveSelf());
    // The resting pack's countdown leaves its amount in sight.
    auto rect = [&](const char* path) {
        return Find(path).GetComponent<engine::RectTransform>()->RectOnCanvas(content::ui::kReference);
    };
    const engine::UiRect countdown = rect("/MenuCanvas/CoinsPanel/VideoPack1/Timer");
    const engine::UiRect amount = rect("/MenuCanvas/CoinsPanel/VideoPack1/Coins");
    // Either one may be the upper; they must only not share any height, and touching edges are
    // allowed.
    EXPECT_TRUE(countdown.Max().y <= amount.min.y || amount.Max().y <= countdown.min.y)
        << "countdown " << countdown.min.y << ".." << countdown.Max().y << ", amount " << amount.min.y << ".." << amount.Max().y;
    Click("/MenuCanvas/CoinsPanel/VideoPack3");
    Video("1");
    // This pack counts its videos, and one of three has been watched.
    EXPECT_EQ(Find("/MenuCanvas/CoinsPanel/VideoPack3/Progress").GetComponent<engine::Text>()->GetText(), "[1/3]");
}

} // namespace
