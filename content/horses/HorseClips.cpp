/*
 * Builds animation clips in code and files them on an animator under state names. The horse clips
 * carry just a length, a loop flag and, for some, timed events; the pop-up's clip alone has a
 * track that moves something.
 */
#include "content/horses/HorseClips.h"

#include "engine/anim/Animator.h"

namespace content {

namespace {

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

std::shared_ptr<const engine::AnimationClip> SprintClip() {
    // One stride of 0.4 s: the four hooves in turn, and the gallop loop twice a stride.
    auto clip = Clip("Sprint", 0.4f, true);
    // Times stay below the 0.4 s length, because the loop's end is already the next stride's 0.
    clip->events = {{0.0f, "FirstFootStep", ""}, {0.1f, "SecondFootStep", ""}, {0.2f, "ThirdFootStep", ""},
                    {0.3f, "ForthFootStep", ""}, {0.0f, "FootSteps", ""},     {0.2f, "FootSteps", ""}};
    return clip;
}

std::shared_ptr<const engine::AnimationClip> JumpClip() {
    auto clip = Clip("Jump", kJumpEnd, false);
    // The last event sits exactly on the clip's length, so both follow kJumpEnd; kJumpLanding must
    // stay below it.
    clip->events = {{kJumpLanding, "PlayLandSound", ""}, {kJumpEnd, "AfterJump", ""}};
    return clip;
}

} // namespace

void AddHorseStates(engine::Animator& animator) {
    animator.AddState("Idle", Clip("Idle", 1.f, true));
    animator.AddState("Sprint", SprintClip());
    animator.AddState("Jump", JumpClip());
    animator.AddState("FinalAnim1", Clip("FinalAnim1", 1.2f, true));
    animator.AddState("FinalAnim3", Clip("FinalAnim3", 1.2f, true));
    animator.AddState("LoseAnim1", Clip("LoseAnim1", 1.5f, true));
    animator.AddState("LoseAnim2", Clip("LoseAnim2", 1.5f, true));
}

void AddGhostStates(engine::Animator& animator) {
    animator.AddState("Idle", Clip("Idle", 1.f, true));
    // Repeats SprintClip's 0.4 s by hand, so change both together to keep the strides equal.
    animator.AddState("Sprint", Clip("Sprint", 0.4f, true));
}

std::shared_ptr<const engine::AnimationClip> PlusOneClip() {
    auto clip = Clip("PlusOne", 0.6f, false);
    engine::TransformTrack rise;
    rise.position = {{0.f, {0.f, 0.f, 0.f}}, {0.6f, {0.f, 60.f, 0.f}}};
    // Swells from half size past full to 1.2, then settles at 1 as the rise ends.
    rise.scale = {{0.f, {0.5f, 0.5f, 0.5f}}, {0.15f, {1.2f, 1.2f, 1.2f}}, {0.6f, {1.f, 1.f, 1.f}}};
    clip->tracks.push_back(rise);
    return clip;
}

} // namespace content
