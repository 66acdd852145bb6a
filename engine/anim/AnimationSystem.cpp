/*
 * Steps the registered animators in the order they were added. The walking flag ties Advance to
 * Unregister, which leaves the removal of slots to Advance's closing sweep while a walk is on.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

void AnimationSystem::Advance(float gameDeltaSeconds) {
    walking = true;
    // Fixing the count here keeps animators appended by a handler out of this walk; an index stays
    // valid when the append reallocates the vector.
    const size_t n = animators.size();
    for (size_t i = 0; i < n; ++i)
        if (Animator* animator = animators[i].Get()) animator->Advance(gameDeltaSeconds);
    walking = false;
    animators.erase(std::remove_if(animators.begin(), animators.end(), [](const Handle<Animator>& h) { return !h; }),
                    animators.end());
}

void AnimationSystem::Register(Animator& animator) { animators.emplace_back(animator); }

void AnimationSystem::Unregister(const Animator& animator) {
    for (auto it = animators.begin(); it != animators.end(); ++it) {
        if (it->Get() != &animator) continue;
        // During the walk the slot is only emptied, so the walk's indices stay put.
        if (walking) it->Reset();
        else animators.erase(it);
        return;
    }
}

// Slots emptied during a walk still count towards the vector's size, so the handles are tested
// instead.
int AnimationSystem::Count() const {
    return static_cast<int>(std::count_if(animators.begin(), animators.end(),
                                          [](const Handle<Animator>& h) { return static_cast<bool>(h); }));
}

} // namespace engine
