/*
 * Sets the camera at Player plus a world offset and eases its gaze towards Ball, doing nothing
 * while either is unset.
 */
#include "game/track/ThirdPersonCamera.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace game {

void ThirdPersonCamera::LateUpdate() {
    if (!Player || !Ball) return;
    engine::Transform& cam = GetTransform();
    const engine::Vec3 direction = Ball->GetTransform().Position() - Player->GetTransform().Position();
    cam.SetPosition(Player->GetTransform().Position() + OffSet);
    // A 0.02 s frame closes 2% of the remaining turn; the cap prevents overshoot.
    const float t = std::min(GetEngine().Time().DeltaTime(), 1.f);
    cam.SetRotation(engine::math::Slerp(cam.Rotation(), engine::math::LookRotation(direction, engine::math::kUp), t));
}

} // namespace game
