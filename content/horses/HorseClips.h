// HorseClips: the animation clips of a horse and of the race screen's pop-ups.
//
// The jump clip is timed to the physics of a jump: an upward change of 5 under gravity 9.81
// brings a horse back to the ground after 2 * 5 / 9.81 = 1.02 s, so the landing sound comes
// just before that and "AfterJump" — which ends the jump and stands the horse — just after.
#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"

namespace engine {
class Animator;
}

namespace content {

inline constexpr float kJumpLanding = 1.0f;    // seconds: "PlayLandSound"
inline constexpr float kJumpEnd = 1.06f;       // seconds: "AfterJump"

// Adds Idle, Sprint (with the foot-step events), Jump and the finishing states.
void AddHorseStates(engine::Animator& animator);
// Adds Idle and a silent Sprint: the ghost horse gallops without a sound or an event of its own.
void AddGhostStates(engine::Animator& animator);
std::shared_ptr<const engine::AnimationClip> PlusOneClip();

} // namespace content
