// Rotate: spins a decoration about the vertical axis at a fixed rate.
#pragma once

#include "engine/math/MathUtil.h"
#include "game/track/FarMover.h"

namespace game {

class Rotate : public FarMover {
public:
    static constexpr float kTurnRate = 100.f;   // degrees per second

    engine::Vec3 angle{0.f};   // world Euler angles, degrees

    // Engine hooks
    void Start() override;

private:
    void Step(float dt) override;
};

} // namespace game
