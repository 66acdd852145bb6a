// WheelPainter: the prize wheel drawn as vectors, sharp at every window size — each prize's
// sector as a wedge, the gold ring with its studs, the hub and the pointer over the top.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/progression/SpiningWheel.h"

struct ImDrawList;

namespace desktop {

class WheelPainter {
public:
    // The sprite names it draws; a scene names them on the wheel's images.
    static constexpr std::string_view kSector = "Wheel_Sector";     // one sixth of the wheel, pointing up before it turns
    static constexpr std::string_view kRing = "Wheel_Ring";         // the rim the sectors sit in
    static constexpr std::string_view kHub = "Wheel_Hub";
    static constexpr std::string_view kPointer = "Wheel_Pointer";   // points down at the sector that pays
    static constexpr float kSectorDegrees = static_cast<float>(game::SpiningWheel::kSectorDegrees);

    // Whether a sprite of that name is one of the wheel's.
    [[nodiscard]] static bool Draws(const std::string& sprite);

    // Drawing: the sprite in the square of that radius about centre (window pixels), turned by
    // angle (radians counter-clockwise on screen), in the element's colour.
    static void Draw(ImDrawList& draw, const std::string& sprite, glm::vec2 centre, float radius, float angle, glm::vec4 colour);
};

} // namespace desktop
