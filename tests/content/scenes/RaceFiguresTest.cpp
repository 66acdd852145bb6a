// The race's figures as the shipped race screen shows them: the wallet follows every coin picked
// up, and the board adds up — what the win paid, the coins the track gave on their own line,
// the experience levels beside their bar — with the horses a solo level never ran drawn dimmed.
#include <gtest/gtest.h>

#include <string>

#include "app/host/RaceSetup.h"
#include "content/GameContent.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/progression/WalletLabel.h"
#include "game/race/TaskManager.h"
#include "support/EngineFixture.h"

using engine::SceneObject;

namespace {

class RaceFigures : public testing_support::EngineFixture {
protected:
    void Race(int level) {
        engine::Log::SetStderrEnabled(false);
        content::RegisterScenes(GetEngine());
        host::RaceChoice choice;
        choice.level = level;
        GetEngine().LoadSceneNow(host::PrepareRace(GetEngine(), choice));
        Frame();
        tm = GetEngine().FindObjectOfType<game::TaskManager>();
        ASSERT_NE(tm, nullptr);
    }
    ~RaceFigures() override { engine::Log::SetStderrEnabled(true); }

    // The player crosses the line first having picked up `picked` coins, and the board plays out.
    void WinHavingPicked(int picked) {
        game::UI_Elements& ui = tm->uI_Elements;
        engine::SettingsStore& store = GetEngine().Store();
        for (int i = 0; i < picked; ++i) store.SetInt(game::Strings::totalCoins, store.GetInt(game::Strings::totalCoins) + 1);
        ui.coinsPicked->SetText(std::to_string(picked));
        game::GameManager::Instance().totalCoins = store.GetInt(game::Strings::totalCoins);
        game::GameManager::Instance().atPlace = 1;
        tm->ShowStatus();
        RunSeconds(6.0);
    }
    int Wallet() { return GetEngine().Store().GetInt(game::Strings::totalCoins); }

    game::TaskManager* tm = nullptr;
};

TEST_F(RaceFigures, TheWalletBesideTheClockFollowsEveryCoinPickedUp) {
    Race(3);
    const std::string& shown = tm->uI_Elements.totalCoins->GetText();
    EXPECT_EQ(shown, std::to_string(Wallet()));
    // A coin picked up writes the stored wallet itself, with no event for the screens.
    GetEngine().Store().SetInt(game::Strings::totalCoins, Wallet() + 1);
    RunSeconds(game::WalletLabel::kCountSeconds);   // the figure counts up to it
    EXPECT_EQ(tm->uI_Elements.totalCoins->GetText(), std::to_string(Wallet()));
}

TEST_F(RaceFigures, TheBoardShowsTheWinsPayAndTheCoinsPickedUpOnLinesOfTheirOwnThatAddUpToTheWalletsGain) {
    Race(3);
    const int before = Wallet();
    WinHavingPicked(5);
    const game::UI_Elements& ui = tm->uI_Elements;
    EXPECT_EQ(ui.earnedCoins->GetText(), "60");
    EXPECT_EQ(ui.boardCoinsPicked->GetText(), "5");
    EXPECT_EQ(Wallet() - before, 60 + 5);
    EXPECT_EQ(ui.totalCoins->GetText(), std::to_string(Wallet())) << "the count-up ends on the wallet";
    EXPECT_TRUE(ui.boardCoinsPicked->GetObject().ActiveInHierarchy());
    // The experience levels are the board's, at the ends of its bar; the race's corners hold none.
    for (const engine::Text* level : {ui.currentExpLvl.Get(), ui.nextExpLvl.Get()})
        EXPECT_EQ(level->GetObject().Parent(), &*ui.statsPanel) << level->GetObject().Name();
}

TEST_F(RaceFigures, ASoloLevelsBoardDrawsTheTwoHorsesThatNeverRanDimmedAndThePlayerInFull) {
    Race(1);
    WinHavingPicked(0);
    const game::UI_Elements& ui = tm->uI_Elements;
    EXPECT_FLOAT_EQ(ui.firstPlayerImg->Color().a, 1.f);
    EXPECT_FLOAT_EQ(ui.firstPlayerName->Color().a, 1.f);
    for (const auto* row : {&ui.secondPlayerName, &ui.thirdPlayerName}) EXPECT_LT((*row)->Color().a, 0.5f) << (*row)->GetText();
    for (const auto* row : {&ui.secondPlayerImg, &ui.thirdPlayerImg}) EXPECT_LT((*row)->Color().a, 0.5f);
}

TEST_F(RaceFigures, ARaceOfThreeDrawsEveryRowInFull) {
    Race(6);
    WinHavingPicked(0);
    const game::UI_Elements& ui = tm->uI_Elements;
    for (const auto* row : {&ui.firstPlayerName, &ui.secondPlayerName, &ui.thirdPlayerName}) EXPECT_FLOAT_EQ((*row)->Color().a, 1.f);
    for (const auto* row : {&ui.firstPlayerImg, &ui.secondPlayerImg, &ui.thirdPlayerImg}) EXPECT_FLOAT_EQ((*row)->Color().a, 1.f);
}

} // namespace
