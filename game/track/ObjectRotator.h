// ObjectRotator: spins an object about one of its local axes, the angle kept within one turn.
#pragma once

#include <cstdint>

#include "engine/math/MathUtil.h"
#include "game/track/FarMover.h"

namespace game {

class ObjectRotator : public FarMover {
public:
    enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };

    // Scene data
    float initialValue = 0.f;      // starting angle, degrees
    Axis RotateAxis = Axis::X;
    float RotarSpeed = 0.f;        // degrees per second

    // Working state
    float rotateDegree = 0.f;              // degrees, within (-360, 360)
    engine::Vec3 OriginalRotate{0.f};      // local Euler angles at start

    // Engine hooks
    void Start() override;

private:
    void Step(float dt) override;
};

} // namespace game
