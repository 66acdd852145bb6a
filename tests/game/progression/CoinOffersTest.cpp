// The coin offers: the four packs and their locks, the double-coins button, the purchase
// pop-up and the coin panels' ads.
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/TimerHelper.h"
#include "game/progression/AdPanels.h"
#include "game/progression/CoinPack.h"
#include "game/progression/DoubleCoinsBtn.h"
#include "game/progression/PurchasePopup.h"
#include "tests/game/progression/QuestFixture.h"

using ::testing::ElementsAre;

namespace {

class CoinOffers : public quest_tests::QuestFixture {
protected:
    // Packs 1 to 4, each a button with its progress text and its 30 s countdown.
    void BuildPacks() {
        // The batch covers the whole wiring, so index, text and timer of all four packs are in
        // place before it ends.
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& panel = GetEngine().CreateObject("CoinsPanel");
        for (int index = 1; index <= 4; ++index) {
            engine::SceneObject& o = panel.CreateChild("Pack" + std::to_string(index));
            o.AddComponent<engine::Button>();
            auto& pack = o.AddComponent<game::CoinPack>();
            pack.Index = index;
            pack.ReliveTxt = o.CreateChild("Progress").AddComponent<engine::Text>();
            engine::SceneObject& timer = o.CreateChild("Timer");
            // The timer carries its pack's own number, because the ShowTimer and ButtonClick
            // events name a pack by that number.
            timer.AddComponent<game::TimerHelper>().Index = index;
            pack.ObjTimer = timer;
            packs.emplace_back(pack);
        }
    }
    // Packs are numbered from 1 and stored from 0, so index must be 1 to 4 and BuildPacks must
    // have run.
    game::CoinPack& Pack(int index) { return *packs[static_cast<size_t>(index - 1)]; }
    engine::Button& Button(int index) { return *Pack(index).GetObject().GetComponent<engine::Button>(); }
    std::string Progress(int index) { return Pack(index).ReliveTxt->GetText(); }
    // Locked needs both signs, a dead button and a visible timer. A false result therefore doesn't
    // prove that the button works, which is why the unlock checks look at the two separately.
    bool Locked(int index) { return !Button(index).Interactable() && Pack(index).ObjTimer->ActiveSelf(); }
    void Watch(int index, const std::string& code = "1") {
        // A locked pack refuses the press and fails here. The assertion leaves only this helper,
        // so the calling test goes on without the video having been answered.
        ASSERT_TRUE(Button(index).Press());
        game::VelaSDKInterface::Instance().OnRewardVideo(code);
    }

    std::vector<engine::Handle<game::CoinPack>> packs;
};

TEST_F(CoinOffers, PackOnePaysFiveHundredPerVideoAndLocksForThirtySeconds) {
    BuildPacks();
    Frame();
    Watch(1);
    EXPECT_EQ(game::GameTool::GetCoin(), 500);
    EXPECT_TRUE(Locked(1));
    EXPECT_FALSE(Button(1).Press());
    // The countdown is tested from both sides of its 30 s: still locked at 29 s, open again at 31
    // s, which leaves room for frame steps.
    RunSeconds(29.0);
    EXPECT_TRUE(Locked(1));
    RunSeconds(2.0);
    EXPECT_TRUE(Button(1).Interactable());
    EXPECT_FALSE(Pack(1).ObjTimer->ActiveSelf());
    // The second video shows that the pack really sells again after the countdown: 500 + 500 =
    // 1000.
    Watch(1);
    EXPECT_EQ(game::GameTool::GetCoin(), 1000);
}

TEST_F(CoinOffers, PackFourCountsItsFiveVideosThenPaysAndStartsAgain) {
    // The stored keys count from 0, so CoinPack3 belongs to pack 4. It is written before the packs
    // are built and first run, so that they start from three videos.
    Store().SetInt("CoinPack3", 3);
    BuildPacks();
    Frame();
    EXPECT_EQ(Progress(4), "[3/5]");
    Watch(4);
    EXPECT_EQ(Progress(4), "[4/5]");
    EXPECT_EQ(game::GameTool::GetCoin(), 0);
    EXPECT_FALSE(Locked(4));
    // This is the fifth video: the count goes from 4 to 5, which pays 5000, puts the progress back
    // to 0 and only now locks the pack.
    Watch(4);
    EXPECT_EQ(game::GameTool::GetCoin(), 5000);
    EXPECT_EQ(Progress(4), "[0/5]");
    EXPECT_TRUE(Locked(4));
}

TEST_F(CoinOffers, AVideoThatDoesNotReportOneOrAnswersTwicePaysOnce) {
    BuildPacks();
    Frame();
    Watch(2, "0");
    EXPECT_EQ(Progress(2), "[0/2]");
    Watch(2);
    // This answer comes without a new press, so it belongs to no request and must leave the count
    // at 1.
    game::VelaSDKInterface::Instance().OnRewardVideo("1");
    EXPECT_EQ(Progress(2), "[1/2]");
    EXPECT_EQ(Store().GetInt("CoinPack1"), 1);
}

TEST_F(CoinOffers, ALockForPackThreeLocksOnlyPackThree) {
    BuildPacks();
    Frame();
    // The event is sent directly, without a video, to show that each pack compares the number with
    // its own.
    game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::ShowTimer, {3});
    for (int index = 1; index <= 4; ++index) EXPECT_EQ(Locked(index), index == 3) << index;
    // An unlock meant for pack 2 must not open pack 3; only the event carrying 3 does.
    game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::ButtonClick, {2});
    EXPECT_TRUE(Locked(3));
    game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::ButtonClick, {3});
    EXPECT_TRUE(Button(3).Interactable());
}

