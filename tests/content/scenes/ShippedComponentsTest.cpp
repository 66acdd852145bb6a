// The small components of the menus and the race screen, each doing its job in the shipped
// scenes as a player meets it: the menu's music carried from the splash through a race and back,
// one music at a time and obeying the sound switch; the settings corner button that the main
// page hides and shows; the store's list and the legal texts opening at their start; the coins
// panel's ads; and the race's target-time countdown.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/host/RaceSetup.h"
#include "content/GameContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/platform/BtnSetting.h"
#include "game/progression/BgSoundController.h"
#include "game/progression/MainMenu.h"
#include "game/progression/ScrollerManager.h"
#include "game/progression/TimerScript.h"
#include "game/race/TaskManager.h"
#include "tests/game/progression/QuestFixture.h"

using engine::SceneObject;

namespace {

class ShippedComponents : public quest_tests::QuestFixture {
protected:
    ShippedComponents() {
        engine::Log::SetStderrEnabled(false);
        content::RegisterScenes(GetEngine());
    }
    ~ShippedComponents() override { engine::Log::SetStderrEnabled(true); }

    void Open(const std::string& scene) {
        GetEngine().LoadSceneNow(scene);
        Frame();
    }
    // From the consent screen through the splash to the menu, as the game starts.
    void StartTheGame() {
        GetEngine().LoadSceneNow(GetEngine().Scenes().FirstScene());
        RunUntil("MainMenu", 10.0);
        Frame();
    }
    void RunUntil(const std::string& scene, double seconds) {
        for (double t = 0; t < seconds && GetEngine().Scenes().ActiveSceneName() != scene; t += kFrame) Frame();
        ASSERT_EQ(GetEngine().Scenes().ActiveSceneName(), scene);
    }
    // A player's click: only a button that is on screen and would take the press.
    void Click(const std::string& path) {
        SceneObject* o = GetEngine().Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->ActiveInHierarchy()) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Press()) << path;
        Frame();
    }
    game::MainMenu& Menu() { return *GetEngine().FindObjectOfType<game::MainMenu>(); }
    // The race's target time, shown or not.
    SceneObject* TargetTime() {
        SceneObject* hud = GetEngine().Find("/Canvas/Hud");
        return hud ? hud->FindChild("TargetTime") : nullptr;
    }

    // Every object of both scenes (the one on show and the surviving one) with a T.
    template <typename T>
    std::vector<T*> Everywhere() {
        std::vector<T*> found;
        for (const auto* scene : {&GetEngine().ActiveScene(), &GetEngine().SurvivingObjects()})
            for (const auto& root : scene->Roots())
                for (T* c : root->template GetComponentsInChildren<T>())
                    if (!c->IsDestroyed()) found.push_back(c);
        return found;
    }
    // The music a player hears: looping sources that play and are switched on.
    std::vector<std::string> MusicPlaying() {
        std::vector<std::string> names;
        for (engine::AudioSource* s : Everywhere<engine::AudioSource>())
            if (s->Loop() && s->IsPlaying() && s->IsActiveAndEnabled() && s->Clip() && s->Clip()->name.find("Music") != std::string::npos)
                names.push_back(s->Clip()->name);
        return names;
    }
    engine::AudioSource* CarriedMusic() {
        EXPECT_EQ(Everywhere<game::BgSoundController>().size(), 1u);
        return game::BgSoundController::Music().Get();
    }
    void ToTheRaceAndBack() {
        Click("/MenuCanvas/UiManager/StartGame_Bt");
        RunUntil("MainScene", 3.0);
        Frame();   // the race sets itself up
        ASSERT_NE(host::OpenRace(GetEngine(), [this] { Frame(); }), nullptr);
        RunSeconds(0.5);
        raceMusic = MusicPlaying();
        Click("/Canvas/Hud/PauseBtn");
        Click("/Canvas/PausePanel/Menu");
        RunUntil("MainMenu", 3.0);
        Frame();
    }
    std::vector<std::string> raceMusic;   // what played in the race of ToTheRaceAndBack
};

} // namespace

