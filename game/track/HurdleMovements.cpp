/*
 * Start fixes both ends of the path in local space, so it must run before the first Step; Shuttle
 * then heads for the end that setDefaultPos picks and turns that flag on arrival.
 */
#include "game/track/HurdleMovements.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {
constexpr int kX = 0, kY = 1, kZ = 2;
} // namespace

void HurdleMovements::Start() {
    defaultPos = GetTransform().LocalPosition();
    // The coordinates the mode leaves alone come from where the hurdle starts.
    if (moveUpDown) targetPos = {defaultPos.x, targetPos.y, defaultPos.z};
    else if (moveLeftRight) targetPos = {targetPos.x, defaultPos.y, defaultPos.z};
    else if (moveForwardBackward) targetPos = {defaultPos.x, defaultPos.y, targetPos.z};
    else if (moveUpDownForward) targetPos = {defaultPos.x, targetPos.y, targetPos.z};
}

void HurdleMovements::Step(float dt) {
    if (moveUpDown) Shuttle(kY, dt);
    else if (moveLeftRight) Shuttle(kX, dt);
    else if (moveForwardBackward || moveUpDownForward) Shuttle(kZ, dt);
    else if (rotateDoor) GetTransform().Rotate({0.f, moveSpeed * dt, 0.f});
}

void HurdleMovements::Shuttle(int watchedAxis, float dt) {
    engine::Transform& t = GetTransform();
    const engine::Vec3& destination = setDefaultPos ? defaultPos : targetPos;
    const engine::Vec3 next = engine::math::MoveTowards(t.LocalPosition(), destination, moveSpeed * dt);
    t.SetLocalPosition(next);
    // The comparison is exact because the last step lands on the destination: from y = 0 to 1 at
    // speed 2 with dt 0.3, the hurdle stands at 0.6, then at 1, where the flag turns.
    if (next[watchedAxis] == destination[watchedAxis]) setDefaultPos = !setDefaultPos;
}

} // namespace game
