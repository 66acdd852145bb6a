// HorseModel: the low-poly horse the host draws for a horse or a rag doll — body, neck, head
// with ears and muzzle, mane, tail, saddle-cloth and four legs of two parts and a hoof — in
// the skin's unit box, posed standing, galloping, jumping, fallen, or as a winner or a loser
// at the finish, and painted from its coat.
#pragma once

#include <array>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace content {
struct CoatPaint;
}

namespace desktop {

// Which colour a part wears; a marking's shade is empty on a coat without that marking.
enum class HorseShade { Coat, Muzzle, Mane, Blaze, Sock, Spot, Cloth, Trim, Hoof, Eye };
inline constexpr int kHorseShadeCount = 10;

// Cheer: a winner's prance at the finish; Sulk: a loser's hanging head.
enum class HorsePose { Idle, Gallop, Jump, Fallen, Cheer, Sulk };

// The joints of one moment. Angles in degrees about the horse's side-to-side axis; a positive
// one swings a hoof or the tail backwards and tips the nose down.
struct HorseRig {
    float lift = 0.f;                        // metres the body rises
    float pitch = 0.f;                       // body
    float neck = 0.f;                        // beyond the neck's rest
    float head = 0.f;                        // beyond the head's rest
    float tail = 0.f;                        // beyond the tail's rest
    float sway = 0.f;                        // degrees mane and tail swing sideways
    std::array<float, 4> upper{}, lower{};   // legs FL, FR, BL, BR: from the body, and the lower part from the upper
};

struct HorsePart {
    glm::mat4 local;   // in the skin's box: -0.5 .. 0.5 on each axis is the collider
    HorseShade shade;
    engine::MeshKind mesh;
};

inline constexpr int kHorsePartCount = 33;

// The box round every part of a pose, in the skin's box.
struct HorseBounds {
    glm::vec3 low, high;
};

class HorseModel {
public:
    // Posing: phase is the fraction of the pose's cycle, 0 .. 1 — a stride, a breath, a jump.
    [[nodiscard]] static HorseRig Rig(HorsePose pose, float phase);
    [[nodiscard]] static std::array<HorsePart, kHorsePartCount> Posed(HorsePose pose, float phase);
    [[nodiscard]] static HorseBounds Bounds(HorsePose pose, float phase);

    // Painting: the colour of each shade, by HorseShade.
    [[nodiscard]] static std::array<std::optional<engine::Color>, kHorseShadeCount> Shades(const content::CoatPaint& paint);
};

} // namespace desktop
