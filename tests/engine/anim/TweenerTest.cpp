// Tweener and Ease: value animations land on their targets, along their eases, on game or real
// time, and end with their object.
#include <gtest/gtest.h>

#include "engine/anim/Tweener.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

using engine::Ease;
using engine::Tweener;
using engine::Vec3;

TEST(Ease, EveryEaseStartsAtZeroAndLandsExactlyOnOne) {
    for (Ease e : {Ease::Linear, Ease::EaseOutBack, Ease::EaseInBack, Ease::EaseInBounce, Ease::EaseOutBounce,
                   Ease::EaseOutElastic, Ease::EaseInElastic}) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact equality is meant here: a curve whose formula only comes close to 0 or 1 in float
        // arithmetic fails, since a tween has to end on its target itself and not beside it.
        EXPECT_EQ(engine::Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(engine::Evaluate(e, 1.f), 1.f);
        EXPECT_EQ(engine::Evaluate(e, 1.5f), 1.f);   // past the end stays at the end
    }
}

TEST(Ease, EachEaseHasItsShape) {
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_GT(engine::Evaluate(Ease::EaseOutBack, 0.7f), 1.f);     // overshoots before it settles
    EXPECT_LT(engine::Evaluate(Ease::EaseInBack, 0.2f), 0.f);      // pulls back before it leaves
    EXPECT_GT(engine::Evaluate(Ease::EaseOutBounce, 0.5f), 0.7f);  // most of the way by half time
    EXPECT_LT(engine::Evaluate(Ease::EaseInBounce, 0.5f), 0.3f);
    EXPECT_GT(engine::Evaluate(Ease::EaseOutElastic, 0.15f), 1.f); // springs past the end early
    EXPECT_LT(std::abs(engine::Evaluate(Ease::EaseInElastic, 0.5f)), 0.1f);
    // The in-bounce must be the out-bounce turned round in both time and value: at t = 0.25 it has
    // to equal 1 minus the out-bounce at 0.75. The tolerance absorbs the rounding of t, which is
    // built up by repeated addition.
    for (float t = 0.f; t <= 1.f; t += 0.05f)
        EXPECT_NEAR(engine::Evaluate(Ease::EaseInBounce, t), 1.f - engine::Evaluate(Ease::EaseOutBounce, 1.f - t), 1e-5f);
}

class TweenerTest : public testing_support::EngineFixture {
protected:
    // Each item carries an Image so that a colour tween has something to act on. Its colour starts
    // with all four channels at zero, so the final check against all ones can only pass if the
    // tween ran.
    engine::SceneObject& Item() {
        engine::SceneObject& o = GetEngine().CreateObject("Item");
        o.AddComponent<engine::Image>().SetColor({0.f, 0.f, 0.f, 0.f});
        return o;
    }
};

TEST_F(TweenerTest, AScaleTweenRunsOnGameTimeAndLandsOnItsTarget) {
    engine::SceneObject& o = Item();
    o.GetTransform().SetLocalScale(Vec3{0.f});
    Tweener::On(o).ScaleTo(Vec3{1.f}, {1.f, Ease::Linear, false});
    // Half of a one-second linear run from 0 to 1 gives about 0.5, and the margin of 0.03 allows
    // for the run ending a little off the half second. The further 0.6 seconds bring the total to
    // 1.1, past the end, so the target can be compared exactly.
    RunSeconds(0.5);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 0.5f, 0.03f);
    RunSeconds(0.6);
    EXPECT_EQ(o.GetTransform().LocalScale(), Vec3{1.f});
    EXPECT_FALSE(Tweener::On(o).IsRunning());
}

TEST_F(TweenerTest, ThePauseHoldsAGameTimeTweenButNotARealTimeOne) {
    engine::SceneObject& game = Item();
    engine::SceneObject& real = Item();
    for (auto* o : {&game, &real}) o->GetTransform().SetLocalScale(Vec3{0.f});
    Tweener::On(game).ScaleTo(Vec3{1.f}, {0.5f, Ease::EaseOutBack, false});
    Tweener::On(real).ScaleTo(Vec3{1.f}, {0.5f, Ease::EaseOutBack, true});
    // The two tweens differ only in the last option, which picks the clock: false for game time,
    // true for real time. With the scale at zero game time gains nothing, so the first stays at 0
    // while the second runs its 0.5 seconds to the end.
    GetEngine().Time().SetTimeScale(0.f);
    RunSeconds(1.0);
    EXPECT_EQ(game.GetTransform().LocalScale(), Vec3{0.f});
    EXPECT_EQ(real.GetTransform().LocalScale(), Vec3{1.f});
}

TEST_F(TweenerTest, RotationAndColourTweensRunBesideAScaleAndANewOneReplacesTheOld) {
    engine::SceneObject& o = Item();
    Tweener& t = Tweener::On(o);
    t.ScaleTo(Vec3{2.f}, {1.f, Ease::Linear, true});
    t.RotateTo({0.f, 0.f, 720.f}, {1.f, Ease::Linear, true});
    t.ColorTo({1.f, 1.f, 1.f, 1.f}, {1.f, Ease::Linear, true});
    RunSeconds(0.25);
    // 720 degrees in one second make 180 after a quarter. The margin of 15 degrees equals about
    // 0.02 seconds of turning.
    EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z, 180.f, 15.f);   // two turns in a second
    t.ScaleTo(Vec3{3.f}, {0.f, Ease::Linear, true});                      // lands at once
    EXPECT_EQ(o.GetTransform().LocalScale(), Vec3{3.f});
    // The replaced scale tween still had 0.75 seconds to go towards 2. Running a full second past
    // the replacement shows that it no longer writes, and lets the rotation and the colour finish.
    RunSeconds(1.0);
    EXPECT_EQ(o.GetTransform().LocalScale(), Vec3{3.f});
    // Two whole turns bring the object back to where it began, so the angle reads as about 0 and
    // not as 720.
    EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z, 0.f, 0.01f);
    EXPECT_EQ(o.GetComponent<engine::Image>()->Color(), glm::vec4(1.f));
}

TEST_F(TweenerTest, DeactivatingTheObjectEndsItsTweensWhereTheyAre) {
    engine::SceneObject& o = Item();
    o.GetTransform().SetLocalScale(Vec3{0.f});
    Tweener::On(o).ScaleTo(Vec3{1.f}, {1.f, Ease::Linear, true});
    RunSeconds(0.3);
    o.SetActive(false);
    // Read after the deactivation, at roughly 0.3. A tween that merely paused would carry on after
    // the reactivation and reach 1 within the second that follows.
    const Vec3 held = o.GetTransform().LocalScale();
    o.SetActive(true);
    RunSeconds(1.0);
    EXPECT_EQ(o.GetTransform().LocalScale(), held);
    EXPECT_FALSE(Tweener::On(o).IsRunning());
}
