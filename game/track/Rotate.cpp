/*
 * Adds 100 degrees a second to the starting yaw, leaving pitch and roll as found.
 */
#include "game/track/Rotate.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace game {

void Rotate::Start() { angle = GetTransform().EulerAngles(); }

void Rotate::Step(float dt) {
    angle.y += kTurnRate * dt;
    GetTransform().SetEulerAngles(angle);
}

} // namespace game
