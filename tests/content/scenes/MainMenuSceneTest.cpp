// The shipped "MainMenu" scene: every control the menu needs is wired, the store has a button
// per skin, the panels answer their buttons, and the mode buttons reach the race scenes.
#include <gmock/gmock.h>

#include "content/GameContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/progression/MainMenu.h"
#include "tests/game/progression/QuestFixture.h"

using namespace quest_tests;
using engine::SceneObject;

// Works the menu scene through its own buttons, then reads the effects from MainMenu, GameManager
// and the store. The constructor registers the scenes, loads the menu and runs one frame, so each
// test starts from a loaded menu. Click finds a button by its scene path, and Menu looks the
// component up at every call, so it still answers after a reload. Steps that take time, such as
// the packs' entrance or the change of scene, are waited out with RunSeconds.
class MainMenuSceneTest : public QuestFixture {
protected:
    MainMenuSceneTest() {
        content::RegisterScenes(GetEngine());
        GetEngine().LoadSceneNow("MainMenu");
        Frame();
    }
    // The result is dereferenced unchecked, so call this only while a scene with a MainMenu is
    // loaded.
    game::MainMenu& Menu() { return *GetEngine().FindObjectOfType<game::MainMenu>(); }
    // A failed ASSERT returns from this helper only, so the calling test carries on after a
    // missing button. Press must also return true, which makes a refused press a failure that
    // names its path.
    void Click(const char* path) {
        SceneObject* o = GetEngine().Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Press()) << path;
    }
};

TEST_F(MainMenuSceneTest, TheMenuFindsEveryControlItNeedsAndTheStoreOffersEverySkin) {
    // Wiring is checked through the log: the absence of this message stands for every control
    // having been found.
    EXPECT_FALSE(log->Contains("the scene has no control"));
    EXPECT_EQ(Menu().SkinCount(), 30);
    EXPECT_EQ(Menu().horseMaterials.size(), 30u);
    EXPECT_EQ(Menu().totalCoins2->GetText(), "0");
    EXPECT_EQ(Menu().levelLabel->GetText(), "第 1 关");
    // The store has to be open before the loop, since a button under an inactive panel is not
    // active in the hierarchy.
    Click("/MenuCanvas/UiManager/StoreBtn");
    EXPECT_TRUE(Menu().storePanel->ActiveSelf());
    for (int i = 0; i < 30; ++i) {
        const SceneObject& buy = Menu().buyButtons[static_cast<size_t>(i)]->GetObject();
        EXPECT_TRUE(buy.ActiveInHierarchy()) << i;
        // Beside its button each coat shows as its skin's picture, never as a plain swatch.
        const SceneObject* coat = buy.Parent()->FindChild("Coat");
        ASSERT_NE(coat, nullptr) << i;
        const auto& sprite = coat->GetComponent<engine::Image>()->GetSprite();
        ASSERT_NE(sprite, nullptr) << i;
        // Buttons count from 0 and skins from 1: button 0 shows Icon_Skin1 and button 29 shows
        // Icon_Skin30.
        EXPECT_EQ(sprite->name, "Icon_Skin" + std::to_string(i + 1));
    }
    Click("/MenuCanvas/StorePanel/Close");
    EXPECT_TRUE(Menu().UiManager->ActiveSelf());
}

TEST_F(MainMenuSceneTest, TheSettingsPanelSwitchesTheSoundOffAndOn) {
    Click("/MenuCanvas/TopBar/SettingBtn");
    // The button is named for the state it stands for, not for what it does: pressing SoundOn
    // turns the sound off, and SoundOff turns it on again.
    Click("/UiCanvas_SettingPanel/Panel/Window/SoundOn");
    EXPECT_FALSE(game::GameManager::Instance().playSound);
    EXPECT_FALSE(Menu().menuSounds.bgSound->Enabled());
    Click("/UiCanvas_SettingPanel/Panel/Window/SoundOff");
    EXPECT_TRUE(game::GameManager::Instance().playSound);
    // Stricter than Enabled: switching the sound back on must also leave the music playing.
    EXPECT_TRUE(Menu().menuSounds.bgSound->IsPlaying());
    Click("/UiCanvas_SettingPanel/Panel/Window/CloseButton_SettingPanel");
    EXPECT_FALSE(Menu().settingPanel->ActiveSelf());
    EXPECT_TRUE(Menu().UiManager->ActiveSelf());
}

