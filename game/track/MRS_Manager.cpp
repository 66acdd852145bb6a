/*
 * Start records the resting state and works out an end for each motion; each Step then advances
 * the slide, the turn and the scaling in turn. The three keep separate flags, so one can wait
 * while the others run. On arrival, a motion with a pause raises its stop flag and starts a
 * routine that waits and then clears it; meanwhile the flag keeps a second routine from starting.
 * The looped turn differs: its routine starts while the piece spins and times both the spin and
 * the rest.
 */
#include "game/track/MRS_Manager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Vec3;
using Move = MovementProperties;
using Turning = RotationProperties;
using Scaling = ScaleProperties;

namespace {

// Which component of a vector an axis names; -1 for none.
int AxisIndex(Turning::RotationDirection axis) {
    switch (axis) {
        case Turning::RotationDirection::xAxis: return 0;
        case Turning::RotationDirection::yAxis: return 1;
        case Turning::RotationDirection::zAxis: return 2;
        default: return -1;
    }
}

} // namespace

bool MRS_Manager::IsUiElement() const { return GetObject().GetComponent<engine::RectTransform>() != nullptr; }

float MRS_Manager::Pause(bool fixed, float value, float min, float max) {
    // A fixed pause takes no draw, so it leaves the sequence of the engine's random numbers alone.
    return fixed ? value : GetEngine().Random().Range(min, max);
}

void MRS_Manager::Start() {
    engine::Transform& t = GetTransform();
    // The rotation is cleared before it is recorded, so turns count from zero, where
    // targetEulerAngles also starts.
    t.SetEulerAngles({0.f, 0.f, 0.f});
    defaultRotation = t.EulerAngles();
    // Interface elements live in their canvas's coordinates; track pieces in the world's.
    defaultPosition = targetPosition = IsUiElement() ? t.LocalPosition() : t.Position();
    defaultScale = targetScale = t.LocalScale();

    switch (movementProps.moveTowards) {
        case Move::MovementState::upDown: targetPosition.y += movementProps.moveDistance; break;
        case Move::MovementState::leftRight: targetPosition.x += movementProps.moveDistance; break;
        case Move::MovementState::backForth: targetPosition.z += movementProps.moveDistance; break;
        case Move::MovementState::none: break;
    }
    if (const int axis = AxisIndex(rotationProps.rotateTowards); axis >= 0)
        targetRotation[axis] =
            rotationProps.rotationStyle == Turning::RotationStyle::inLoop ? 1.f : rotationProps.rotationAngle;
    // Unlike the slide's distance, scaleValue is the end size itself: an x scale of 2 with a value
    // of 3 goes to 3, not 5.
    switch (scaleProps.scaleTo) {
        case Scaling::ScaleState::xAxis: targetScale.x = scaleProps.scaleValue; break;
        case Scaling::ScaleState::yAxis: targetScale.y = scaleProps.scaleValue; break;
        case Scaling::ScaleState::zAxis: targetScale.z = scaleProps.scaleValue; break;
        case Scaling::ScaleState::xyzAxis: targetScale = Vec3{scaleProps.scaleValue}; break;
        case Scaling::ScaleState::none: break;
    }
    // The angle's sign is the direction an end-to-end turn must take; a back-and-forth turn
    // keeps the speed it was given.
    const float angle = rotationProps.rotationAngle, speed = rotationProps.rotationSpeed;
    // Angle 90 with speed -45 becomes speed 45; otherwise AdvanceAngle would count away from the
    // end. A loop is included, so its spin takes the angle's sign.
    if (rotationProps.rotationStyle != Turning::RotationStyle::pingPong &&
        ((angle > 0.f && speed < 0.f) || (angle < 0.f && speed > 0.f)))
        rotationProps.rotationSpeed = -speed;
}

bool MRS_Manager::MaySleep() const {
    // One pausing motion keeps the whole piece awake, since a single Step drives all three.
    return !movementProps.HasPause() && !rotationProps.HasPause() && !scaleProps.HasPause() && !IsUiElement();
}

void MRS_Manager::Step(float dt) {
    Slide(dt);
    Turn(dt);
    Scale(dt);
}

// Slide ---------------------------------------------------------------------

void MRS_Manager::Slide(float dt) {
    if (movementProps.moveTowards == Move::MovementState::none) return;
    if (movementProps.movementStyle == Move::MovementStyle::inLoop) {
        if (!isStopingMovement) StepTowards(isMovementDone ? defaultPosition : targetPosition, dt);
    } else if (!isMovementDone) {
        StepTowards(targetPosition, dt);
    }
}

void MRS_Manager::StepTowards(const Vec3& destination, float dt) {
    engine::Transform& t = GetTransform();
    const Vec3 next = engine::math::MoveTowards(t.LocalPosition(), destination, movementProps.moveSpeed * dt);
    t.SetLocalPosition(next);
    if (next != destination) return;
    // In a loop the direction is left to StopMovement, so the piece stays at this end until the
    // wait is over.
    if (movementProps.HasPause() && !isStopingMovement) {
        isStopingMovement = true;
        StartRoutine(StopMovement());
    } else {
        isMovementDone = !isMovementDone;
    }
}

