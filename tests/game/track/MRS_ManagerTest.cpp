// Track object motion: slides, turns and scale changes with their pauses, as the records set them.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/track/MRS_Manager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec3;
using game::MovementProperties;
using game::RotationProperties;
using game::ScaleProperties;

// Drives MRS_Manager through its public records and checks the slide, turn and scale it produces,
// together with its state flags. Piece makes an object with the component, a test fills in
// movementProps, rotationProps or scaleProps before the first frame, and Seconds then runs steps
// of 0.05 s so that arrivals and pauses can be counted in frames. The expected times come from
// distance over speed, and the checks sit just before or after such a moment. The last test needs
// no frames: it calls the records' own change handlers directly.
class TrackObjectMotion : public testing_support::EngineFixture {
protected:
    game::MRS_Manager& Piece(Vec3 at = {0.f, 0.f, 0.f}) {
        engine::SceneObject& o = GetEngine().CreateObject("Piece");
        o.GetTransform().SetPosition(at);
        // Points at the newest piece, so Yaw and the checks through object ignore earlier ones.
        // Older pieces stay in the scene and keep running unless a test destroys them.
        object = &o;
        return o.AddComponent<game::MRS_Manager>();
    }
    // Frames of exactly 0.05 s of game time, so times below are whole frames.
    void Seconds(double s) { Frames(static_cast<int>(s / 0.05 + 0.5), 0.05); }
    [[nodiscard]] float Yaw() const { return object->GetTransform().EulerAngles().y; }

    engine::SceneObject* object = nullptr;
};

TEST_F(TrackObjectMotion, ADistanceOfZeroInALoopTogglesEveryFrameWithoutMoving) {
    auto& m = Piece({1.f, 2.f, 3.f});
    m.movementProps.moveTowards = MovementProperties::MovementState::leftRight;
    m.movementProps.movementStyle = MovementProperties::MovementStyle::inLoop;
    m.movementProps.moveSpeed = 2.f;
    // With the target on the starting point, each frame arrives at once and flips the flag. This
    // first frame provides the value the loop compares with.
    Frame();
    bool last = m.isMovementDone;
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_NE(m.isMovementDone, last);
        last = m.isMovementDone;
        EXPECT_EQ(object->GetTransform().Position(), Vec3(1.f, 2.f, 3.f));
    }
}

TEST_F(TrackObjectMotion, ALoopedSlidePausesAtEachEndForTheFixedTime) {
    auto& m = Piece();
    // In order: distance 2, speed 2, fixed pause on, pause of 1 s. The slide therefore arrives at
    // 1 s and rests until about 2 s.
    m.movementProps = {MovementProperties::MovementState::upDown, MovementProperties::MovementStyle::inLoop, 2.f, 2.f,
                       true, 1.f};
    Seconds(1.05);   // one second up, then the pause
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 2.f);
    EXPECT_TRUE(m.isStopingMovement);
    // Brings the clock to 1.95 s, just short of the pause's end; the next 0.6 s carry the piece
    // well into its way back.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 2.f);
    Seconds(0.6);
    EXPECT_LT(object->GetTransform().Position().y, 2.f);   // on its way down again
    // In a loop this flag does not mean that the motion is over: it is set on reaching the far end
    // and stays set on the way back.
    EXPECT_TRUE(m.isMovementDone);
}

TEST_F(TrackObjectMotion, RandomPausesAreDrawnBetweenBothBounds) {
    auto& m = Piece();
    m.movementProps = {MovementProperties::MovementState::upDown, MovementProperties::MovementStyle::inLoop, 1.f, 10.f};
    m.movementProps.randomMoveDelay = true;
    m.movementProps.minMoveDelay = m.movementProps.maxMoveDelay = 0.5f;   // a degenerate range is its bound
    // The slide of 1 unit at speed 10 takes 0.1 s, so this stops 0.45 s into a pause of 0.5 s.
    Seconds(0.1 + 0.45);
    EXPECT_TRUE(m.isStopingMovement);
    // Now at 0.65 s, between the pause's end at about 0.6 s and the far arrival at about 0.7 s,
    // which would start the next pause. A longer step here could find the flag set again.
    Seconds(0.1);
    EXPECT_FALSE(m.isStopingMovement);
}

TEST_F(TrackObjectMotion, AZeroAngleNeverEndsTheTurn) {
    for (auto style : {RotationProperties::RotationStyle::onlyOnce, RotationProperties::RotationStyle::pingPong}) {
        auto& m = Piece();
        m.rotationProps.rotateTowards = RotationProperties::RotationDirection::yAxis;
        m.rotationProps.rotationStyle = style;
        m.rotationProps.rotationSpeed = 30.f;
        Seconds(2.0);
        EXPECT_FALSE(m.isRotationDone);
        EXPECT_FALSE(m.isFliped);
        // 30 degrees a second for 2 s gives 60: with an angle of zero there is no end to reach, so
        // the turn runs on at its speed.
        EXPECT_NEAR(m.targetEulerAngles.y, 60.f, 1e-3f);
        EXPECT_NEAR(Yaw(), 60.f, 1e-3f);
        GetEngine().Destroy(*object);
    }
}

