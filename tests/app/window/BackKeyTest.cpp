// Escape in the window, on the real race scene: it closes the offer and the instructions before
// the start, pauses the running race, resumes it, and leaves a race without a pause button alone.
#include <gtest/gtest.h>

#include "app/host/DataFolder.h"
#include "app/host/RaceSetup.h"
#include "app/window/BackKey.h"
#include "app/window/UiView.h"
#include "content/GameContent.h"
#include "engine/log/Log.h"
#include "engine/process/ProcessState.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/race/TaskManager.h"

using namespace desktop;

namespace {

// Drives a real race scene on a manual clock and presses Escape as the window would, checking both
// the returned action and the state of the game. The constructor loads the race and runs one
// frame, which leaves the free-skin offer open. StartRunning then closes the panels and taps to
// begin, so tests of the running race call it first.
class BackKeyInARace : public ::testing::Test {
protected:
    BackKeyInARace() {
        engine::Log::SetStderrEnabled(false);
        engine::ProcessState::ResetAll();
        engine = std::make_unique<engine::Engine>(host::RaceEngineConfig(folder.Path(), 1, clock));
        content::RegisterScenes(*engine);
        engine->LoadSceneNow(host::PrepareRace(*engine, {1, "normal"}));
        Frames(1);
        tm = engine->Find("TaskManager")->GetComponent<game::TaskManager>();
    }
    // At 60 frames a second this is about 2.08 s, just past the wait.
    static constexpr int kOfferCloseFrames = 125;   // the offer's close button shows after 2 s

    ~BackKeyInARace() override {
        // The engine goes first, so the process state is not reset under live scene objects.
        engine.reset();
        engine::ProcessState::ResetAll();
        engine::Log::SetStderrEnabled(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Game time moves only here, which makes waits exact and independent of the machine's
            // speed.
            clock->Advance(1.0 / 60.0);
            engine->Tick();
        }
    }
    // What the window does: the picture of the last frame, then the key.
    BackAction Escape() {
        // The key acts on what was gathered, so the view must be refreshed before each press.
        view.Gather(*engine, 540, 960);
        const BackAction action = PressBackKey(*engine, view);
        Frames(1);
        return action;
    }
    void StartRunning() {
        // Pressing earlier would return None and end the loop with the offer still open.
        Frames(kOfferCloseFrames);
        while (Escape() == BackAction::Closed) Frames(40);   // the offer, then the instructions
        // Down and up fall in different frames so the game sees a press at the middle of the
        // 540x960 picture.
        engine->Input().PointerDown({270.f, 480.f});
        Frames(1);
        engine->Input().PointerUp({270.f, 480.f});
        Frames(30);
    }

    host::TemporaryFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    UiView view;
    game::TaskManager* tm = nullptr;
};

} // namespace

TEST_F(BackKeyInARace, BeforeTheStartItClosesTheOfferOnTopOnceItCanBeClosed) {
    ASSERT_TRUE(tm->Obj_FreeSkinPanel->ActiveInHierarchy());
    // Only one frame has run, so the offer has no close button yet.
    EXPECT_EQ(Escape(), BackAction::None);
    EXPECT_TRUE(tm->Obj_FreeSkinPanel->ActiveInHierarchy());
    Frames(kOfferCloseFrames);
    EXPECT_EQ(Escape(), BackAction::Closed);
    EXPECT_FALSE(tm->Obj_FreeSkinPanel->ActiveInHierarchy());
    EXPECT_FALSE(game::GameManager::Instance().startPlaying) << "closing a panel is not a tap";
}

TEST_F(BackKeyInARace, ItPausesTheRunningRaceAndResumesThePausedOne) {
    StartRunning();
    ASSERT_TRUE(game::GameManager::Instance().startPlaying);
    EXPECT_EQ(Escape(), BackAction::Paused);
    EXPECT_TRUE(tm->isPaused);
    EXPECT_FLOAT_EQ(engine->Time().TimeScale(), 0.f);
    EXPECT_TRUE(tm->uI_Elements.pausePanel->ActiveSelf());
    // Resuming has to work while the time scale is 0, when scaled time stands still.
    EXPECT_EQ(Escape(), BackAction::Resumed);
    EXPECT_FALSE(tm->isPaused);
    EXPECT_FLOAT_EQ(engine->Time().TimeScale(), 1.f);
    EXPECT_FALSE(tm->uI_Elements.pausePanel->ActiveSelf());
}

TEST_F(BackKeyInARace, WithoutThePauseButtonOnScreenThereIsNothingToPause) {
    StartRunning();
    tm->uI_Elements.pauseBtn->GetObject().SetActive(false);   // as at the finish
    EXPECT_EQ(Escape(), BackAction::None);
    EXPECT_FALSE(tm->isPaused);
}

TEST_F(BackKeyInARace, TheOfferPanelOfTheResultsIsClosedByItsOwnOperation) {
    StartRunning();
    // With the pause button hidden, Closed can only come from the panel.
    tm->uI_Elements.pauseBtn->GetObject().SetActive(false);
    tm->uI_Elements.purchasePanel->SetActive(true);
    EXPECT_EQ(Escape(), BackAction::Closed);
    EXPECT_FALSE(tm->uI_Elements.purchasePanel->ActiveSelf());
}
