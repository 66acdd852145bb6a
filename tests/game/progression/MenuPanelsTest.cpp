// The menus' small components: the ad panels, GameButtons, ButtonManager, TimerScript,
// ScrollerManager, UIAnimationsManager and BgSoundController.
#include <gmock/gmock.h>

#include "engine/anim/Tweener.h"
#include "engine/ui/Image.h"
#include "game/progression/AdPanels.h"
#include "game/progression/ButtonManager.h"
#include "game/progression/GameButtons.h"
#include "game/progression/ScrollerManager.h"
#include "game/progression/TimerScript.h"
#include "game/progression/UIAnimationsManager.h"
#include "tests/game/progression/MenuFixture.h"

using namespace menu_tests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the small components that sit on menu panels, each on an object built for the test,
// without calling Menu(). Objects are put together inside a build batch, then shown, pressed or
// given time, and the result is read from the recorded bridge calls, the log, events or the
// controls. What a component does when shown is triggered by SetActive(true), so such objects are
// built hidden. Tests that depend on a component having started run a frame first.
class MenuPanels : public MenuFixture {
protected:
    // Builds an object with one component and turns it off before the batch closes on return, so
    // the caller's SetActive(true) is the first time it is shown.
    template <typename T>
    engine::SceneObject& Hidden(const char* name) {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& o = GetEngine().CreateObject(name);
        o.AddComponent<T>();
        o.SetActive(false);
        return o;
    }
    // Shows one panel and expects exactly two bridge calls in this order; an extra or swapped call
    // fails. The log of calls is cleared first and the panel is destroyed afterwards, so that many
    // panel types can run one after another in a single test.
    template <typename T>
    void ExpectAdsOnShow(const char* first) {
        bridgeCalls->clear();
        engine::SceneObject& panel = Hidden<T>("Panel");
        panel.SetActive(true);
        RunSeconds(1.0);   // the facade holds an interstitial back a moment
        EXPECT_THAT(*bridgeCalls, ElementsAre(first, "ShowInters"));
        GetEngine().Destroy(panel);
        RunSeconds(0.1);   // the gates open again
    }
};

TEST_F(MenuPanels, EachAdPanelAsksForItsFirstAdThenAnInterstitialWhenShown) {
    // The first five types open with a banner, the other six with the big native ad.
    ExpectAdsOnShow<game::ModePanel>("ShowBanner(0)");
    ExpectAdsOnShow<game::SettingPanel>("ShowBanner(0)");
    ExpectAdsOnShow<game::StorePanel>("ShowBanner(0)");
    ExpectAdsOnShow<game::FreeModeSats>("ShowBanner(0)");
    ExpectAdsOnShow<game::CoinsPanel>("ShowBanner(0)");
    ExpectAdsOnShow<game::ModeUnlockPanel>("showBigNative");
    ExpectAdsOnShow<game::PausPanel>("showBigNative");
    ExpectAdsOnShow<game::StatPanel>("showBigNative");
    ExpectAdsOnShow<game::StoreHomePanel>("showBigNative");
    ExpectAdsOnShow<game::InstructionPanel>("showBigNative");
    ExpectAdsOnShow<game::RewardPanel1>("showBigNative");
}

TEST_F(MenuPanels, AGameButtonReportsTheFirstEventItsNameMatchesAndNothingForOtherNames) {
    auto button = [&](const char* name) -> engine::Button& {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& o = GetEngine().CreateObject(name);
        auto& b = o.AddComponent<engine::Button>();
        o.AddComponent<game::GameButtons>();
        return b;
    };
    // This name contains two known button names and a copy suffix. One press must still give a
    // single event, the one for StartGame_Bt, so matching works on part of the name and stops at
    // the first hit.
    engine::Button& both = button("StartGame_Bt SelectLv_Bt (1)");
    engine::Button& other = button("Settings_Bt");
    Frame();   // the scene starts them
    // Drops whatever was recorded while the buttons started, leaving only the calls caused by
    // presses.
    bridgeCalls->clear();
    other.Press();
    EXPECT_THAT(*bridgeCalls, IsEmpty());
    both.Press();
    EXPECT_THAT(*bridgeCalls, ElementsAre("UmCustomEvent(MainUI_Start_Click)"));
}

TEST_F(MenuPanels, TheCloseButtonAsksForTheHelperPanel) {
    // The counter has to exist before the click, or it would miss the event. The handler is called
    // directly, so the hidden object needs no frame.
    quest_tests::EventCounter heard({game::ClientEventType::ShowHelperPanel});
    Hidden<game::ButtonManager>("Close").GetComponent<game::ButtonManager>()->OnClickCloseBtn();
    EXPECT_EQ(heard.Heard(game::ClientEventType::ShowHelperPanel), 1);
    EXPECT_TRUE(log->Contains("OnClickCloseBtn"));
}

TEST_F(MenuPanels, TheCountdownShowsMinutesAndSecondsAndStopsWhilePaused) {
    game::TimerScript* made = nullptr;
    {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& o = GetEngine().CreateObject("Timer");
        made = &o.AddComponent<game::TimerScript>();
        // The length must be set before the first frame, which already shows it as 02:00.
        made->totalMin = 2;
        made->minText = o.CreateChild("Min").AddComponent<engine::Text>();
        made->secText = o.CreateChild("Sec").AddComponent<engine::Text>();
    }
    game::TimerScript& timer = *made;
    Frame();
    auto shows = [&] { return timer.minText->GetText() + ":" + timer.secText->GetText(); };
    EXPECT_EQ(shows(), "02:00");
    RunSeconds(1.0);
    EXPECT_EQ(shows(), "01:59");
    // TimeManager is a toggle: the first call stops the countdown, the second lets it go on.
    timer.TimeManager();   // pause
    RunSeconds(5.0);
    EXPECT_EQ(shows(), "01:59");
    timer.TimeManager();
    // Two minutes are 120 s. One has run and the five paused ones do not count, so 119 more reach
    // 00:00. The five after that check that it stays there and does not go negative.
    RunSeconds(119.0);
    EXPECT_EQ(shows(), "00:00");
    RunSeconds(5.0);
    EXPECT_EQ(shows(), "00:00");
}

