#include "app/window/CoinModel.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace desktop {

namespace {

constexpr float kSpinDegreesPerSecond = 160.f;
constexpr float kShown = 1.5f;          // drawn this much larger than its box, to read at the race camera's distance
constexpr float kThickness = 0.2f;      // box units, the rim's depth
constexpr float kFace = 0.78f;          // box units across the raised face
constexpr float kFaceRaise = 0.06f;     // box units the face stands out of the rim, each side
constexpr float kMarkHeight = 0.42f;    // box units, the bar stamped on the face
constexpr float kLeanDegrees = 50.f;    // how far the disc leans back from upright

engine::Color Scaled(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
engine::Color Toward(engine::Color c, float white) {
    return {c.r + (1.f - c.r) * white, c.g + (1.f - c.g) * white, c.b + (1.f - c.b) * white, c.a};
}

} // namespace

std::array<CoinPart, kCoinPartCount> CoinModel::Posed(double seconds, engine::Color gold) {
    const auto turn = static_cast<float>(std::fmod(seconds * kSpinDegreesPerSecond, 360.0));
    // Spin about the upright; the disc leans back from standing on its edge, so that a camera
    // looking down on the track sees its face turn rather than mostly its rim.
    const glm::mat4 spin = glm::rotate(glm::scale(glm::mat4(1.f), glm::vec3(kShown)), glm::radians(turn), {0.f, 1.f, 0.f});
    const glm::mat4 disc = glm::rotate(spin, glm::radians(90.f - kLeanDegrees), {1.f, 0.f, 0.f});
    const float faceDepth = kThickness + 2.f * kFaceRaise;
    return {{{glm::scale(disc, {1.f, kThickness, 1.f}), Scaled(gold, 0.78f), engine::MeshKind::Cylinder},
             {glm::scale(disc, {kFace, faceDepth, kFace}), Toward(gold, 0.25f), engine::MeshKind::Cylinder},
             {glm::scale(disc, {0.8f * kFace, faceDepth + 0.01f, 0.8f * kFace}), gold, engine::MeshKind::Cylinder},
             {glm::scale(disc, {0.1f, faceDepth + 0.03f, kMarkHeight}), Scaled(gold, 0.7f), engine::MeshKind::Box}}};
}

} // namespace desktop
