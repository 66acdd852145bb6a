// The prize wheel: where a spin of so many steps lands, how it slows, and that a spin pays once.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/SpiningWheel.h"
#include "tests/game/progression/QuestFixture.h"

namespace {

// Spins a prize wheel for a chosen number of steps and checks the resting angle, the prize, the
// pauses between steps and the coins paid. Build wires the wheel to its button and prize panel,
// StartSpinning begins a spin, and UntilStopped runs frames until isSpinning drops, after which
// the results can be read. Coins collect in GameTool over the spins of one test, while totalReward
// holds the latest prize.
class Wheel : public quest_tests::QuestFixture {
protected:
    game::SpiningWheel& Build() {
        engine::Engine::BuildBatch batch(GetEngine());
        engine::SceneObject& root = GetEngine().CreateObject("WheelPanel");
        auto& wheel = root.CreateChild("Wheel").AddComponent<game::SpiningWheel>();
        wheel.spinButton = root.CreateChild("Spin").AddComponent<engine::Button>();
        engine::SceneObject& prize = root.CreateChild("Prize");
        wheel.panelPrize = prize;
        wheel.textPrize = prize.CreateChild("Text").AddComponent<engine::Text>();
        wheel.textPrizeAmount = prize.CreateChild("Amount").AddComponent<engine::Text>();
        // The prize panel starts hidden, so finding it active later means that a finished spin has
        // shown it.
        prize.SetActive(false);
        return wheel;
    }

