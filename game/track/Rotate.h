// Rotate: spins a decoration about the vertical axis at a fixed rate.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace game {

class Rotate : public engine::Component {
public:
    static constexpr float kTurnRate = 100.f;   // degrees per second

    engine::Vec3 angle{0.f};   // world Euler angles, degrees

    // Engine hooks
    void Start() override;
    void Update() override;
};

} // namespace game
