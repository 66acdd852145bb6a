/*
 * Looks up the stored run's pose for the race time, zero until the race starts and game seconds
 * since then, and picks the clip from how far the horse moved.
 */
#include "game/track/GhostHorse.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Animations.h"
#include "game/foundation/GameManager.h"

namespace game {

namespace {
constexpr float kStillDistance = 0.001f;   // units a frame below which the ghost stands
}

void GhostHorse::Update() {
    if (!run) return;
    const double now = GetEngine().Time().GameSeconds();
    if (!started && GameManager::Instance().startPlaying) {
        started = true;
        startedAt = now;
    }
    Place(started ? now - startedAt : 0.0);
}

void GhostHorse::Place(double raceSeconds) {
    const GhostPose pose = run->PoseAt(raceSeconds);
    const engine::Quat facing = engine::math::Euler({0.f, pose.yaw, 0.f});
    const engine::Vec3 left = facing * engine::Vec3{-1.f, 0.f, 0.f};
    // At yaw 0 left is -x, so a pose at x = 2 puts the ghost at x = 1.3.
    const engine::Vec3 at = pose.at + left * kBeside;
    GetObject().GetTransform().SetPositionAndRotation(at, facing);
    const bool moving = glm::distance(at, last) > kStillDistance;
    last = at;
    if (engine::Animator* a = animator.Get()) {
        const std::string_view clip = moving ? Animations::runAnim : Animations::idleAnim;
        // Asked only on a change, so a clip already playing runs on.
        if (!a->IsPlaying(clip)) a->Play(clip);
    }
}

} // namespace game