TEST_F(MainMenuSceneTest, TheSettingsPanelSwitchesTheGhostHorseOffAndOnAndTheStoreKeepsIt) {
    Click("/MenuCanvas/TopBar/SettingBtn");
    // The first button shows while the ghost is on and the second while it is off. Both are
    // fetched once, because a press swaps which is active and leaves the objects in place.
    SceneObject* on = Menu().ghostButtons[0].Get();
    SceneObject* off = Menu().ghostButtons[1].Get();
    ASSERT_TRUE(on && off);
    EXPECT_TRUE(on->ActiveSelf());   // a fresh store shows the ghost
    EXPECT_FALSE(off->ActiveSelf());
    Click("/UiCanvas_SettingPanel/Panel/Window/GhostOn");
    // The fallback is the opposite of the expected value, here and below, so a key that was never
    // written fails the check.
    EXPECT_EQ(Store().GetInt(game::StoredKeys::ghostHorse, 1), 0);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    Click("/UiCanvas_SettingPanel/Panel/Window/GhostOff");
    EXPECT_EQ(Store().GetInt(game::StoredKeys::ghostHorse, 0), 1);
    EXPECT_TRUE(on->ActiveSelf());
}

TEST_F(MainMenuSceneTest, TheCoinPacksPayAtOnceAndTheWinterButtonIsLockedOnAFreshStore) {
    Click("/MenuCanvas/UiManager/CoinsBtn");
    RunSeconds(1.0);   // the packs pop in
    Click("/MenuCanvas/CoinsPanel/Pack2");
    // No frame runs between the press and these checks, so the coins and the label must both
    // change within the press itself.
    EXPECT_EQ(Store().GetInt("totalCoins"), 1500);
    EXPECT_EQ(Menu().totalCoins2->GetText(), "1500");
    EXPECT_FALSE(Menu().winterBtn->Interactable());
}

TEST_F(MainMenuSceneTest, TheFreeModeButtonReachesTheFreeModeSceneBehindTheLoadingDots) {
    Click("/MenuCanvas/UiManager/SelectLv_Bt_Free");
    // Checked before time passes, while the menu scene is still there to ask.
    EXPECT_TRUE(Menu().loadingBg->ActiveSelf());
    RunSeconds(1.2);
    EXPECT_EQ(GetEngine().Scenes().ActiveSceneName(), "FreeModeScene");
    EXPECT_TRUE(game::GameManager::Instance().isFreeMode);
}

TEST_F(MainMenuSceneTest, TheLevelLineShowsTheLevelTheNextRacePlaysWhateverTheKeyHolds) {
    struct Case {
        // A plain function pointer, so that a case can store a value of any type under the key,
        // including text where a number belongs.
        void (*store)(engine::SettingsStore& store);
        const char* shown;
    };
    const Case cases[] = {
        {[](engine::SettingsStore& s) { s.SetInt("Level", 7); }, "第 7 关"},
        {[](engine::SettingsStore& s) { s.SetInt("Level", 0); }, "第 1 关"},
        {[](engine::SettingsStore& s) { s.SetInt("Level", 999); }, nullptr},   // the set's last
        {[](engine::SettingsStore& s) { s.SetString("Level", "x"); }, "第 1 关"},
    };
    for (const Case& c : cases) {
        c.store(Store());
        Store().Save();
        // The label is read from a freshly loaded menu, so the value has to be in the store before
        // this load.
        GetEngine().LoadSceneNow("MainMenu");
        Frame();
        // A null text stands for the last level, whose number depends on the shipped set and is
        // read from the reloaded menu. Level 999 is thus held to that last level, while 0 and text
        // fall back to 1.
        const std::string shown = c.shown ? c.shown : "第 " + std::to_string(Menu().normalLevelCount) + " 关";
        EXPECT_EQ(Menu().levelLabel->GetText(), shown);
    }
    // With a single level, the last one and the fallback to level 1 would show the same label, and
    // the 999 case would prove nothing.
    EXPECT_GT(Menu().normalLevelCount, 1);
}