engine::Routine MRS_Manager::StopMovement() {
    const MovementProperties& m = movementProps;
    co_await engine::WaitSeconds(Pause(m.fixMoveDelay, m.moveDelayValue, m.minMoveDelay, m.maxMoveDelay));
    isMovementDone = !isMovementDone;
    isStopingMovement = false;
}

// Turn ----------------------------------------------------------------------

void MRS_Manager::Turn(float dt) {
    RotationProperties& r = rotationProps;
    if (r.rotateTowards == Turning::RotationDirection::none || isRotationDone || isStopingRotation) return;
    const Vec3& end = isFliped ? defaultRotation : targetRotation;
    switch (r.rotationStyle) {
        case Turning::RotationStyle::onlyOnce:
            AdvanceAngle(dt);
            GetTransform().SetEulerAngles(targetEulerAngles);
            if (engine::math::Approximately(targetEulerAngles, end)) isRotationDone = !isRotationDone;
            break;
        case Turning::RotationStyle::inLoop:
            if (!stopLooping) GetTransform().Rotate(targetRotation * (r.rotationSpeed * dt));
            // isCallSent allows one routine per cycle: spin for rotationTime, rest, then clear
            // both flags so that the next frame starts another cycle.
            if (r.HasPause() && !isCallSent) {
                isCallSent = true;
                StartRoutine(StopRotation());
            }
            break;
        case Turning::RotationStyle::pingPong:
            AdvanceAngle(dt);
            GetTransform().SetEulerAngles(targetEulerAngles);
            if (engine::math::Approximately(targetEulerAngles, end)) {
                if (r.HasPause()) {
                    isStopingRotation = true;
                    StartRoutine(StopRotation());
                } else {
                    isFliped = !isFliped;
                }
                // The speed is reversed at once but isFliped may turn only after the pause; the
                // two don't clash, because Turn returns early while isStopingRotation is set.
                r.rotationSpeed = -r.rotationSpeed;
            }
            break;
    }
}

void MRS_Manager::AdvanceAngle(float dt) {
    const int axis = AxisIndex(rotationProps.rotateTowards);
    const Vec3& end = isFliped ? defaultRotation : targetRotation;
    const float angle = rotationProps.rotationAngle;
    // The angle is counted here rather than read back from the transform, since Euler angles taken
    // from a rotation can come back as a different triple for the same orientation.
    const float v = targetEulerAngles[axis] += rotationProps.rotationSpeed * dt;
    const float e = end[axis];
    // With angle 90 the way out ends at v >= 90 and the way back at v <= 0; for -90 the
    // comparisons are reversed. An overshoot to 90.6 is then set to 90.
    const bool reached = isFliped ? (angle > 0.f && v <= e) || (angle < 0.f && v >= e)
                                  : (angle > 0.f && v >= e) || (angle < 0.f && v <= e);
    if (reached) targetEulerAngles = end;
}

engine::Routine MRS_Manager::StopRotation() {
    const RotationProperties& r = rotationProps;
    if (r.rotationStyle == Turning::RotationStyle::inLoop) {
        co_await engine::WaitSeconds(r.rotationTime);
        stopLooping = true;
        co_await engine::WaitSeconds(
            Pause(r.fixRotationDelay, r.rotationDelayValue, r.minRotationDelay, r.maxRotationDelay));
        isCallSent = stopLooping = false;
    } else {
        co_await engine::WaitSeconds(
            Pause(r.fixRotationDelay, r.rotationDelayValue, r.minRotationDelay, r.maxRotationDelay));
        isFliped = !isFliped;
        isStopingRotation = false;
    }
}

// Scale ---------------------------------------------------------------------

void MRS_Manager::Scale(float dt) {
    if (scaleProps.scaleTo == Scaling::ScaleState::none || isStopScaling) return;
    engine::Transform& t = GetTransform();
    const Vec3 destination = isScaleDone ? defaultScale : targetScale;
    // The rate is oneSceond / scaleTime units of scale per second: with 1 and 2, going from x = 1
    // to x = 3 takes 4 seconds.
    const Vec3 next = engine::math::MoveTowards(t.LocalScale(), destination, oneSceond / scaleProps.scaleTime * dt);
    t.SetLocalScale(next);
    if (next != destination) return;
    if (scaleProps.HasPause()) {
        isStopScaling = true;
        // Turning the direction before the wait has no effect yet, as Scale returns early until
        // StopScaling clears isStopScaling.
        isScaleDone = !isScaleDone;
        StartRoutine(StopScaling());
    } else {
        if (scaleProps.scaleStyle == Scaling::ScaleStyle::onlyOnce) isStopScaling = true;   // over for good
        isScaleDone = !isScaleDone;
    }
}

engine::Routine MRS_Manager::StopScaling() {
    const ScaleProperties& s = scaleProps;
    co_await engine::WaitSeconds(Pause(s.fixScaleDelay, s.scaleDelay, s.minScaleDelay, s.maxScaleDelay));
    isStopScaling = false;
}

} // namespace game