TEST_F(MenuPanels, AScrolledListIsBackAtItsStartWhenShownAgain) {
    engine::SceneObject& list = GetEngine().CreateObject("List");
    list.GetTransform().SetPosition({0.f, 40.f, 0.f});
    list.AddComponent<game::ScrollerManager>();
    // The component takes its start position during this frame, so the list must be at 40 before
    // it and may move to 900 only after it.
    Frame();
    list.GetTransform().SetPosition({0.f, 900.f, 0.f});
    // No frame runs between hiding, showing and the check: the position has to be back when
    // SetActive returns.
    list.SetActive(false);
    list.SetActive(true);
    EXPECT_EQ(list.GetTransform().Position(), engine::Vec3(0.f, 40.f, 0.f));
}

TEST_F(MenuPanels, APanelsItemsPopInOneAfterAnotherThenTheWaitingItemsShow) {
    engine::SceneObject* panel = nullptr;
    {
        engine::Engine::BuildBatch batch(GetEngine());
        panel = &GetEngine().CreateObject("Panel");
        panel->SetActive(false);
        auto& pop = panel->AddComponent<game::UIAnimationsManager>();
        // Each item grows for 0.5 s, and 0.3 s separates the starts. Counting one delay before
        // each item, the first starts at 0.3 s and the second at 0.6 s, finishing at 1.1 s.
        pop.scaleTime = 0.5f;
        pop.nextScaleDelay = 0.3f;
        pop.scaleType = game::UIAnimationsManager::ScaleType::easeOutBack;
        pop.animationType = game::UIAnimationsManager::AnimationType::forthAnimType;
        for (int i = 0; i < 2; ++i) pop.scaleAbleItems.emplace_back(panel->CreateChild("Item" + std::to_string(i)));
        pop.nonScaleAbleItems.emplace_back(panel->CreateChild("Close"));
    }
    auto& pop = *panel->GetComponent<game::UIAnimationsManager>();
    GetEngine().Time().SetTimeScale(0.f);   // real time: a panel of the pause pops in too
    panel->SetActive(true);
    auto scaleOf = [&](int i) { return pop.scaleAbleItems[static_cast<size_t>(i)]->GetTransform().LocalScale().x; };
    // Read straight after showing, with no frame between: the items must already be at zero size,
    // or they would flash at full size before popping in.
    EXPECT_EQ(scaleOf(0), 0.f);
    EXPECT_FALSE(pop.nonScaleAbleItems[0]->ActiveSelf());
    RunSeconds(0.35);   // the first item has started, the second waits its turn
    EXPECT_GT(scaleOf(0), 0.f);
    EXPECT_EQ(scaleOf(1), 0.f);
    // Brings the total to 1.35 s, past the end of the second item.
    RunSeconds(1.0);
    // The easing overshoots 1 on its way, so an exact 1 also shows that the end value is set and
    // not just approached.
    EXPECT_EQ(scaleOf(0), 1.f);
    EXPECT_EQ(scaleOf(1), 1.f);
    EXPECT_NEAR(pop.scaleAbleItems[1]->GetTransform().LocalEulerAngles().z, 0.f, 0.01f);   // whole turns
    EXPECT_TRUE(pop.nonScaleAbleItems[0]->ActiveSelf());

    // The flag works as a request: one frame picks it up, clears it and puts the items back to
    // zero size.
    pop.reFresh = true;   // plays again from nothing
    Frame();
    EXPECT_FALSE(pop.reFresh);
    EXPECT_EQ(scaleOf(1), 0.f);
}

TEST_F(MenuPanels, APanelWithNothingToScaleShowsItsWaitingItemsAtOnce) {
    engine::SceneObject* panel = nullptr;
    {
        engine::Engine::BuildBatch batch(GetEngine());
        panel = &GetEngine().CreateObject("Panel");
        panel->SetActive(false);
        auto& pop = panel->AddComponent<game::UIAnimationsManager>();
        // scaleAbleItems stays empty, so there is no last animation whose end could reveal the
        // waiting item; it has to be shown directly.
        pop.nonScaleAbleItems.emplace_back(panel->CreateChild("Close"));
    }
    auto& pop = *panel->GetComponent<game::UIAnimationsManager>();
    panel->SetActive(true);
    EXPECT_TRUE(pop.nonScaleAbleItems[0]->ActiveSelf());
    // Playing again must not hide the item for good when there is nothing to animate.
    pop.reFresh = true;
    RunSeconds(2.0);
    EXPECT_TRUE(pop.nonScaleAbleItems[0]->ActiveSelf());
}

TEST_F(MenuPanels, ASecondBackgroundSoundObjectDestroysItselfAndTheFirstOutlivesSceneLoads) {
    auto make = [&] {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& o = GetEngine().CreateObject("BgSound");
        return engine::Handle<game::BgSoundController>(o.AddComponent<game::BgSoundController>());
    };
    auto first = make();
    // The load falls between the two objects, so the first has to survive it in order to turn the
    // second away.
    GetEngine().LoadSceneNow("MainMenu");
    auto second = make();
    // Gives the second object a frame to start and be destroyed. Its handle then tests false,
    // while Instance() still points to the first.
    Frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(game::BgSoundController::Instance(), first.Get());
}
