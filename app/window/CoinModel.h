// CoinModel: a track coin as the host draws it in place of the coin's plain shape — a gold disc
// standing on its edge with a raised face and a mark, spinning about the upright.
#pragma once

#include <array>

#include <glm/mat4x4.hpp>

#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace desktop {

struct CoinPart {
    glm::mat4 local;    // in the coin object's box, -0.5 .. 0.5 on each axis, drawn somewhat larger than it
    engine::Color color;
    engine::MeshKind mesh;
};

inline constexpr int kCoinPartCount = 4;   // rim, the face on either side, the mark

class CoinModel {
public:
    // Pose at a moment of the race clock (seconds), in the colour of the coin's material.
    [[nodiscard]] static std::array<CoinPart, kCoinPartCount> Posed(double seconds, engine::Color gold);
};

} // namespace desktop
