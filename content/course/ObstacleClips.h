// ObstacleClips: the animation behind each obstacle state an AnimationManager plays — swings,
// slides, drops and turns, as key frames in the obstacle's track frame.
#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace content {

// The clip of an obstacle state ("PendulumLeftRightAnim", "SackAnim", ...); nullptr for a
// name that is not an obstacle state.
std::shared_ptr<const engine::AnimationClip> ObstacleClip(std::string_view state);

} // namespace content
