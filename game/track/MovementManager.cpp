#include "game/track/MovementManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/RandomGenerator.h"
#include "engine/runtime/Engine.h"

namespace game {

using engine::Vec3;

void MovementManager::Start() {
    const engine::Transform& t = GetTransform();
    defaultPosition = targetPosition = t.LocalPosition();
    defaultRotation = t.LocalEulerAngles();
    switch (moveTowards) {
        case MovementState::upDown: targetPosition.y += moveDistance; break;
        case MovementState::backForth: targetPosition.z += moveDistance; break;
        case MovementState::leftRight: targetPosition.x += moveDistance; break;
        case MovementState::none: break;
    }
    const int axis = static_cast<int>(rotateTowards) - 1;
    if (axis >= 0 && axis < 3) targetRotation[axis] = rotationStyle == RotationStyle::inLoop ? 1.f : rotationAngle;
}

// A pause draws its length, and a leader writes its follower's state from its routine.
bool MovementManager::MaySleep() const { return !canStop && !isAttatched && !movingObject; }

void MovementManager::Step(float dt) {
    Slide(dt);
    Turn(dt);
}

void MovementManager::Slide(float dt) {
    if (moveTowards == MovementState::none) return;
    if (movementStyle == MovementStyle::inLoop) StepTowards(isMovementDone ? defaultPosition : targetPosition, dt);
    else if (!isMovementDone) StepTowards(targetPosition, dt);
}

void MovementManager::StepTowards(const Vec3& destination, float dt) {
    engine::Transform& t = GetTransform();
    const Vec3 next = engine::math::MoveTowards(t.LocalPosition(), destination, moveSpeed * dt);
    t.SetLocalPosition(next);
    if (next != destination) return;
    if (!canStop) {
        isMovementDone = !isMovementDone;
    } else if (!isStoped) {
        isStoped = true;
        StartRoutine(StayTime());
    }
}

engine::Routine MovementManager::StayTime() {
    if (isAttatched) co_return;   // paused until the leader lets it go
    engine::RandomGenerator& random = GetEngine().Random();
    if (movingObject) {
        co_await engine::WaitSeconds(random.Range(kLeaderMinPause, kLeaderMaxPause));
        moveSpeed = random.Range(kMinSpeed, kMaxSpeed);
        // The follower gets the opposite of our flag just before we toggle ours, so both head
        // for the same end at the same speed.
        if (engine::SceneObject* follower = movingObject.Get())
            if (auto* other = follower->GetComponent<MovementManager>()) {
                other->moveSpeed = moveSpeed;
                other->isMovementDone = !isMovementDone;
                other->isStoped = false;
            }
    } else {
        co_await engine::WaitSeconds(random.Range(kMinPause, kMaxPause));
    }
    isMovementDone = !isMovementDone;
    isStoped = false;
}

void MovementManager::Turn(float dt) {
    if (rotateTowards == RotationDirection::none || isRotationDone) return;
    const Vec3& end = isFliped ? defaultRotation : targetRotation;
    engine::Transform& t = GetTransform();
    if (rotationStyle == RotationStyle::inLoop) {
        t.Rotate(end * (rotationSpeed * dt));
        return;
    }
    // The Euler angles taken as a vector: the direction turns by at most speed x frame time
    // radians, the length by at most the speed itself, landing exactly on the end.
    const Vec3 next = engine::math::RotateTowards(t.LocalEulerAngles(), end, rotationSpeed * dt, rotationSpeed);
    t.SetLocalEulerAngles(next);
    if (next != end) return;
    if (rotationStyle == RotationStyle::onlyOnce) isRotationDone = true;
    else isFliped = !isFliped;
}

} // namespace game
