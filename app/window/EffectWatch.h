// EffectWatch: reads, without changing anything, what the effects answer to in one frame of the
// scene — coins that just hid, horses galloping on the ground, the player's horse down or at a
// new checkpoint, a win on the results, coins the wallet gained — and remembers what it saw, to
// tell the next frame's news.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/window/EffectLayer.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace game {
class CoinEnabler;
class PlayerManager;
} // namespace game

namespace desktop {

class EffectWatch {
public:
    static constexpr float kCheckpointApart = 2.f;   // world units a checkpoint lies from the last to count as new

    // The sightings of the engine's current frame (kept until the next call). The payment's way
    // across the screen is the caller's to fill in: the watch does not know the screen.
    EffectObservations& Observe(engine::Engine& engine);
    // Where the player's horse stood this frame, if a race shows one.
    [[nodiscard]] const std::optional<engine::Vec3>& PlayerAt() const { return playerAt; }

private:
    void SeeCheckpoint(const game::PlayerManager& player);
    void SeeWallet(engine::Engine& engine);
    void Walk(const engine::SceneObject& object);
    void SeeCoin(const game::CoinEnabler& coin);
    void SeeRunner(const engine::SceneObject& horse, bool down);

    EffectObservations seen;
    // The coins in the order the last walk met them, and whether each was hidden then.
    std::vector<engine::Handle<const game::CoinEnabler>> coins, lastCoins;
    std::vector<uint8_t> hidden, lastHidden;
    engine::Handle<const game::PlayerManager> followed; // the horse whose checkpoint is followed
    engine::Vec3 checkpoint{0.f};                       // world: its checkpoint when last seen
    std::optional<engine::Vec3> playerAt;
    std::optional<int32_t> wallet;                      // coins: the stored wallet last frame
};

} // namespace desktop