TEST_F(TrackObjectMotion, ANegativeAngleTurnsAtANegatedSpeedAndStopsExactlyThere) {
    auto& m = Piece();
    m.rotationProps.rotateTowards = RotationProperties::RotationDirection::yAxis;
    m.rotationProps.rotationAngle = -90.f;
    m.rotationProps.rotationSpeed = 30.f;
    Frames(1, 0.05);
    // The record itself is rewritten: the first frame flips the speed's sign to match the angle,
    // and that same frame already turns by 30 * 0.05 = 1.5 degrees.
    EXPECT_FLOAT_EQ(m.rotationProps.rotationSpeed, -30.f);
    EXPECT_NEAR(m.targetEulerAngles.y, -1.5f, 1e-4f);
    // Together with the first frame this makes 3.25 s, while 90 degrees take 3 s. Without a stop
    // at the angle the target would read -97.5.
    Seconds(3.2);
    EXPECT_TRUE(m.isRotationDone);
    EXPECT_EQ(m.targetEulerAngles.y, -90.f);
    // The target keeps its sign at -90, but the angle read back from the transform lies in the
    // range from 0 to 360, hence 270.
    EXPECT_NEAR(Yaw(), 270.f, 1e-3f);
    Seconds(1.0);
    EXPECT_NEAR(Yaw(), 270.f, 1e-3f);
}

TEST_F(TrackObjectMotion, APingPongTurnKeepsItsSignAndSwingsBack) {
    auto& m = Piece();
    m.rotationProps.rotateTowards = RotationProperties::RotationDirection::zAxis;
    m.rotationProps.rotationStyle = RotationProperties::RotationStyle::pingPong;
    m.rotationProps.rotationAngle = -45.f;
    m.rotationProps.rotationSpeed = 90.f;
    Frame();
    EXPECT_FLOAT_EQ(m.rotationProps.rotationSpeed, 90.f);   // not negated, so it runs away for ever

    // A second piece beside the first, which goes on turning; the checks below read the swing's
    // own fields and are not affected.
    auto& swing = Piece();
    swing.rotationProps.rotateTowards = RotationProperties::RotationDirection::zAxis;
    swing.rotationProps.rotationStyle = RotationProperties::RotationStyle::pingPong;
    swing.rotationProps.rotationAngle = 45.f;
    swing.rotationProps.rotationSpeed = 90.f;
    // 45 degrees at 90 a second take exactly these ten frames. On arrival the speed's sign is
    // turned round in the record, which is what sends the swing back.
    Seconds(0.5);
    EXPECT_TRUE(swing.isFliped);
    EXPECT_FLOAT_EQ(swing.rotationProps.rotationSpeed, -90.f);
    Seconds(0.5);
    EXPECT_FALSE(swing.isFliped);
    // An exact zero: the way back ends on the starting angle itself, with no remainder from the
    // summed steps.
    EXPECT_EQ(swing.targetEulerAngles, Vec3(0.f));
}

TEST_F(TrackObjectMotion, ScalingMovesAtOneUnitPerScaleTimeAlongTheStraightLine) {
    struct Case {
        ScaleProperties::ScaleState axes;
        double seconds;   // to reach the target
    };
    // A scale time of 2 means 0.5 units a second. From 1 to 3 on one axis is 2 units, so 4 s; on
    // all three axes the line is the square root of 12, about 3.46 units long, so 6.93 s.
    for (const Case c : {Case{ScaleProperties::ScaleState::yAxis, 4.0}, Case{ScaleProperties::ScaleState::xyzAxis, 6.93}}) {
        auto& m = Piece();
        m.scaleProps.scaleTo = c.axes;
        m.scaleProps.scaleValue = 3.f;
        m.scaleProps.scaleTime = 2.f;
        // Seconds rounds to whole frames: 6.83 s becomes 137 frames or 6.85 s, still short of 6.93
        // s, and the three frames that follow reach 7 s.
        Seconds(c.seconds - 0.1);
        EXPECT_FALSE(m.isStopScaling) << static_cast<int>(c.axes);
        Seconds(0.15);
        EXPECT_TRUE(m.isStopScaling) << static_cast<int>(c.axes);   // onlyOnce: over for good
        EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().y, 3.f);
        GetEngine().Destroy(*object);
    }
}

