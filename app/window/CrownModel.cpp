#include "app/window/CrownModel.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace desktop {

namespace {

constexpr float kTurnDegreesPerSecond = 50.f;
constexpr float kBobSeconds = 1.6f;      // one rise and fall
constexpr float kBobHeight = 0.08f;      // box units, either way
constexpr float kPointHeight = 0.42f;    // box units a tip stands over the band
constexpr float kPointWidth = 0.3f;      // box units across a point where it meets the band
constexpr float kPointDepth = 0.1f;      // box units, the point's thickness
constexpr float kBallSize = 0.16f;       // box units across a tip's ball
constexpr float kGemSize = 0.17f;        // box units across a gem
constexpr float kLeanDegrees = 28.f;     // the points open outwards, so that they show from above too

constexpr engine::Color kGold{1.f, 0.76f, 0.12f, 1.f};
constexpr engine::Color kPaleGold{1.f, 0.93f, 0.55f, 1.f};
constexpr engine::Color kVelvet{0.62f, 0.06f, 0.14f, 1.f};
constexpr engine::Color kGems[] = {{0.92f, 0.1f, 0.22f, 1.f}, {0.14f, 0.4f, 1.f, 1.f}, {0.1f, 0.82f, 0.4f, 1.f}};

glm::mat4 Scaled(glm::mat4 m, glm::vec3 size) { return glm::scale(m, size); }

} // namespace

std::array<CrownPart, kCrownPartCount> CrownModel::Posed(double seconds) {
    constexpr float kTau = 6.2831853f;
    const auto s = static_cast<float>(seconds);
    const float bob = kBobHeight * std::sin(kTau * std::fmod(s, kBobSeconds) / kBobSeconds);
    const glm::mat4 crown = glm::rotate(glm::translate(glm::mat4(1.f), {0.f, bob, 0.f}),
                                        glm::radians(std::fmod(s * kTurnDegreesPerSecond, 360.f)), {0.f, 1.f, 0.f});

    std::array<CrownPart, kCrownPartCount> parts{};
    size_t n = 0;
    parts[n++] = {Scaled(glm::translate(crown, {0.f, -0.25f, 0.f}), {1.f, 0.5f, 1.f}), kGold, engine::MeshKind::Cylinder};
    parts[n++] = {Scaled(glm::translate(crown, {0.f, -0.19f, 0.f}), {0.72f, 0.5f, 0.72f}), kVelvet, engine::MeshKind::Cylinder};
    for (int i = 0; i < kCrownPoints; ++i) {
        const glm::mat4 around = glm::rotate(crown, kTau * static_cast<float>(i) / kCrownPoints, {0.f, 1.f, 0.f});
        // A box stood on its corner is a diamond; its lower half hides in the band.
        const glm::mat4 foot = glm::rotate(glm::translate(around, {0.f, kBandTop, 0.46f}), glm::radians(kLeanDegrees), {1.f, 0.f, 0.f});
        const glm::mat4 point = glm::rotate(Scaled(foot, {kPointWidth / std::sqrt(2.f), kPointHeight * std::sqrt(2.f), kPointDepth}),
                                            glm::radians(45.f), {0.f, 0.f, 1.f});
        parts[n++] = {point, kGold, engine::MeshKind::Box};
        parts[n++] = {Scaled(glm::translate(foot, {0.f, kPointHeight, 0.f}), glm::vec3(kBallSize)), kPaleGold, engine::MeshKind::Sphere};
        parts[n++] = {Scaled(glm::translate(around, {0.f, -0.25f, 0.5f}), {kGemSize, kGemSize, kGemSize * 0.6f}), kGems[i % 3],
                      engine::MeshKind::Sphere};
    }
    return parts;
}

} // namespace desktop
