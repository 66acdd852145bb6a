// CrownModel: the leader's crown the host draws in place of the crown object's plain shape — a
// gold band between two rims with five points, a ball on each tip and a gem below it, floating
// over the horse and stood up towards the camera so that it reads as a crown from above too,
// turning slowly and bobbing.
#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace desktop {

struct CrownPart {
    glm::mat4 local;    // in the crown object's box: -0.5 .. 0.5 on each axis, the band's foot at -0.5
    engine::Color color;
    engine::MeshKind mesh;
};

inline constexpr int kCrownPoints = 5;
inline constexpr int kCrownPartCount = 4 + 3 * kCrownPoints;   // band, its inside, two rims, then a point, its ball and its gem each

class CrownModel {
public:
    static constexpr float kBandTop = 0.f;   // box units: where the points rise from

    // Pose at a moment of the race clock (seconds): the turn and the bob follow it.
    [[nodiscard]] static std::array<CrownPart, kCrownPartCount> Posed(double seconds);
    // Where the crown's box stands in the world: the object's box (world), lifted over the horse,
    // a little larger, its up turned to the camera's up and leaning back towards the eye.
    [[nodiscard]] static glm::mat4 Facing(const glm::mat4& box, glm::vec3 eye, glm::vec3 cameraUp);
};

} // namespace desktop
