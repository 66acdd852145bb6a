// Small helpers the three horses share: the name tag that faces the camera, and the waypoint
// a horse runs towards.
#pragma once

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "game/race/TaskManager.h"

namespace game {

// The tag looks along the camera's forward with the camera's up, so it faces the same way.
inline void FaceCamera(engine::SceneObject& tag, const engine::SceneObject& camera) {
    const engine::Transform& c = camera.GetTransform();
    tag.GetTransform().SetRotation(engine::math::LookRotation(c.Forward(), c.Up()));
}

// A course has at most as many waypoints as the controller keeps; a counter past the last one
// (a course with a corner too many) stays on the last rather than reading past the end.
inline const engine::Vec3& Waypoint(const TaskManager& controller, int index) {
    const int last = static_cast<int>(controller.targetPos.size()) - 1;
    return controller.targetPos[static_cast<size_t>(std::clamp(index, 0, last))];
}

} // namespace game
