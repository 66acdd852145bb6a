// ObjectRotator: spins an object about one of its local axes, the angle kept within one turn.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace game {

class ObjectRotator : public engine::Component {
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
    void Update() override;
};

} // namespace game
