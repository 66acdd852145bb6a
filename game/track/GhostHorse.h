// GhostHorse: the player's best run of the level, run again beside the player by a translucent
// horse that follows the run's path. It has no body and no collider, so nothing meets it, and it is
// on no board or progress bar.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/track/BestRun.h"

namespace engine {
class Animator;
}

namespace game {

class GhostHorse final : public engine::Component {
public:
    static constexpr float kBeside = 0.7f;   // units to the left of the run's path, so the player's horse stays in sight

    // Scene data
    std::shared_ptr<const BestRun> run;
    engine::Handle<engine::Animator> animator;

    // Hooks
    void Update() override;

private:
    void Place(double raceSeconds);

    bool started = false;
    double startedAt = 0.0;   // game seconds
    engine::Vec3 last{0.f};
};

} // namespace game