    // Runs until the wheel rests, in short frames so that every step is seen.
    void UntilStopped(const game::SpiningWheel& wheel) {
        // The limit of 5000 frames is 5 simulated seconds, which keeps a wheel that does not stop
        // from hanging the run. A spin of 50 steps needs about 1.55 s.
        for (int i = 0; i < 5000 && wheel.isSpinning; ++i) Frame(0.001);
        // A fatal assertion leaves just this helper; the calling test carries on with its next
        // line.
        ASSERT_FALSE(wheel.isSpinning);
    }
};

TEST_F(Wheel, EachNumberOfStepsLandsOnItsSectorAndPaysItsCoins) {
    // The prizes come in pairs because an odd count takes one more step to reach a sector: 49 and
    // 50 steps both end on the sector worth 5. The table is indexed by steps minus kMinSteps.
    const int prizes[] = {5, 5, 15, 15, 25, 25, 35, 35, 50, 50, 100};   // 49 to 59 steps
    game::SpiningWheel& wheel = Build();
    Frame();
    int paid = 0;
    for (int steps = game::SpiningWheel::kMinSteps; steps <= game::SpiningWheel::kMaxSteps; ++steps) {
        SCOPED_TRACE(steps);
        // The same wheel is used for all the counts, so a result may not depend on where the last
        // spin rested. 50 steps must pay 5 even though the wheel already stands on a sector.
        wheel.StartSpinning(steps);
        UntilStopped(wheel);
        const int prize = prizes[steps - game::SpiningWheel::kMinSteps];
        EXPECT_EQ(wheel.totalReward, prize);
        EXPECT_EQ(wheel.finalAngle % 60, 0);
        paid += prize;
        // The wallet has to match the running sum after each spin, which ends at 360 coins; a
        // missed or doubled payment shows at the step count that caused it.
        EXPECT_EQ(game::GameTool::GetCoin(), paid);
    }
}

TEST_F(Wheel, FiftyNineStepsTakeAnExtraStepToThreeSixtyAndFiftyNone) {
    game::SpiningWheel& wheel = Build();
    Frame();
    wheel.StartSpinning(59);
    UntilStopped(wheel);
    // The expected angles fit steps of 30 degrees: 59 steps give 1770, which is 330 past four full
    // turns, and one more step makes 360. 50 steps give 1500, which is 60 past them and already on
    // a sector.
    EXPECT_EQ(wheel.finalAngle, 360);
    EXPECT_EQ(wheel.totalReward, 100);
    EXPECT_EQ(wheel.textPrize->GetText(), "您获得 100 金币!");
    EXPECT_EQ(wheel.textPrizeAmount->GetText(), "100");
    EXPECT_TRUE(wheel.panelPrize->ActiveSelf());

    wheel.StartSpinning(50);
    UntilStopped(wheel);
    EXPECT_EQ(wheel.finalAngle, 60);
    EXPECT_NEAR(wheel.GetTransform().LocalEulerAngles().z, 60.f, 0.01f);
    EXPECT_EQ(wheel.totalReward, 5);
}

TEST_F(Wheel, WithFiftyStepsThePauseGrowsFromStepThirtySix) {
    game::SpiningWheel& wheel = Build();
    Frame();
    wheel.StartSpinning(50);
    std::vector<float> pauses;   // the pause that follows each step
    // The starting angle is read after StartSpinning, so the step made at the start is not counted
    // as a change.
    float angle = wheel.GetTransform().LocalEulerAngles().z;
    for (int i = 0; i < 5000 && wheel.isSpinning; ++i) {
        const float now = wheel.GetTransform().LocalEulerAngles().z;
        // A change above one degree marks a step and leaves out rounding noise. The frame of 0.001
        // s is a tenth of the shortest pause, so two steps do not fall into one frame.
        if (std::abs(now - angle) > 1.f) pauses.push_back(wheel.timeInterval);
        angle = now;
        Frame(0.001);
    }
    // The first step turns the wheel as the spin starts, before the first frame is watched.
    ASSERT_EQ(pauses.size(), 49u);
    // Steps are numbered from 0 here and step 0 is the unwatched one, so pauses[step - 1] belongs
    // to the given step and the last is 49.
    for (size_t step = 1; step <= 35; ++step) EXPECT_FLOAT_EQ(pauses[step - 1], 0.01f) << step;
    // From step 36 each pause is 0.01 s longer than the one before: step 36 waits 0.02 s and step
    // 49 waits 0.15 s.
    for (size_t step = 36; step < 50; ++step)
        EXPECT_NEAR(pauses[step - 1], 0.01f * static_cast<float>(step - 34), 1e-5f) << step;
    EXPECT_NEAR(pauses.back(), 0.15f, 1e-5f);
}

TEST_F(Wheel, TheButtonRestsWhileASpinRunsAndASecondSpinNeitherStartsNorPays) {
    game::SpiningWheel& wheel = Build();
    Frame();
    wheel.spinButton->Press();
    EXPECT_TRUE(wheel.isSpinning);
    EXPECT_FALSE(wheel.spinButton->Interactable());
    // The button leaves the count to the wheel, so it is remembered here to show that the later
    // calls do not replace it.
    const int steps = wheel.totalRotations;
    EXPECT_GE(steps, 49);
    EXPECT_LE(steps, 59);
    RunSeconds(0.2);
    // Both ways of starting, with and without a step count, must be ignored while a spin runs.
    wheel.StartSpinning();
    wheel.StartSpinning(59);
    EXPECT_EQ(wheel.totalRotations, steps);
    UntilStopped(wheel);
    EXPECT_TRUE(wheel.spinButton->Interactable());
    EXPECT_EQ(game::GameTool::GetCoin(), wheel.totalReward);
    // Another second passes so that a late second payment would show in the wallet.
    RunSeconds(1.0);
    EXPECT_EQ(game::GameTool::GetCoin(), wheel.totalReward);
}

TEST_F(Wheel, AWheelHiddenMidSpinPaysNothingAndCanSpinAgain) {
    game::SpiningWheel& wheel = Build();
    Frame();
    wheel.StartSpinning(55);
    RunSeconds(0.1);
    wheel.GetObject().SetActive(false);
    wheel.GetObject().SetActive(true);
    // Three seconds is longer than a whole spin takes, so a spin that had survived the hiding
    // would have paid by now.
    RunSeconds(3.0);
    EXPECT_EQ(game::GameTool::GetCoin(), 0);
    // The button must come back although the spin did not reach its normal end.
    EXPECT_TRUE(wheel.spinButton->Interactable());
    wheel.StartSpinning(55);
    UntilStopped(wheel);
    // Exactly 35 shows that the new spin paid its own prize and that nothing was left over from
    // the abandoned one.
    EXPECT_EQ(game::GameTool::GetCoin(), 35);
}

} // namespace