TEST_F(CoinOffers, APackShownAgainStartsUnlocked) {
    BuildPacks();
    Frame();
    Watch(1);
    // The pack is hidden right after the lock began, well inside its 30 s, so it is the showing
    // again that frees it and not the countdown.
    Pack(1).GetObject().SetActive(false);
    Pack(1).GetObject().SetActive(true);
    EXPECT_FALSE(Locked(1));
}

class DoubleCoins : public quest_tests::QuestFixture {
protected:
    game::DoubleCoinsBtn& Build(const std::string& shown) {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& o = GetEngine().CreateObject("DoubleCoins");
        auto& button = o.AddComponent<game::DoubleCoinsBtn>();
        button.BtnDouble = o.AddComponent<engine::Button>();
        // The amount stands on an object of its own, while the engine button shares the object
        // that is hidden after the payment.
        button.TxtReward = GetEngine().CreateObject("Amount").AddComponent<engine::Text>();
        button.TxtReward->SetText(shown);
        return button;
    }
};

TEST_F(DoubleCoins, TheButtonPaysTheAmountItShowsAfterTheVideoAndHides) {
    game::DoubleCoinsBtn& button = Build("120");
    Frame();
    button.BtnDouble->Press();
    game::VelaSDKInterface::Instance().OnRewardVideo("1");
    // The repeated answer must not pay again, or the total would be 240.
    game::VelaSDKInterface::Instance().OnRewardVideo("1");
    EXPECT_EQ(game::GameTool::GetCoin(), 120);
    EXPECT_FALSE(button.GetObject().ActiveSelf());
}

TEST_F(DoubleCoins, TextThatIsNotAWholeNumberPaysNothingLogsOneErrorAndKeepsTheButton) {
    // The text must be a positive whole number from end to end: "120 " is not read as 120, nor
    // "12.5" as 12. The last entry has only digits but is too large for 32 bits.
    for (const char* shown : {"12.5", "abc", "", "-5", "0", "120 ", " 120", "99999999999"}) {
        SCOPED_TRACE(shown);
        FreshStart();
        // The log is emptied for each text, so the count below holds only the errors of this
        // round.
        log->Clear();
        game::DoubleCoinsBtn& button = Build(shown);
        Frame();
        button.BtnDouble->Press();
        game::VelaSDKInterface::Instance().OnRewardVideo("1");
        EXPECT_EQ(game::GameTool::GetCoin(), 0);
        EXPECT_TRUE(button.GetObject().ActiveSelf());
        int errors = 0;
        // The comparison adds 1 for an error line and 0 for others; the test wants exactly one, so
        // both silence and repeated reports fail.
        for (const auto& line : log->Lines()) errors += line.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, 1);
    }
}

TEST_F(DoubleCoins, TheBoxAndThePanelOfTheCoinOffersAskForTheirAds) {
    engine::SceneObject* box = nullptr;
    {
        engine::Engine::BuildBatch batch(GetEngine());
        box = &GetEngine().CreateObject("CoinsDialogueBox");
        box->AddComponent<game::CoinsDialogueBox>();
    }
    // Calls recorded while the box was being built are dropped, so only those made as time passes
    // are compared.
    bridgeCalls->clear();
    RunSeconds(0.25);
    EXPECT_TRUE(bridgeCalls->empty());
    // Both ads come somewhere between 0.25 s and 1.25 s, and ElementsAre also fixes their order.
    RunSeconds(1.0);
    EXPECT_THAT(*bridgeCalls, ElementsAre("showBigNative", "ShowInters"));
}

TEST_F(DoubleCoins, ThePurchasePopupPaysAThousandForAVideoAndCloses) {
    game::PurchasePopup* popup = nullptr;
    {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& o = GetEngine().CreateObject("PurchasePopup");
        popup = &o.AddComponent<game::PurchasePopup>();
        popup->Btn_GetCoin = o.CreateChild("GetCoin").AddComponent<engine::Button>();
    }
    Frame();
    popup->Btn_GetCoin->Press();
    // A video that reports "0" pays nothing and leaves the pop-up open, so the same button can ask
    // for another video below.
    game::VelaSDKInterface::Instance().OnRewardVideo("0");
    EXPECT_EQ(game::GameTool::GetCoin(), 0);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    popup->Btn_GetCoin->Press();
    game::VelaSDKInterface::Instance().OnRewardVideo("1");
    EXPECT_EQ(game::GameTool::GetCoin(), 1000);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
}

} // namespace
