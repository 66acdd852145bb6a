// MovementProperties: how a track object slides — the axis, once or back and forth, the
// distance, the speed and the pause at each end — with the rules that keep the record consistent.
#pragma once

#include <cstdint>

namespace game {

struct MovementProperties {
    enum class MovementState : int32_t { none = 0, upDown = 1, leftRight = 2, backForth = 3 };
    enum class MovementStyle : int32_t { onlyOnce = 0, inLoop = 1 };

    MovementState moveTowards = MovementState::none;   // axis: upDown y, leftRight x, backForth z
    MovementStyle movementStyle = MovementStyle::onlyOnce;
    float moveDistance = 0.f;       // units along the axis, signed
    float moveSpeed = 0.f;          // units per second
    bool fixMoveDelay = false;      // pause at each end for moveDelayValue
    float moveDelayValue = 0.f;     // seconds
    bool randomMoveDelay = false;   // pause at each end for a time between the bounds
    float minMoveDelay = 0.f;       // seconds
    float maxMoveDelay = 0.f;       // seconds
    bool isInLoop = false;          // authoring aid: the style is inLoop

    // Authoring: run when the named field changes, so a record never pauses both ways and an
    // onlyOnce slide never pauses.
    void OnFixChange() { randomMoveDelay = false; }
    void OnRandomChange() { fixMoveDelay = false; }
    void OnMovementStyleChange() {
        isInLoop = movementStyle == MovementStyle::inLoop;
        if (!isInLoop) fixMoveDelay = randomMoveDelay = false;
    }

    [[nodiscard]] bool HasPause() const { return fixMoveDelay || randomMoveDelay; }
};

} // namespace game