TEST_F(ShippedComponents, TheMenuMusicStartsAtTheSplashGoesOnInTheMenuAndGivesWayToTheRaceMusic) {
    GetEngine().LoadSceneNow(GetEngine().Scenes().FirstScene());
    RunUntil("SplashScreen", 1.0);
    Frame();
    EXPECT_THAT(MusicPlaying(), testing::ElementsAre("MenuMusic"));
    ASSERT_NE(CarriedMusic(), nullptr);
    const int starts = CarriedMusic()->PlayCount();
    RunUntil("MainMenu", 10.0);
    Frame();

    // The menu's copy gave way: one carrier, the menu plays its music, never started over.
    ASSERT_NE(CarriedMusic(), nullptr);
    engine::AudioSource& music = *CarriedMusic();
    EXPECT_EQ(Menu().menuSounds.bgSound.Get(), &music);
    EXPECT_EQ(music.PlayCount(), starts);
    EXPECT_THAT(MusicPlaying(), testing::ElementsAre("MenuMusic"));

    ToTheRaceAndBack();
    EXPECT_THAT(raceMusic, testing::ElementsAre("RaceMusic"));
    EXPECT_EQ(CarriedMusic(), &music) << "the same carrier came back with the menu";
    EXPECT_EQ(Menu().menuSounds.bgSound.Get(), &music);
    EXPECT_THAT(MusicPlaying(), testing::ElementsAre("MenuMusic"));
}

TEST_F(ShippedComponents, WithTheSoundOffNoMusicPlaysInTheMenuTheRaceOrTheMenuAgain) {
    StartTheGame();
    Click("/MenuCanvas/TopBar/SettingBtn");
    Click("/UiCanvas_SettingPanel/Panel/Window/SoundOn");   // shown while the sound is on: switches it off
    EXPECT_THAT(MusicPlaying(), testing::IsEmpty());
    Click("/UiCanvas_SettingPanel/Panel/Window/CloseButton_SettingPanel");

    ToTheRaceAndBack();
    EXPECT_THAT(raceMusic, testing::IsEmpty());
    EXPECT_THAT(MusicPlaying(), testing::IsEmpty());
    ASSERT_NE(CarriedMusic(), nullptr);
    EXPECT_FALSE(CarriedMusic()->Enabled());

    Click("/MenuCanvas/TopBar/SettingBtn");
    Click("/UiCanvas_SettingPanel/Panel/Window/SoundOff");
    EXPECT_THAT(MusicPlaying(), testing::ElementsAre("MenuMusic"));
}

TEST_F(ShippedComponents, TheSettingsCornerButtonShowsWithTheMainPageOnlyAndOpensTheSettings) {
    Open("MainMenu");
    SceneObject* found = GetEngine().Find("/MenuCanvas/TopBar/SettingBtn");
    ASSERT_NE(found, nullptr);
    SceneObject& corner = *found;
    ASSERT_NE(corner.GetComponent<game::BtnSetting>(), nullptr);
    EXPECT_TRUE(corner.ActiveInHierarchy());

    // The wallet's bar stays over the coins panel, the button does not.
    Click("/MenuCanvas/UiManager/CoinsBtn");
    EXPECT_TRUE(GetEngine().Find("/MenuCanvas/TopBar")->ActiveInHierarchy());
    EXPECT_FALSE(corner.ActiveSelf());
    Click("/MenuCanvas/CoinsPanel/Close");
    EXPECT_TRUE(corner.ActiveSelf());
    Click("/MenuCanvas/UiManager/StoreBtn");
    EXPECT_FALSE(corner.ActiveSelf());
    Click("/MenuCanvas/StorePanel/Close");
    EXPECT_TRUE(corner.ActiveSelf());

    Click("/MenuCanvas/TopBar/SettingBtn");
    EXPECT_TRUE(Menu().settingPanel->ActiveSelf());
    EXPECT_FALSE(corner.ActiveSelf());
    Click("/UiCanvas_SettingPanel/Panel/Window/CloseButton_SettingPanel");
    EXPECT_TRUE(corner.ActiveSelf());
    Click("/MenuCanvas/TopBar/SettingBtn");
    EXPECT_TRUE(Menu().settingPanel->ActiveSelf()) << "it opens the panel every time";
}

