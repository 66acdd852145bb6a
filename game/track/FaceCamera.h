// FaceCamera: turns a horse's name tag so that it faces the same way as the race camera.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"

namespace game {

// The tag looks along the camera's forward with the camera's up, so it reads square-on.
inline void FaceCamera(engine::SceneObject& tag, const engine::SceneObject& camera) {
    const engine::Transform& c = camera.GetTransform();
    tag.GetTransform().SetRotation(engine::math::LookRotation(c.Forward(), c.Up()));
}

} // namespace game
