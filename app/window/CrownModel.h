// CrownModel: the leader's crown the host draws in place of the crown object's plain shape — a
// gold band with five points, a ball on each tip and a gem below it, turning slowly and bobbing.
#pragma once

#include <array>

#include <glm/mat4x4.hpp>

#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace desktop {

struct CrownPart {
    glm::mat4 local;    // in the crown object's box: -0.5 .. 0.5 on each axis, the band's foot at -0.5
    engine::Color color;
    engine::MeshKind mesh;
};

inline constexpr int kCrownPoints = 5;
inline constexpr int kCrownPartCount = 2 + 3 * kCrownPoints;   // band, cushion, then a point, its ball and its gem each

class CrownModel {
public:
    static constexpr float kBandTop = 0.f;   // box units: where the points rise from

    // Pose at a moment of the race clock (seconds): the turn and the bob follow it.
    [[nodiscard]] static std::array<CrownPart, kCrownPartCount> Posed(double seconds);
};

} // namespace desktop
