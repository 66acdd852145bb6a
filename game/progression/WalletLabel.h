// WalletLabel: a coin label that shows the stored wallet whenever the wallet changes, whoever
// wrote it — a purchase, the sign-in, the wheel, a pack, a pick-up on the track.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "game/foundation/EngineForward.h"

namespace game {

// Sits on the label's own object. It writes only when the stored figure moves, so a count-up
// that writes the same label in between plays out and ends on the wallet it was counting to.
class WalletLabel : public engine::Component {
public:
    // Engine hooks
    void LateUpdate() override;
    void OnEnable() override;

private:
    std::optional<std::int32_t> shown;   // coins: the wallet last written; none until the first frame
};

} // namespace game
