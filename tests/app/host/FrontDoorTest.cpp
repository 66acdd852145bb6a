// The way into the game and back, through the real scenes with button presses: consent, splash,
// the menu, the coins and the store, a normal race finished by the careful bot, its results,
// and the menu again — and what the store file holds afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/RaceBot.h"
#include "app/host/RaceSetup.h"
#include "content/GameContent.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/progression/MainMenu.h"
#include "game/race/TaskManager.h"
#include "support/EngineFixture.h"

using engine::SceneObject;

class FrontDoor : public testing_support::EngineFixture {
protected:
    FrontDoor() {
        engine::Log::SetStderrEnabled(false);
        content::RegisterScenes(GetEngine());
        GetEngine().LoadSceneNow(GetEngine().Scenes().FirstScene());
    }
    ~FrontDoor() override { engine::Log::SetStderrEnabled(true); }

    // A player's click: only a button on screen that would take the press, once any full-screen
    // ad over it is closed.
    void Click(const std::string& path) {
        while (host::CloseCoveringAd(GetEngine())) Frame();
        SceneObject* o = GetEngine().Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* button = o->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->Press()) << path;
        Frame();
    }
    // Runs frames until the scene is up, noting each scene passed through on the way.
    void RunUntilScene(const std::string& name, double seconds) {
        for (double t = 0; t < seconds && GetEngine().Scenes().ActiveSceneName() != name; t += kFrame) {
            Frame();
            if (visited.empty() || visited.back() != GetEngine().Scenes().ActiveSceneName())
                visited.push_back(GetEngine().Scenes().ActiveSceneName());
        }
        ASSERT_EQ(GetEngine().Scenes().ActiveSceneName(), name);
    }
    std::vector<std::string> visited;
    game::MainMenu& Menu() { return *GetEngine().FindObjectOfType<game::MainMenu>(); }
};

TEST_F(FrontDoor, FromConsentAndSplashThroughTheStoreAndARaceBackToTheMenuWithEverythingStored) {
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "ConsentScene");
    RunUntilScene("MainMenu", 10.0);
    EXPECT_EQ(visited, (std::vector<std::string>{"SplashScreen", "MainMenu"}));
    Frame();
    EXPECT_EQ(game::GameManager::Instance().playerName, "小红马");

    // Coins from the coins panel, then skin 3 bought and put on.
    Click("/MenuCanvas/UiManager/CoinsBtn");
    RunSeconds(1.0);
    Click("/MenuCanvas/CoinsPanel/Pack2");   // 1500
    Click("/MenuCanvas/CoinsPanel/Close");
    Click("/MenuCanvas/UiManager/StoreBtn");
    RunSeconds(1.0);
    Click("/MenuCanvas/StorePanel/ListView/List/Row1/Item3/Buy");
    RunSeconds(0.6);
    Click("/MenuCanvas/PurchasePanel/Box/BuyWithCoins");
    EXPECT_EQ(Menu().totalCoins->GetText(), "0");
    Click("/MenuCanvas/StorePanel/ListView/List/Row1/Item3/Select");
    EXPECT_TRUE(Menu().UiManager->ActiveSelf());

    // A normal race, behind the loading dots.
    Click("/MenuCanvas/UiManager/StartGame_Bt");
    RunUntilScene("MainScene", 3.0);
    EXPECT_FALSE(game::GameManager::Instance().isFreeMode);
    EXPECT_FALSE(game::GameManager::Instance().isSnowMode);
    Frame();
    game::TaskManager* tm = host::OpenRace(GetEngine(), [this] { Frame(); });
    ASSERT_NE(tm, nullptr);
    engine::Handle<game::TaskManager> race = *tm;
    const auto* coat = race->myPlayer->Child(1).GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(coat->Materials()[0]->name, "Skin3");

    host::RaceBot bot(host::BotKind::Smart);
    for (double t = 0; t < 120.0 && race && !race->ResultsShown(); t += kFrame) {
        if (bot.WantsHold(GetEngine(), *race->myPlayer)) Press();
        else Release();
        Frame();
    }
    ASSERT_TRUE(race && race->ResultsShown());
    Release();
    EXPECT_GE(race->playerPlace, 1);
    const bool won = race->playerPlace == 1;
    RunSeconds(6.0);   // the board, the coins counting up and the experience bar

    // Back to the menu from the results board.
    Click("/Canvas/StatsPanel/Menu");
    RunUntilScene("MainMenu", 5.0);
    Frame();
    engine::SettingsStore& live = GetEngine().Store();
    EXPECT_EQ(Menu().totalCoins2->GetText(), std::to_string(live.GetInt("totalCoins")));
    EXPECT_EQ(game::GameManager::Instance().playerName, "小红马");

    // What a new start of the program would read.
    auto file = engine::SettingsStore::Open(data.Path());
    EXPECT_EQ(file->GetInt("Item3"), 1);
    EXPECT_EQ(file->GetInt("Item2"), 0);
    EXPECT_EQ(file->GetInt("selectedIndex"), 2);
    EXPECT_EQ(file->GetInt("Level"), won ? 2 : 1);
    if (won) EXPECT_GE(file->GetInt("totalCoins"), 20);
    else EXPECT_EQ(file->GetInt("totalCoins"), 0);
    EXPECT_EQ(file->GetInt("isNameEntered"), 1);
    EXPECT_EQ(file->GetInt("IsFirsttime"), 1);
}