TEST_F(ShippedComponents, TheStoreListAndTheLegalTextsOpenAtTheirStartAfterBeingScrolled) {
    Open("MainMenu");
    struct View {
        const char* path;        // the scroll view
        const char* open;        // the buttons that show it, in order
        const char* close;
    };
    const View views[] = {
        {"/MenuCanvas/StorePanel/ListView", "/MenuCanvas/UiManager/StoreBtn", "/MenuCanvas/StorePanel/Close"},
        {"/UiCanvas_PrivacyPolicy/Panel/Scroll", "/UiCanvas_SettingPanel/Panel/Window/PrivacyPolicyButton",
         "/UiCanvas_PrivacyPolicy/Panel/CloseButton_PrivacyPolicy"},
        {"/UiCanvas_UserAgreement/Panel/Scroll", "/UiCanvas_SettingPanel/Panel/Window/UserAgreementButton",
         "/UiCanvas_UserAgreement/Panel/CloseButton_UserAgreement"},
    };
    for (const View& v : views) {
        const bool document = std::string(v.path).starts_with("/UiCanvas_");   // opened from the settings
        if (document) Click("/MenuCanvas/TopBar/SettingBtn");
        Click(v.open);
        SceneObject* o = GetEngine().Find(v.path);
        ASSERT_NE(o, nullptr) << v.path;
        ASSERT_NE(o->GetComponent<game::ScrollerManager>(), nullptr) << v.path;
        auto& scroll = *o->GetComponent<engine::ScrollRect>();
        // There is something to scroll: the content is taller than its view.
        EXPECT_GT(scroll.Content()->Size().y, o->GetComponent<engine::RectTransform>()->Size().y) << v.path;
        EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.f) << v.path;
        scroll.SetVerticalNormalizedPosition(0.25f);   // the wheel or a drag, far down
        Click(v.close);
        if (document) Click("/UiCanvas_SettingPanel/Panel/Window/CloseButton_SettingPanel");
        if (document) Click("/MenuCanvas/TopBar/SettingBtn");
        Click(v.open);
        EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.f) << v.path << " opens again at its top";
        Click(v.close);
        if (document) Click("/UiCanvas_SettingPanel/Panel/Window/CloseButton_SettingPanel");
    }
}

TEST_F(ShippedComponents, TheCoinsPanelAsksForABannerAndAnInterstitialWhenItOpens) {
    Open("MainMenu");
    RunSeconds(40.0);   // past the ad gaps of the menu's own start
    bridgeCalls->clear();
    Click("/MenuCanvas/UiManager/CoinsBtn");
    RunSeconds(2.0);    // the interstitial comes a moment after its request
    EXPECT_THAT(*bridgeCalls, testing::Contains("ShowBanner(0)"));
    EXPECT_THAT(*bridgeCalls, testing::Contains("ShowInters"));
    EXPECT_THAT(*bridgeCalls, testing::Not(testing::Contains("showBigNative")));
}

TEST_F(ShippedComponents, TheRaceTargetTimeCountsDownFromTheStartTapAndStopsWhilePaused) {
    Open("MainScene");
    SceneObject* found = TargetTime();
    ASSERT_NE(found, nullptr);
    SceneObject& target = *found;
    auto& timer = *target.GetComponent<game::TimerScript>();
    auto shows = [&] { return timer.minText->GetText() + ":" + timer.secText->GetText(); };
    RunSeconds(3.0);   // the offer before the race: nothing counts yet
    EXPECT_FALSE(target.ActiveInHierarchy());

    ASSERT_NE(host::OpenRace(GetEngine(), [this] { Frame(); }), nullptr);
    RunSeconds(0.2);
    EXPECT_TRUE(target.ActiveInHierarchy());
    EXPECT_EQ(shows(), "02:00");
    RunSeconds(1.0);
    EXPECT_EQ(shows(), "01:59");
    Click("/Canvas/Hud/PauseBtn");
    RunSeconds(5.0);
    EXPECT_EQ(shows(), "01:59");
    Click("/Canvas/PausePanel/Resume");
    RunSeconds(10.0);
    EXPECT_EQ(shows(), "01:49");
}

TEST_F(ShippedComponents, AFreeRunShowsNoTargetTime) {
    GM().isFreeMode = true;
    Open("FreeModeScene");
    ASSERT_NE(host::OpenRace(GetEngine(), [this] { Frame(); }), nullptr);
    RunSeconds(2.0);
    ASSERT_NE(TargetTime(), nullptr);
    EXPECT_FALSE(TargetTime()->ActiveInHierarchy());
}
