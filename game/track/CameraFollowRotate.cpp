/*
 * Places the camera at an offset from the horse each frame and eases only its rotation, towards
 * the horse's heading while racing and towards the finishing view afterwards. Before the start
 * neither branch applies and the camera stays put.
 */
#include "game/track/CameraFollowRotate.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "game/foundation/GameManager.h"

namespace game {

namespace {

// The fraction is not clamped by the caller: one or more simply lands on the target.
engine::Quat SlerpUnclamped(const engine::Quat& from, const engine::Quat& to, float t) {
    return engine::math::Slerp(from, to, std::min(t, 1.f));
}

} // namespace

void CameraFollowRotate::Start() { offsetAngle = engine::math::Euler(forwardAngleOffset); }

void CameraFollowRotate::Refresh() {
    GameManager& gm = GameManager::Instance();
    if (!Player) return;
    engine::Transform& cam = GetTransform();
    const engine::Transform& horse = Player->GetTransform();
    const float dt = GetEngine().Time().DeltaTime();
    const bool specialLevel = gm.loadLevel == 2 || gm.loadLevel == 3;
    if (!gm.finished && gm.startPlaying) {
        if (specialLevel) {
            // Rebuilt each frame because the sideways 0.6 follows the horse's right as it turns,
            // while the height stays 4.
            tempDiff = horse.Right() * 0.6f;
            forwardOffSet = {tempDiff.x, 4.f, tempDiff.z};
        }
        cam.SetPosition(horse.Position() + forwardOffSet);
        // At 60 frames per second the fraction is 0.05, so each frame closes a twentieth of the
        // remaining angle.
        cam.SetRotation(SlerpUnclamped(cam.Rotation(), horse.Rotation() * offsetAngle, 3.f * dt));
    } else if (gm.finished) {
        // A direction from the horse, not a position; without backwardPoint the last value stays.
        if (backwardPoint) GoalPoint = backwardPoint->GetTransform().Position() - horse.Position();
        if (specialLevel) {
            tempDiff = horse.Right() * 0.6f;
            backwardOffset = {tempDiff.x, 4.f, tempDiff.z};
        }
        cam.SetPosition(horse.Position() + backwardOffset);
        cam.SetRotation(SlerpUnclamped(cam.Rotation(), engine::math::LookRotation(GoalPoint, engine::math::kUp), 5.f * dt));
    }
}

} // namespace game
