// AnimationManager: plays the obstacle animation its object's name asks for, optionally after a
// real-time delay and at a set speed; on an opponent horse it also ends the horse's jumps.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
}

namespace game {

class AIPlayerManager;

class AnimationManager : public engine::Component {
public:
    // Scene data
    bool changeSpeed = false;    // set the animator's speed at start
    float animSpeed = 1.f;       // playback rate factor
    bool initialDelay = false;   // wait before the animation starts
    float delayValue = 0.f;      // seconds of real time

    // Working state
    engine::Handle<engine::Animator> hurdleAniamtor;
    engine::Handle<AIPlayerManager> aIPlayerManager;

    // The state an object of this name plays; empty for any name not in the table.
    [[nodiscard]] static std::string_view StateFor(std::string_view objectName);

    // Routines
    engine::Routine StartAnimation();

    // Animation events
    void AfterJump();

    // Engine hooks
    void Awake() override;
    void Start() override;
};

} // namespace game
