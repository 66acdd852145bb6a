// RaceStartReveal: shows a race-screen piece once the race has started, so that what the piece
// counts counts from the start tap and not from the loading of the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/EngineForward.h"

namespace game {

class RaceStartReveal final : public engine::Component {
public:
    // Set in the scene
    engine::Handle<engine::SceneObject> target;   // hidden until the start; shown once, then left alone

    // Hooks
    void Update() override;

private:
    bool revealed = false;
};

} // namespace game
