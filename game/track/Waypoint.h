// Waypoint: the point of the level's route that a horse runs towards.
#pragma once

#include <algorithm>

#include "engine/math/MathUtil.h"
#include "game/race/TaskManager.h"

namespace game {

// A course has at most as many waypoints as the controller keeps; a counter past the last one
// (a course with a corner too many) stays on the last rather than reading past the end.
inline const engine::Vec3& Waypoint(const TaskManager& controller, int index) {
    const int last = static_cast<int>(controller.targetPos.size()) - 1;
    return controller.targetPos[static_cast<size_t>(std::clamp(index, 0, last))];
}

} // namespace game
