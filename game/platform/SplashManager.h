// SplashManager: the splash's five loading dots, while the main menu loads in the background and
// takes over after six waits of 0.2 s.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
struct SceneLoad;
} // namespace engine

namespace game {

class SplashManager : public engine::Component {
public:
    static constexpr float kDotSeconds = 0.2f;   // game seconds between two steps of the animation

    engine::Handle<engine::SceneObject> dot1, dot2, dot3, dot4, dot5;   // set in the scene
    std::shared_ptr<engine::SceneLoad> async;                           // the main menu's background load

    // Hooks
    void Start() override;

private:
    static engine::Routine LoadMainMenu(engine::Handle<SplashManager> self);
    [[nodiscard]] std::array<engine::SceneObject*, 5> Dots() const;
};

} // namespace game
