// Obstacle movers: the animation a name plays, shuttles with leaders and followers, hurdle
// shuttles and doors, and the two spinners.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "engine/runtime/Engine.h"
#include "game/track/AIPlayerManager.h"
#include "game/track/AnimationManager.h"
#include "game/track/HurdleMovements.h"
#include "game/track/MovementManager.h"
#include "game/track/ObjectRotator.h"
#include "game/track/Rotate.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Every test runs in its own fixture and so its own engine; objects with the same name in two
// tests, such as Door, cannot meet.
class ObstacleMovers : public testing_support::EngineFixture {
protected:
    SceneObject& Obstacle(const std::string& name) { return GetEngine().CreateObject(name); }
    // Adds three one-second looping states and plays none of them, so a state that a test later
    // reads as current was chosen by the component under test.
    engine::Animator& WithEveryState(SceneObject& o) {
        auto& animator = o.AddComponent<engine::Animator>();
        for (const char* state : {"SackAnim", "BarDoorAnimation", "PendulumLeftRightAnim"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = state;
            clip->length = 1.f;
            clip->loop = true;
            animator.AddState(state, clip);
        }
        return animator;
    }
};

TEST_F(ObstacleMovers, AnObstacleNamedSackPlaysItsAnimationAndANearMissPlaysNothing) {
    struct Case {
        const char* name;
        const char* state;
    };
    // The name must match exactly: another case, a trailing space, a plural or a copy number
    // leaves the current state empty. The objects of all six cases stay in one engine, each with
    // an animator of its own.
    for (const Case c : {Case{"Sack", "SackAnim"}, Case{"BarDoor", "BarDoorAnimation"}, Case{"sack", ""},
                         Case{"Sack ", ""}, Case{"Sacks", ""}, Case{"Pendulum(1)", ""}}) {
        SceneObject& o = Obstacle(c.name);
        auto& animator = WithEveryState(o);
        o.AddComponent<game::AnimationManager>();
        Frame();
        EXPECT_EQ(animator.CurrentState(), c.state) << '"' << c.name << '"';
    }
}

TEST_F(ObstacleMovers, TheDelayCountsRealTimeWhileTheGameIsPausedAndTheSpeedIsSet) {
    SceneObject& o = Obstacle("Pendulum");
    auto& animator = WithEveryState(o);
    auto& manager = o.AddComponent<game::AnimationManager>();
    manager.initialDelay = true;
    manager.delayValue = 0.5f;
    manager.changeSpeed = true;
    manager.animSpeed = 1.5f;
    // At time scale 0 scaled time stands still, so only a delay that counts real time can run out.
    // The first 0.4 s fall short of the 0.5 s delay; 0.2 s more make 0.6 s and pass it.
    GetEngine().Time().SetTimeScale(0.f);
    RunSeconds(0.4);
    EXPECT_EQ(animator.CurrentState(), "");
    // The speed has to be in force while the delay is still running, not only once the state
    // plays.
    EXPECT_FLOAT_EQ(animator.Speed(), 1.5f);
    RunSeconds(0.2);
    EXPECT_EQ(animator.CurrentState(), "PendulumLeftRightAnim");
}

TEST_F(ObstacleMovers, OnAnOpponentItEndsTheJump) {
    SceneObject& horse = Obstacle("Agent1");
    horse.SetTag("AI");
    auto& ai = horse.AddComponent<game::AIPlayerManager>();
    horse.AddComponent<game::AnimationManager>();
    Frame();
    // Each flag starts as the opposite of what the message must leave, so no check below can pass
    // on a value that was never touched.
    ai.isDead = ai.isJumping = ai.isStoping = true;
    ai.movePlayer = false;
    EXPECT_TRUE(horse.SendMessage("AfterJump", ""));
    EXPECT_FALSE(ai.isDead || ai.isJumping || ai.isStoping);
    EXPECT_TRUE(ai.movePlayer);
}

TEST_F(ObstacleMovers, ALeaderAndItsFollowerLeaveEachPauseAtOneRandomSpeedForTheSameEnd) {
    SceneObject& lead = Obstacle("HayBale");
    SceneObject& follow = Obstacle("HayBale2");
    follow.GetTransform().SetPosition({0.f, 0.f, 5.f});
    auto& leader = lead.AddComponent<game::MovementManager>();
    auto& follower = follow.AddComponent<game::MovementManager>();
    for (auto* m : {&leader, &follower}) {
        m->moveTowards = game::MovementState::leftRight;
        m->movementStyle = game::MovementStyle::inLoop;
        m->moveDistance = 3.f;
        m->moveSpeed = 6.f;
        m->canStop = true;
    }
    // The pair is tied from both sides: the follower is marked as attached, and the leader points
    // at the follower's object. The checks in the loop rely on this tie, as the new speed and
    // direction must be the same in both.
    follower.isAttatched = true;
    leader.movingObject = follow;
    // A value outside the range of 2 to 8, so the comparison at the first pause cannot fail by
    // chance.
    float lastSpeed = -1.f;
    int pauses = 0;
    // 600 frames are ten seconds. Even at the lowest speed, 2, the 3 units take only 1.5 s, which
    // leaves room for several pauses.
    for (int frame = 0; frame < 600; ++frame) {
        // Read before the frame: stopped before it and moving after it marks the one frame in
        // which a pause ends, and the speeds are compared there.
        const bool wasStoped = leader.isStoped;
        Frame();
        if (wasStoped && !leader.isStoped) {
            ++pauses;
            EXPECT_GE(leader.moveSpeed, 2.f);
            EXPECT_LE(leader.moveSpeed, 8.f);
            EXPECT_EQ(follower.moveSpeed, leader.moveSpeed);
            EXPECT_EQ(follower.isMovementDone, leader.isMovementDone);
            EXPECT_FALSE(follower.isStoped);
            EXPECT_NE(leader.moveSpeed, lastSpeed);
            lastSpeed = leader.moveSpeed;
        }
    }
    EXPECT_GE(pauses, 3);
}

TEST_F(ObstacleMovers, WithoutCanStopAShuttleTurnsAroundAtOnceAtItsOwnSpeed) {
    SceneObject& o = Obstacle("Cone");
    auto& m = o.AddComponent<game::MovementManager>();
    m.moveTowards = game::MovementState::backForth;
    m.movementStyle = game::MovementStyle::inLoop;
    // A negative distance sends the shuttle towards negative z. At 4 units a second the 2 units
    // take 0.5 s, which is 30 frames.
    m.moveDistance = -2.f;
    m.moveSpeed = 4.f;
    Frames(30);   // 0.5 s: there
    EXPECT_NEAR(o.GetTransform().Position().z, -2.f, 1e-4f);
    EXPECT_TRUE(m.isMovementDone);
    // 15 frames are 0.25 s, so the way back covers 1 unit, from -2 to -1. Standing still for a
    // single frame would leave it about 0.067 short, far more than the tolerance.
    Frames(15);
    EXPECT_NEAR(o.GetTransform().Position().z, -1.f, 1e-4f);
    EXPECT_FLOAT_EQ(m.moveSpeed, 4.f);
}

TEST_F(ObstacleMovers, AnEndToEndTurnRotatesTheAnglesTowardsTheEndAndStops) {
    SceneObject& o = Obstacle("Door");
    o.GetTransform().SetLocalEulerAngles({0.f, 10.f, 0.f});
    auto& m = o.AddComponent<game::MovementManager>();
    m.rotateTowards = game::RotationDirection::yAxis;
    m.rotationAngle = 80.f;
    m.rotationSpeed = 30.f;   // the length step is the speed itself, not scaled by the frame
    // From 10 the angle goes to 40, then 70, and the third step is cut to 10 degrees so that it
    // lands on 80 instead of passing it.
    Frames(3);
    EXPECT_TRUE(m.isRotationDone);
    EXPECT_NEAR(o.GetTransform().LocalEulerAngles().y, 80.f, 1e-3f);
}

TEST_F(ObstacleMovers, HurdlesShuttleOnTheirOwnAxisAndDoorsSpin) {
    SceneObject& o = Obstacle("Hurdle");
    o.GetTransform().SetPosition({1.f, 0.5f, 2.f});
    auto& h = o.AddComponent<game::HurdleMovements>();
    h.moveUpDown = true;
    h.moveLeftRight = true;   // the first switch set decides
    // The 9s in x and z are decoys that must have no effect, since only the height may change.
    // From 0.5 to 2.5 at 2 units a second takes one second.
    h.targetPos = {9.f, 2.5f, 9.f};
    h.moveSpeed = 2.f;
    Frames(61);   // a second up, and it turns back
    EXPECT_TRUE(h.setDefaultPos);
    EXPECT_EQ(o.GetTransform().Position().x, 1.f);
    EXPECT_EQ(o.GetTransform().Position().z, 2.f);
    Frames(30);
    // Half a second down from 2.5 at 2 units a second gives 1.5. The tolerance of 0.05 covers one
    // frame of travel, about 0.033.
    EXPECT_NEAR(o.GetTransform().Position().y, 1.5f, 0.05f);

    SceneObject& d = Obstacle("Door");
    auto& door = d.AddComponent<game::HurdleMovements>();
    door.rotateDoor = true;
    // For a door this speed is in degrees a second: 90 for half a second gives 45.
    door.moveSpeed = 90.f;
    Frames(30);
    EXPECT_NEAR(d.GetTransform().EulerAngles().y, 45.f, 1e-2f);
}

TEST_F(ObstacleMovers, RotateTurnsAHundredDegreesASecondKeepingXAndZ) {
    SceneObject& o = Obstacle("Windmill");
    o.GetTransform().SetEulerAngles({20.f, 0.f, 10.f});
    o.AddComponent<game::Rotate>();
    // Half a second at 100 degrees a second gives 50. A turn about the object's own tilted axis
    // would disturb the 20 and the 10, so they show that the turn keeps to y.
    RunSeconds(0.5);
    const Vec3 e = o.GetTransform().EulerAngles();
    EXPECT_NEAR(e.y, 50.f, 0.1f);
    EXPECT_NEAR(e.x, 20.f, 1e-2f);
    EXPECT_NEAR(e.z, 10.f, 1e-2f);
}

TEST_F(ObstacleMovers, ObjectRotatorWrapsAtAWholeTurnInEitherDirection) {
    SceneObject& o = Obstacle("Fan");
    auto& up = o.AddComponent<game::ObjectRotator>();
    up.initialValue = 350.f;
    up.RotarSpeed = 20.f;
    up.RotateAxis = game::ObjectRotator::Axis::Z;
    // 350 plus 20 a second for half a second is 360, a whole turn, which has to read as 0.
    RunSeconds(0.5);
    EXPECT_NEAR(up.rotateDegree, 0.f, 1e-3f);

    SceneObject& b = Obstacle("Fan2");
    auto& down = b.AddComponent<game::ObjectRotator>();
    down.initialValue = -350.f;
    down.RotarSpeed = -20.f;
    // 15 frames take it from -350 to -355, still short of a whole turn. The next 0.3 s take off 6
    // more, to -361, which wraps to -1 and not to 359.
    RunSeconds(0.25);
    EXPECT_NEAR(down.rotateDegree, -355.f, 1e-3f);
    RunSeconds(0.3);   // past -360: wrapped, and still negative
    EXPECT_NEAR(down.rotateDegree, -1.f, 1e-2f);
}

} // namespace
