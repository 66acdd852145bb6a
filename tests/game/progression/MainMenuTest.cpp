// MainMenu: first-run and reset defaults, the winter rule, the name, the store, the coins, the
// sound switch and the mode buttons.
#include <gmock/gmock.h>

#include <limits>

#include "game/foundation/EventManager.h"
#include "game/progression/GameTool.h"
#include "tests/game/progression/MenuFixture.h"

using namespace menu_tests;
using game::GameManager;

// Drives the main menu through its public calls and checks what reaches the settings store, the
// GameManager singleton and the controls on screen. A test seeds Store() where it needs to, then
// calls Menu(), which builds the scene and runs one frame, because start-up reads the stored
// values. After that it presses buttons by calling methods and, for timed effects, advances time
// with RunSeconds. Where a test starts the menu again after Restart or FreshStart, it registers
// the race scenes first. Two numberings meet here: BuyItem and the "ItemN" keys count from 1,
// while SelectItem, "selectedIndex" and ItemShows count from 0.
class MainMenuTest : public MenuFixture {};

TEST_F(MainMenuTest, AFreshStoreGetsTheFirstRunDefaultsAndTheMenuOpensOnItsMainPage) {
    game::MainMenu& m = Menu();
    // The fallback of 99 matches no expected value, so a key that was never written fails the
    // check instead of passing by accident.
    EXPECT_EQ(Store().GetInt("selectedIndex", 99), -1);
    EXPECT_EQ(Store().GetInt("Level"), 1);
    EXPECT_EQ(Store().GetInt("SnowLevel"), 1);
    EXPECT_EQ(Store().GetInt("WinterModeUnlocked", 99), 0);
    EXPECT_FLOAT_EQ(Store().GetFloat("Quest_In_Progress"), 1.f);
    // HasKey is asked as well as the value: a stored 0 and a missing key both mean "not owned",
    // but a later reset touches only keys that exist, so the first run has to create them.
    for (int n = 1; n <= kItems; ++n) {
        EXPECT_TRUE(Store().HasKey("Item" + std::to_string(n)));
        EXPECT_EQ(Store().GetInt("Item" + std::to_string(n), 99), 0);
    }
    EXPECT_FALSE(Store().HasKey("CoinPack1"));
    // Zero pending changes means the menu saved its defaults itself and did not leave them for a
    // later save.
    EXPECT_EQ(Store().PendingChanges(), 0);
    EXPECT_FALSE(m.winterBtn->Interactable());
    // The fixture builds namePanel shown and UiManager hidden, so these two checks prove that the
    // start swapped them.
    EXPECT_FALSE(m.namePanel->ActiveSelf());
    EXPECT_TRUE(m.UiManager->ActiveSelf());
    EXPECT_EQ(GameManager::Instance().playerName, "小红马");
    EXPECT_EQ(GameManager::Instance().currentExpLvl, 1);
    EXPECT_EQ(GameManager::Instance().nextExpLvl, 2);
}

TEST_F(MainMenuTest, AStartKeepsStoredProgressAndAResetWritesBackOnlyTheKeysThatExist) {
    Store().SetInt("totalCoins", 900);
    Store().SetInt("Item2", 1);
    Store().SetInt("Level", 7);
    Store().SetFloat("Total_Experience", 55.f);
    Store().Save();
    Menu();
    EXPECT_EQ(Store().GetInt("totalCoins"), 900);
    EXPECT_EQ(Store().GetInt("Item2"), 1);
    EXPECT_EQ(Store().GetInt("Level"), 7);
    EXPECT_EQ(GameManager::Instance().totalCoins, 900);

    Restart();
    RegisterRaceScenes();
    // The first start created this key. Removing it before the reset lets the test tell "set back
    // to 1" (Level) from "left absent" (SnowLevel).
    Store().DeleteKey("SnowLevel");
    Store().SetInt("ShowInstruction", 1);
    Menu(/*reset=*/true);
    EXPECT_EQ(Store().GetInt("totalCoins"), 0);
    EXPECT_EQ(Store().GetInt("Item2"), 0);
    EXPECT_EQ(Store().GetInt("Level"), 1);
    EXPECT_FALSE(Store().HasKey("SnowLevel"));   // a reset writes progress only where it exists
    // The fallbacks 9.f and 9 differ from the expected zeros, so both keys must still exist and
    // hold zero; a reset that deleted them would fail here.
    EXPECT_FLOAT_EQ(Store().GetFloat("Total_Experience", 9.f), 0.f);
    EXPECT_EQ(Store().GetInt("ShowInstruction", 9), 0);
}

