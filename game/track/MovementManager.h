// MovementManager: an obstacle that slides along one axis, once or back and forth, pausing a
// random time at each end, and turns; a leader also drives a follower at a shared random speed.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"
#include "game/track/FarMover.h"

namespace game {

enum class MovementState : int32_t { none = 0, upDown = 1, leftRight = 2, backForth = 3 };
enum class MovementStyle : int32_t { onlyOnce = 0, inLoop = 1 };
enum class RotationDirection : int32_t { none = 0, xAxis = 1, yAxis = 2, zAxis = 3 };
enum class RotationStyle : int32_t { onlyOnce = 0, inLoop = 1, pingPong = 2 };

class MovementManager : public FarMover {
public:
    static constexpr float kLeaderMinPause = 0.5f;   // seconds
    static constexpr float kLeaderMaxPause = 1.f;    // seconds
    static constexpr float kMinSpeed = 2.f;          // units per second, drawn at a leader's pause
    static constexpr float kMaxSpeed = 8.f;          // units per second
    static constexpr float kMinPause = 0.3f;         // seconds, an obstacle on its own
    static constexpr float kMaxPause = 0.6f;         // seconds

    // Scene data
    MovementState moveTowards = MovementState::none;
    MovementStyle movementStyle = MovementStyle::onlyOnce;
    float moveDistance = 0.f;    // units along the axis, signed
    float moveSpeed = 0.f;       // units per second
    bool canStop = false;        // pause at each end
    bool isAttatched = false;    // a follower: waits for its leader after each pause
    engine::Handle<engine::SceneObject> movingObject;   // the follower this obstacle leads
    RotationDirection rotateTowards = RotationDirection::none;
    RotationStyle rotationStyle = RotationStyle::onlyOnce;
    float rotationSpeed = 0.f;   // degrees per second for a spin; see Turn for the others
    float rotationAngle = 0.f;   // end angle, degrees

    // Working state (a leader writes its follower's)
    engine::Vec3 defaultPosition{0.f};
    engine::Vec3 targetPosition{0.f};
    engine::Vec3 defaultRotation{0.f};
    engine::Vec3 targetRotation{0.f};
    bool isMovementDone = false;
    bool isRotationDone = false;
    bool isFliped = false;
    bool isStoped = false;

    // Routines (game time)
    engine::Routine StayTime();

    // Engine hooks
    void Start() override;

private:
    void Step(float dt) override;
    [[nodiscard]] bool MaySleep() const override;
    void Slide(float dt);
    void Turn(float dt);
    void StepTowards(const engine::Vec3& destination, float dt);
};

} // namespace game
