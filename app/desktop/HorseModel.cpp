#include "app/desktop/HorseModel.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace desktop {

namespace {

// In metres of a horse 0.6 wide, 1.0 tall and 1.4 long; divided by that to land in the unit box.
constexpr glm::vec3 kReference{0.6f, 1.0f, 1.4f};
constexpr float kSwing = 32.f;        // degrees a leg swings either way at full gallop
constexpr float kTuck = 38.f;         // degrees the legs fold in a jump
constexpr float kLegLength = 0.38f;   // metres from the shoulder to the hoof's top
constexpr float kLegTop = -0.06f;     // metres: where the legs hang from, inside the body
// The order in which the hooves land in one stride: a gallop's four beats.
constexpr float kLegLag[4] = {0.5f, 0.75f, 0.f, 0.25f};

glm::mat4 Box(glm::vec3 centre, glm::vec3 size, float pitchDegrees = 0.f) {
    glm::mat4 m = glm::scale(glm::mat4(1.f), 1.f / kReference);
    m = glm::translate(m, centre);
    if (pitchDegrees != 0.f) m = glm::rotate(m, glm::radians(pitchDegrees), glm::vec3(1.f, 0.f, 0.f));
    return glm::scale(m, size);
}

} // namespace

float HorseModel::LegSwingDegrees(HorsePose pose, int leg, float phase) {
    const bool front = leg < 2;
    switch (pose) {
        case HorsePose::Gallop: return kSwing * std::sin((phase + kLegLag[leg]) * 6.2831853f);
        case HorsePose::Jump: return front ? -kTuck : kTuck;
        default: return 0.f;
    }
}

std::array<HorsePart, kHorsePartCount> HorseModel::Posed(HorsePose pose, float phase) {
    std::array<HorsePart, kHorsePartCount> parts{};
    int n = 0;
    auto add = [&](const glm::mat4& m, HorseShade shade) { parts[static_cast<size_t>(n++)] = {m, shade}; };

    add(Box({0.f, 0.04f, -0.04f}, {0.42f, 0.36f, 0.98f}), HorseShade::Coat);                 // body
    add(Box({0.f, 0.28f, 0.44f}, {0.2f, 0.46f, 0.24f}, 32.f), HorseShade::Coat);             // neck
    add(Box({0.f, 0.46f, 0.63f}, {0.19f, 0.18f, 0.4f}, 18.f), HorseShade::Coat);             // head
    add(Box({0.f, 0.34f, 0.4f}, {0.07f, 0.44f, 0.2f}, 32.f), HorseShade::Hair);              // mane
    add(Box({-0.06f, 0.57f, 0.52f}, {0.05f, 0.1f, 0.05f}), HorseShade::Coat);                // ears
    add(Box({0.06f, 0.57f, 0.52f}, {0.05f, 0.1f, 0.05f}), HorseShade::Coat);
    add(Box({-0.1f, 0.49f, 0.65f}, {0.02f, 0.05f, 0.05f}), HorseShade::Eye);                 // eyes
    add(Box({0.1f, 0.49f, 0.65f}, {0.02f, 0.05f, 0.05f}), HorseShade::Eye);
    add(Box({0.f, 0.07f, -0.62f}, {0.09f, 0.42f, 0.11f}, -28.f), HorseShade::Hair);          // tail

    const glm::vec3 hips[4] = {{-0.13f, kLegTop, 0.33f}, {0.13f, kLegTop, 0.33f}, {-0.13f, kLegTop, -0.38f},
                               {0.13f, kLegTop, -0.38f}};
    for (int leg = 0; leg < 4; ++leg) {
        // Each leg turns about its top, so the hoof swings and the shoulder stays put.
        glm::mat4 pivot = glm::scale(glm::mat4(1.f), 1.f / kReference);
        pivot = glm::translate(pivot, hips[leg]);
        pivot = glm::rotate(pivot, glm::radians(LegSwingDegrees(pose, leg, phase)), glm::vec3(1.f, 0.f, 0.f));
        add(glm::scale(glm::translate(pivot, {0.f, -kLegLength / 2.f, 0.f}), {0.11f, kLegLength, 0.12f}), HorseShade::Coat);
        add(glm::scale(glm::translate(pivot, {0.f, -kLegLength - 0.03f, 0.f}), {0.13f, 0.07f, 0.14f}), HorseShade::Hoof);
    }
    return parts;
}

} // namespace desktop