TEST_F(MainMenuTest, TheWinterButtonFollowsTheStoredLevelAndUnlockFlag) {
    struct Case {
        int level, unlocked;
        bool interactable, lockShown;
        int storedAfter;
    };
    // Below level 10 the flag alone decides: 0 keeps the button off, 1 enables it but leaves the
    // lock showing. From level 10 a flag of 0 or 1 gives an enabled button without a lock, and a 0
    // is stored as 1. The last row pins the odd value: level 10 with flag 2 enables the button,
    // yet the lock stays and the 2 is not overwritten.
    const Case cases[] = {
        {9, 0, false, true, 0}, {9, 1, true, true, 1},  {10, 0, true, false, 1},
        {12, 1, true, false, 1}, {10, 2, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Level " + std::to_string(c.level) + ", unlocked " + std::to_string(c.unlocked));
        // Each row needs a store without the previous row's result, since the {10, 0} row leaves
        // the flag at 1.
        FreshStart();
        RegisterRaceScenes();
        Store().SetInt("Level", c.level);
        Store().SetInt("WinterModeUnlocked", c.unlocked);
        game::MainMenu& m = Menu();
        EXPECT_EQ(m.winterBtn->Interactable(), c.interactable);
        // The lock picture is the first child of the winter button, the way the fixture builds it.
        EXPECT_EQ(m.winterBtn->GetObject().Child(0).ActiveSelf(), c.lockShown);
        EXPECT_EQ(Store().GetInt("WinterModeUnlocked"), c.storedAfter);
    }
}

TEST_F(MainMenuTest, ATypedNameLastsUntilTheMenuStartsAgain) {
    game::MainMenu& m = Menu();
    // UpdateName reads the text control, so the text has to be set first. The typed name reaches
    // GameManager only; the stored "PlayerName" keeps the default, which is why the next start
    // brings it back.
    m.updatedName->SetText("阿黄");
    m.UpdateName();
    EXPECT_EQ(GameManager::Instance().playerName, "阿黄");
    EXPECT_EQ(Store().GetString("PlayerName"), "小红马");
    Restart();
    RegisterRaceScenes();
    Menu();
    EXPECT_EQ(GameManager::Instance().playerName, "小红马");
}

TEST_F(MainMenuTest, BuyingWithEnoughCoinsOwnsTheSkinAndSavesItWithTheCoinTotal) {
    Store().SetInt("totalCoins", 1600);
    Store().Save();
    game::MainMenu& m = Menu();
    m.StoreButton();
    // Item 3 costs 1500 coins, so 1600 leaves 100. The same skin is index 2 for ItemShows.
    m.BuyItem(3);
    EXPECT_TRUE(m.purchasePanel->ActiveSelf());
    EXPECT_EQ(m.purchaseCoins->GetText(), "1500");
    // The price text's parent line is created active, so finding it inactive shows that the menu
    // hid it.
    EXPECT_FALSE(m.purchasePrice->GetObject().Parent()->ActiveSelf());
    m.BuyWithCoins();
    // This has to be zero before the Restart below: the purchase and the new total must both be
    // saved already, or the restart would lose them.
    EXPECT_EQ(Store().PendingChanges(), 0);
    EXPECT_EQ(m.totalCoins->GetText(), "100");
    EXPECT_EQ(GameManager::Instance().totalCoins, 100);
    EXPECT_FALSE(m.purchasePanel->ActiveSelf());
    EXPECT_EQ(ItemShows(2), "select");
    Restart();   // what a new start of the program reads from the file
    EXPECT_EQ(Store().GetInt("Item3"), 1);
    EXPECT_EQ(Store().GetInt("totalCoins"), 100);
}

TEST_F(MainMenuTest, BuyingWithTooFewCoinsOrAnOwnedSkinIsRefusedForTwoSecondsAndStoresNothing) {
    Store().SetInt("totalCoins", 1400);
    Store().SetInt("Item1", 1);
    Store().Save();
    game::MainMenu& m = Menu();
    // The two items are refused for different reasons: 3 costs 1500 against 1400 coins, and 1 is
    // already owned. Both must show the same message and leave the store untouched.
    for (int item : {3, 1}) {
        SCOPED_TRACE("item " + std::to_string(item));
        m.BuyItem(item);
        m.BuyWithCoins();
        EXPECT_TRUE(m.notEnoughCoins->Enabled());
        EXPECT_EQ(Store().PendingChanges(), 0);
        EXPECT_EQ(Store().GetInt("totalCoins"), 1400);
        EXPECT_EQ(Store().GetInt("Item3"), 0);
        // The two waits straddle the limit: at 1.9 s the message is still up, at 2.1 s it is gone.
        // The second item therefore starts with the message off.
        RunSeconds(1.9);
        EXPECT_TRUE(m.notEnoughCoins->Enabled());
        RunSeconds(0.2);
        EXPECT_FALSE(m.notEnoughCoins->Enabled());
    }
    GetEngine().Time().SetTimeScale(0.f);   // game time: the pause holds the message
    m.BuyItem(3);
    m.BuyWithCoins();
    RunSeconds(3.0);
    EXPECT_TRUE(m.notEnoughCoins->Enabled());
}

TEST_F(MainMenuTest, TheStoreShowsTheSelectedBadgeOnlyOnTheSelectedOwnedSkin) {
    Store().SetInt("Item4", 1);
    Store().SetInt("Item2", 1);
    // Index 3 is the skin owned through "Item4". "Item2" is owned but not selected and "Item1" is
    // not owned, which gives one item for each of the three states.
    Store().SetInt("selectedIndex", 3);
    Store().Save();
    game::MainMenu& m = Menu();
    // Checked before the store opens: the horse wears the stored skin from the start, not only
    // after a visit to the store.
    EXPECT_EQ(m.myHorse->Child(0).GetComponent<engine::SkinnedMeshRenderer>()->Materials()[0], m.horseMaterials[3]);
    m.StoreButton();
    EXPECT_EQ(ItemShows(3), "selected");
    EXPECT_EQ(ItemShows(1), "select");
    EXPECT_EQ(ItemShows(0), "buy");
    // Selecting index 1 has to do four things in one call: save the index, move the badge, close
    // the store and change the horse's material.
    m.SelectItem(1);
    EXPECT_EQ(Store().GetInt("selectedIndex"), 1);
    EXPECT_EQ(Store().PendingChanges(), 0);
    EXPECT_EQ(ItemShows(1), "selected");
    EXPECT_EQ(ItemShows(3), "select");
    EXPECT_FALSE(m.storePanel->ActiveSelf());
    EXPECT_EQ(m.myHorse->Child(0).GetComponent<engine::SkinnedMeshRenderer>()->Materials()[0], m.horseMaterials[1]);
}

TEST_F(MainMenuTest, CoinPacksGrantAtOnceAndTheWalletStopsAtItsTop) {
    game::MainMenu& m = Menu();
    m.BuyCoins(2);
    EXPECT_EQ(Store().GetInt("totalCoins"), 3000);
    EXPECT_EQ(m.totalCoins2->GetText(), "3000");
    EXPECT_EQ(Store().PendingChanges(), 0);
    // Ten below the largest int, a plain addition of the pack would overflow. The total must stop
    // exactly at the maximum instead of wrapping to a negative number.
    Store().SetInt("totalCoins", std::numeric_limits<int>::max() - 10);
    m.BuyCoins(3);
    EXPECT_EQ(Store().GetInt("totalCoins"), std::numeric_limits<int>::max());
}

TEST_F(MainMenuTest, TheCoinLabelFollowsTheWalletsRefreshEvent) {
    game::MainMenu& m = Menu();
    // The coins are added past the menu, through GameTool, and no frame runs before the check, so
    // the label has to change during the call itself.
    game::GameTool::AddCoin(250);
    EXPECT_EQ(m.totalCoins2->GetText(), "250");
}

TEST_F(MainMenuTest, TheSoundSwitchSilencesEveryMenuSoundButTheDeathSound) {
    game::MainMenu& m = Menu();
    EXPECT_TRUE(m.menuSounds.bgSound->IsPlaying());
    // The argument is also the index of the switch picture that ends up shown: 1 is sound off, 0
    // is sound on.
    m.AdjustSound(1);
    EXPECT_FALSE(GameManager::Instance().playSound);
    EXPECT_TRUE(m.soundButtons[1]->ActiveSelf());
    EXPECT_FALSE(m.soundButtons[0]->ActiveSelf());
    // The loop goes over the addresses of the handles in menuSounds. death_SFX is left out on
    // purpose and checked on its own below, because it must stay enabled.
    for (auto* s : {&m.menuSounds.bgSound, &m.menuSounds.defaultBtn_SFX, &m.menuSounds.selection_SFX,
                    &m.menuSounds.purchase_SFX, &m.menuSounds.coinAdd_SFX})
        EXPECT_FALSE((*s)->Enabled());
    EXPECT_TRUE(m.menuSounds.death_SFX->Enabled());
    EXPECT_FALSE(m.menuSounds.bgSound->IsPlaying());
    m.AdjustSound(0);
    EXPECT_TRUE(m.menuSounds.purchase_SFX->Enabled());
    // Enabling the source again is not enough: the music must be playing after the switch goes
    // back.
    EXPECT_TRUE(m.menuSounds.bgSound->IsPlaying());
}

TEST_F(MainMenuTest, TheModeButtonsSetTheModeFlagsAndLoadTheRaceBehindTheLoadingDots) {
    struct Case {
        int index;
        bool freeBefore, snowBefore, freeAfter, snowAfter;
    };
    // For 1, 2 and 3 the flags start as the opposite of what is expected, so a write that was
    // forgotten shows up. Index 1 gives free on and snow off, 2 clears both, 3 gives free off and
    // snow on. Index 5 stands for other values: it leaves both flags as they were, tried with both
    // on and both off, and still loads the race.
    const Case cases[] = {
        {1, false, true, true, false}, {2, true, true, false, false}, {3, true, false, false, true},
        {5, true, true, true, true},   {5, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LoadMainScene(" + std::to_string(c.index) + ")");
        FreshStart();
        RegisterRaceScenes();
        game::MainMenu& m = Menu();
        // Set after Menu(), so that nothing done while the menu starts can replace the values
        // under test.
        GameManager::Instance().isFreeMode = c.freeBefore;
        GameManager::Instance().isSnowMode = c.snowBefore;
        m.LoadMainScene(c.index);
        EXPECT_EQ(GameManager::Instance().isFreeMode, c.freeAfter);
        EXPECT_EQ(GameManager::Instance().isSnowMode, c.snowAfter);
        EXPECT_TRUE(m.loadingBg->ActiveSelf());
        EXPECT_FALSE(m.UiManager->ActiveSelf());
        RunSeconds(0.5);
        EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "");   // still the menu, behind its dots
        // Child(0) is the group of dots and Child(2) its third dot, which is already lit after
        // half a second.
        EXPECT_TRUE(m.loadingBg->Child(0).Child(2).ActiveSelf());
        RunSeconds(0.6);
        EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "MainScene");
    }
}

