// Mover: what makes a course piece move, as plain data — which of the game's mover components
// it carries and that component's fields, axes already in the frame the component works in.
#pragma once

#include "engine/math/MathUtil.h"
#include "game/track/MovementManager.h"
#include "game/track/MovementProperties.h"
#include "game/track/ObjectRotator.h"
#include "game/track/RotationProperties.h"
#include "game/track/ScaleProperties.h"

namespace content {

enum class MoverKind { AnimationManager, MRS_Manager, MovementManager, HurdleMovements, Rotate, ObjectRotator };

struct AnimationFields {
    bool changeSpeed = false;
    float animSpeed = 1.f;       // playback rate factor
    bool initialDelay = false;
    float delayValue = 0.f;      // seconds of real time
};

struct ShuttleFields {
    game::MovementState moveTowards = game::MovementState::none;
    game::MovementStyle movementStyle = game::MovementStyle::onlyOnce;
    float moveDistance = 0.f;    // units
    float moveSpeed = 0.f;       // units per second
    bool canStop = false;
    bool isAttatched = false;
    game::RotationDirection rotateTowards = game::RotationDirection::none;
    game::RotationStyle rotationStyle = game::RotationStyle::onlyOnce;
    float rotationSpeed = 0.f;
    float rotationAngle = 0.f;   // degrees
};

struct HurdleFields {
    engine::Vec3 targetPos{0.f};   // in the piece's track frame: across, up, along
    float moveSpeed = 0.f;         // units, or degrees for a door, per second
    bool moveUpDown = false, moveLeftRight = false, moveForwardBackward = false, moveUpDownForward = false,
         rotateDoor = false;
};

struct RotatorFields {
    float initialValue = 0.f;    // degrees
    game::ObjectRotator::Axis RotateAxis = game::ObjectRotator::Axis::X;
    float RotarSpeed = 0.f;      // degrees per second
};

struct Mover {
    MoverKind kind = MoverKind::Rotate;
    AnimationFields animation;
    // MRS_Manager, in world axes: the builder places its object where world and local agree.
    game::MovementProperties movementProps;
    game::RotationProperties rotationProps;
    game::ScaleProperties scaleProps;
    ShuttleFields shuttle;
    HurdleFields hurdle;
    RotatorFields rotator;
    int movingObject = -1;       // a MovementManager leader: index of its follower in the level's pieces

    // Local movers work in their parent's frame, which the builder turns to the track's heading;
    // MRS_Manager and Rotate work in world axes on an unturned object.
    [[nodiscard]] bool InTrackFrame() const { return kind != MoverKind::MRS_Manager && kind != MoverKind::Rotate; }
};

} // namespace content
