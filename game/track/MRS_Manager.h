// MRS_Manager: a track piece or decoration that slides, turns and grows by itself — three
// independent motions, each with its own pause at the ends, run side by side every frame.
#pragma once

#include "engine/math/MathUtil.h"
#include "game/track/FarMover.h"
#include "game/track/MovementProperties.h"
#include "game/track/RotationProperties.h"
#include "game/track/ScaleProperties.h"

namespace game {

class MRS_Manager : public FarMover {
public:
    // Scene data
    MovementProperties movementProps;
    RotationProperties rotationProps;
    ScaleProperties scaleProps;

    // Working state
    engine::Vec3 defaultPosition{0.f};
    engine::Vec3 targetPosition{0.f};
    engine::Vec3 defaultRotation{0.f};
    engine::Vec3 targetRotation{0.f};     // for an inLoop turn, the unit axis
    engine::Vec3 defaultScale{1.f};
    engine::Vec3 targetScale{1.f};
    engine::Vec3 targetEulerAngles{0.f};  // the orientation an onlyOnce or pingPong turn applies
    bool isMovementDone = false;
    bool isRotationDone = false;
    bool isScaleDone = false;
    bool isFliped = false;
    bool isStopingMovement = false;
    bool isStopingRotation = false;
    bool isStopScaling = false;
    bool stopLooping = false;
    bool isCallSent = false;
    float oneSceond = 1.f;

    // Routines (all waits in game time)
    engine::Routine StopMovement();
    engine::Routine StopRotation();
    engine::Routine StopScaling();

    // Engine hooks
    void Start() override;

private:
    void Step(float dt) override;
    [[nodiscard]] bool MaySleep() const override;
    void Slide(float dt);
    void Turn(float dt);
    void Scale(float dt);
    void StepTowards(const engine::Vec3& destination, float dt);
    void AdvanceAngle(float dt);
    [[nodiscard]] bool IsUiElement() const;
    [[nodiscard]] float Pause(bool fixed, float value, float min, float max);
};

} // namespace game
