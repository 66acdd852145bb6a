// WalletLabel: a coin label that shows the stored wallet whenever the wallet changes, whoever
// wrote it — a purchase, the sign-in, the wheel, a pack, a pick-up on the track — counting up
// to a wallet that grew, so that a player sees the coins come in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/foundation/EngineForward.h"

namespace game {

// Sits on the label's own object. It writes only while the stored figure it shows moves, so a
// count-up of the game's own on the same label (the results') plays out and ends on the wallet
// it was counting to: once another hand writes the label, that hand's figure stands — unless
// it wrote the grown wallet itself at once, which counts up all the same.
// The count-up is only the label's: the stored wallet has already changed, at once.
class WalletLabel : public engine::Component {
public:
    static constexpr float kCountSeconds = 0.6f;   // real seconds a grown wallet takes to count up

    // Engine hooks
    void LateUpdate() override;
    void OnEnable() override;

    // Reading
    [[nodiscard]] bool Counting() const { return shown && *shown != target; }

private:
    void Follow(std::int32_t wallet);
    void Write(engine::Text& label, std::int32_t figure);

    std::optional<std::int32_t> shown;   // coins: the figure last written; none until the first frame
    std::int32_t from = 0;               // coins: where the count-up started
    std::int32_t target = 0;             // coins: the wallet it counts to
    float counted = 0.f;                 // real seconds into the count-up
    std::string written;                 // the label's text as last written here
};

} // namespace game
