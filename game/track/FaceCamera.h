// FaceCamera: turns a horse's name tag so that it faces the same way as the race camera.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"

namespace game {

// The tag looks along the camera's forward with the camera's up, so it reads square-on.
inline void FaceCamera(engine::SceneObject& tag, const engine::SceneObject& camera) {
    // Every horse's tag faces the one camera in each frame, and the camera often holds still:
    // the look is worked out again only when the camera has turned.
    static engine::Quat cameraTurn{0.f, 0.f, 0.f, 0.f}, look{1.f, 0.f, 0.f, 0.f};
    const engine::Quat turn = camera.GetTransform().Rotation();
    if (turn != cameraTurn) {
        cameraTurn = turn;
        look = engine::math::LookRotation(engine::math::Forward(turn), engine::math::Up(turn));
    }
    tag.GetTransform().SetRotation(look);
}

} // namespace game
