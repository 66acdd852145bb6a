// AnimationSystem: advances every animator once a frame and fires their clip events.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Animator;

class AnimationSystem {
public:
    // Frame: advances each animator registered when the walk began. An event handler may
    // disable, destroy or add animators meanwhile; added ones first move in the next frame.
    void Advance(float gameDeltaSeconds);

    // Registry: an animator is here while it is live (OnEnable to OnDisable).
    void Register(Animator& animator);
    void Unregister(const Animator& animator);
    [[nodiscard]] int Count() const;

private:
    std::vector<Handle<Animator>> animators;   // emptied slots are swept after the walk
    bool walking = false;
};

} // namespace engine
