// HurdleMovements: a hurdle that shuttles between where it starts and a target on one or two
// axes, or a door that spins about its vertical axis.
#pragma once

#include "engine/math/MathUtil.h"
#include "game/track/FarMover.h"

namespace game {

class HurdleMovements : public FarMover {
public:
    // Scene data
    engine::Vec3 targetPos{0.f};   // local; only the coordinates the mode moves are kept
    float moveSpeed = 0.f;         // units per second, or degrees per second for a door
    // The first switch set, in this order, decides the mode.
    bool moveUpDown = false;           // y
    bool moveLeftRight = false;        // x
    bool moveForwardBackward = false;  // z
    bool moveUpDownForward = false;    // y and z, watched on z
    bool rotateDoor = false;           // spins about the local vertical axis

    // Working state
    engine::Vec3 defaultPos{0.f};
    bool setDefaultPos = false;    // heading back to defaultPos

    // Engine hooks
    void Start() override;

private:
    void Step(float dt) override;
    void Shuttle(int watchedAxis, float dt);
};

} // namespace game
