// EffectWatch: reads, without changing anything, what the effects answer to in one frame of the
// scene — coins that just hid, horses galloping on the ground, the player's horse down, a win
// on the results — and remembers the coins it saw, to tell the next frame's pick-ups.
#pragma once

#include <cstdint>
#include <vector>

#include "app/window/EffectLayer.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace game {
class CoinEnabler;
}

namespace desktop {

class EffectWatch {
public:
    // The sightings of the engine's current frame (kept until the next call).
    const EffectObservations& Observe(engine::Engine& engine);

private:
    void Walk(const engine::SceneObject& object);
    void SeeCoin(const game::CoinEnabler& coin);
    void SeeRunner(const engine::SceneObject& horse, bool down);

    EffectObservations seen;
    // The coins in the order the last walk met them, and whether each was hidden then.
    std::vector<engine::Handle<const game::CoinEnabler>> coins, lastCoins;
    std::vector<uint8_t> hidden, lastHidden;
};

} // namespace desktop