TEST_F(TrackObjectMotion, AnInterfaceElementSlidesInItsCanvasCoordinatesAndAPieceInTheWorlds) {
    engine::SceneObject& canvas = GetEngine().CreateObject("Canvas");
    canvas.GetTransform().SetPosition({100.f, 50.f, 0.f});
    engine::SceneObject& badge = canvas.CreateChild("Badge");
    badge.AddComponent<engine::RectTransform>();
    badge.GetTransform().SetLocalPosition({10.f, 0.f, 0.f});
    auto& m = badge.AddComponent<game::MRS_Manager>();
    m.movementProps.moveTowards = MovementProperties::MovementState::upDown;
    m.movementProps.moveDistance = 20.f;
    m.movementProps.moveSpeed = 40.f;
    Seconds(1.0);
    // The start is taken in the canvas's coordinates; in the world the badge stands at (110, 50,
    // 0), which would show here if the slide used world positions.
    EXPECT_EQ(m.defaultPosition, Vec3(10.f, 0.f, 0.f));
    EXPECT_EQ(badge.GetTransform().LocalPosition(), Vec3(10.f, 20.f, 0.f));

    auto& piece = Piece({3.f, 0.f, 7.f});
    piece.movementProps.moveTowards = MovementProperties::MovementState::backForth;
    // A negative distance puts the target on the other side, z 7 - 2 = 5, and the slide heads
    // there at its positive speed. Unlike a turn, it needs no change of the speed's sign.
    piece.movementProps.moveDistance = -2.f;
    piece.movementProps.moveSpeed = 4.f;
    Seconds(1.0);
    EXPECT_EQ(piece.targetPosition, Vec3(3.f, 0.f, 5.f));
    EXPECT_EQ(object->GetTransform().Position(), Vec3(3.f, 0.f, 5.f));
    EXPECT_TRUE(piece.isMovementDone);
}

TEST_F(TrackObjectMotion, AnObjectWithEveryAxisNoneStaysPut) {
    auto& m = Piece({4.f, 0.f, 2.f});
    // Speeds alone must have no effect: the axes are left unset, and they decide whether anything
    // moves.
    m.movementProps.moveSpeed = 5.f;
    m.rotationProps.rotationSpeed = 50.f;
    Seconds(1.0);
    EXPECT_EQ(object->GetTransform().Position(), Vec3(4.f, 0.f, 2.f));
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(1.f));
    EXPECT_EQ(object->GetTransform().EulerAngles(), Vec3(0.f));
}

TEST_F(TrackObjectMotion, AuthoringRulesLeaveOneKindOfPauseAndNoneOnAOneWayMotion) {
    MovementProperties move;
    move.fixMoveDelay = true;
    move.randomMoveDelay = true;
    // With both kinds of pause switched on, the handler that runs decides which survives: this one
    // keeps the random pause and clears the fixed one.
    move.OnRandomChange();
    EXPECT_FALSE(move.fixMoveDelay);
    move.movementStyle = MovementProperties::MovementStyle::inLoop;
    move.OnMovementStyleChange();
    EXPECT_TRUE(move.isInLoop);
    EXPECT_TRUE(move.randomMoveDelay);
    move.movementStyle = MovementProperties::MovementStyle::onlyOnce;
    // Setting the style changes nothing else by itself; the handler has to follow for the loop
    // flag and the pauses to be brought into line.
    move.OnMovementStyleChange();
    EXPECT_FALSE(move.isInLoop || move.HasPause());

    RotationProperties turn;
    turn.fixRotationDelay = true;
    turn.rotationStyle = RotationProperties::RotationStyle::pingPong;
    turn.OnRotationStyleChange();
    // The flags differ by style: isStyleChanged is off just for the loop, and
    // isFixOrRandomRotation is off just for the one-way turn, which also loses its pause.
    EXPECT_TRUE(turn.isStyleChanged && turn.isFixOrRandomRotation && !turn.isLoop && turn.fixRotationDelay);
    turn.rotationStyle = RotationProperties::RotationStyle::inLoop;
    turn.OnRotationStyleChange();
    EXPECT_TRUE(!turn.isStyleChanged && turn.isFixOrRandomRotation && turn.isLoop);
    turn.rotationStyle = RotationProperties::RotationStyle::onlyOnce;
    turn.OnRotationStyleChange();
    EXPECT_TRUE(turn.isStyleChanged && !turn.isFixOrRandomRotation && !turn.isLoop && !turn.HasPause());

    ScaleProperties scale;
    scale.randomScaleDelay = true;
    scale.OnFixChange();
    EXPECT_FALSE(scale.randomScaleDelay);
    scale.scaleStyle = ScaleProperties::ScaleStyle::pingPong;
    scale.OnScaleStyleChange();
    EXPECT_TRUE(scale.isPingPong);
}

} // namespace
