// Heading: the flat directions of a course piece's yaw, as the course builder places things.
#pragma once

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/math/MathUtil.h"

namespace content {

// Forward along the ground for a yaw in degrees (0 looks along +z).
inline engine::Vec3 Ahead(float yaw) {
    const float r = glm::radians(yaw);
    return {std::sin(r), 0.f, std::cos(r)};
}

// To the right of Ahead(yaw), along the ground.
inline engine::Vec3 RightOf(float yaw) {
    const float r = glm::radians(yaw);
    return {std::cos(r), 0.f, -std::sin(r)};
}

} // namespace content
