// CoatPaint: the colours a horse wears — its coat, mane, markings and saddle-cloth — read from
// the one material of its skin, with whatever the material leaves out worked out from its coat.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Color.h"

namespace engine {
struct Material;
}

namespace content {

// The named colours of a skin's material beyond its base coat. A skin without a marking's
// slot has no such marking; one without a mane or cloth slot gets them from its coat.
namespace coat {
inline constexpr std::string_view kMane = "Mane";     // mane, forelock and tail
inline constexpr std::string_view kBlaze = "Blaze";   // the stripe down the face
inline constexpr std::string_view kSocks = "Socks";   // the lower legs
inline constexpr std::string_view kSpots = "Spots";   // dapples on the rump
inline constexpr std::string_view kCloth = "Cloth";   // the saddle-cloth
inline constexpr std::string_view kTrim = "Trim";     // the saddle-cloth's edge
} // namespace coat

struct CoatPaint {
    engine::Color coat, mane, cloth, trim;
    std::optional<engine::Color> blaze, socks, spots;

    [[nodiscard]] static CoatPaint Of(const engine::Material& material);
    [[nodiscard]] static float Luma(engine::Color c);
};

} // namespace content