TEST_F(MainMenuTest, TheFreeModeButtonKeepsTheWinterFlagAndLoadsTheFreeModeScene) {
    game::MainMenu& m = Menu();
    // Unlike LoadMainScene(1), which clears the snow flag, LoadFreeMode leaves it alone.
    GameManager::Instance().isSnowMode = true;
    m.LoadFreeMode();
    m.LoadFreeMode();   // a second press while loading changes nothing
    EXPECT_TRUE(GameManager::Instance().isFreeMode);
    EXPECT_TRUE(GameManager::Instance().isSnowMode);
    RunSeconds(1.1);
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "FreeModeScene");
}

// A press on another mode while the first one's race loads is ignored whole: the race loads
// with the flags and the scene of the first press.
TEST_F(MainMenuTest, ASecondModePressWhileARaceLoadsChangesNeitherTheFlagsNorTheScene) {
    // The non-zero values are the indexes handed to LoadMainScene. FreeRun is 0 and is only a
    // marker for calling LoadFreeMode.
    enum Press { Normal = 2, Winter = 3, FreeFromRace = 1, FreeRun = 0 };
    struct Case {
        Press first, second;
        bool free, snow;
        const char* scene;
    };
    // The expected flags and scene are those of the first press. In {Winter, Normal}, for example,
    // an accepted second press would clear the snow flag, and in {Normal, FreeRun} it would set
    // the free flag and change the scene.
    const Case cases[] = {
        {Normal, FreeRun, false, false, "MainScene"},
        {Normal, FreeFromRace, false, false, "MainScene"},
        {Normal, Winter, false, false, "MainScene"},
        {Winter, Normal, false, true, "MainScene"},
        {FreeRun, Normal, true, false, "FreeModeScene"},
        {FreeRun, Winter, true, false, "FreeModeScene"},
    };
    const auto press = [](game::MainMenu& m, Press p) {
        if (p == FreeRun) m.LoadFreeMode();
        else m.LoadMainScene(p);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        FreshStart();
        RegisterRaceScenes();
        game::MainMenu& m = Menu();
        // LoadFreeMode does not write the snow flag, so the FreeRun rows can expect false only if
        // it is false beforehand.
        GameManager::Instance().isFreeMode = false;
        GameManager::Instance().isSnowMode = false;
        press(m, c.first);
        RunSeconds(0.3);
        press(m, c.second);
        EXPECT_EQ(GameManager::Instance().isFreeMode, c.free);
        EXPECT_EQ(GameManager::Instance().isSnowMode, c.snow);
        // At 1.4 s after the first press and 1.1 s after the second, either load would have
        // finished, so a wrongly accepted second one could not hide behind a short wait.
        RunSeconds(1.1);
        EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), c.scene);
        EXPECT_EQ(GameManager::Instance().isFreeMode, c.free);
        EXPECT_EQ(GameManager::Instance().isSnowMode, c.snow);
    }
}

TEST_F(MainMenuTest, AControlTheSceneLacksIsOneErrorLineNamingItAndNoCrash) {
    game::MainMenu& m = Menu();
    m.purchasePanel->SetActive(false);
    GetEngine().Destroy(*m.purchasePanel);
    // The frame lets the destruction finish, so the menu's handle to the panel is empty when the
    // calls below use it.
    Frame();
    m.BuyItem(2);
    m.ClosedPanal();
    // Two calls follow the loss of the panel, yet the count must be exactly 1: the message is not
    // repeated on every use.
    EXPECT_EQ(log->Count("MainMenu: the scene has no control 'purchasePanel'"), 1);
}
