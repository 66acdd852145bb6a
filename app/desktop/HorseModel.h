// HorseModel: the horse the host draws for the model "Horse" — body, neck, head, legs and tail
// as boxes in the skin's unit box — and how its legs move while it gallops or jumps.
#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace desktop {

enum class HorseShade { Coat, Hair, Hoof, Eye };   // which colour a part wears

enum class HorsePose { Stand, Gallop, Jump };

struct HorsePart {
    glm::mat4 local;    // in the skin's box: -0.5 .. 0.5 on each axis is the collider
    HorseShade shade;
};

inline constexpr int kHorsePartCount = 17;

class HorseModel {
public:
    // Pose: phase is the fraction of a stride, 0 .. 1 (only the gallop uses it).
    [[nodiscard]] static std::array<HorsePart, kHorsePartCount> Posed(HorsePose pose, float phase);
    [[nodiscard]] static float LegSwingDegrees(HorsePose pose, int leg, float phase);   // leg 0..3: FL, FR, BL, BR
};

} // namespace desktop
