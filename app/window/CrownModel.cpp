#include "app/window/CrownModel.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace desktop {

namespace {

constexpr float kTurnDegreesPerSecond = 50.f;
constexpr float kBobSeconds = 1.6f;      // one rise and fall
constexpr float kBobHeight = 0.08f;      // box units, either way
constexpr float kPointHeight = 0.5f;     // box units a tip stands over the band
constexpr float kPointWidth = 0.34f;     // box units across a point where it meets the band
constexpr float kPointDepth = 0.1f;      // box units, the point's thickness
constexpr float kBallSize = 0.16f;       // box units across a tip's ball
constexpr float kGemSize = 0.22f;        // box units across a gem
constexpr float kLeanDegrees = 12.f;     // the points open outwards a little
constexpr float kLift = 0.14f;           // world units the crown floats over its object
constexpr float kGrow = 0.8f;            // of the object's box: small enough that the horse under it still reads from the low camera
constexpr float kFacingLean = 15.f;      // degrees the crown leans back from the camera's up towards the eye, showing its inside

constexpr engine::Color kGold{1.f, 0.76f, 0.12f, 1.f};
constexpr engine::Color kPaleGold{1.f, 0.93f, 0.55f, 1.f};
constexpr engine::Color kDeepGold{0.72f, 0.47f, 0.05f, 1.f};   // the band's inside, in its own shade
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
    parts[n++] = {Scaled(glm::translate(crown, {0.f, -0.27f, 0.f}), {1.f, 0.46f, 1.f}), kGold, engine::MeshKind::Cylinder};
    parts[n++] = {Scaled(glm::translate(crown, {0.f, -0.24f, 0.f}), {0.84f, 0.46f, 0.84f}), kDeepGold, engine::MeshKind::Cylinder};
    parts[n++] = {Scaled(glm::translate(crown, {0.f, -0.47f, 0.f}), {1.1f, 0.08f, 1.1f}), kPaleGold, engine::MeshKind::Cylinder};
    parts[n++] = {Scaled(glm::translate(crown, {0.f, -0.05f, 0.f}), {1.06f, 0.06f, 1.06f}), kPaleGold, engine::MeshKind::Cylinder};
    for (int i = 0; i < kCrownPoints; ++i) {
        const glm::mat4 around = glm::rotate(crown, kTau * static_cast<float>(i) / kCrownPoints, {0.f, 1.f, 0.f});
        // A box stood on its corner is a diamond; its lower half hides in the band.
        const glm::mat4 foot = glm::rotate(glm::translate(around, {0.f, kBandTop, 0.46f}), glm::radians(kLeanDegrees), {1.f, 0.f, 0.f});
        const glm::mat4 point = glm::rotate(Scaled(foot, {kPointWidth / std::sqrt(2.f), kPointHeight * std::sqrt(2.f), kPointDepth}),
                                            glm::radians(45.f), {0.f, 0.f, 1.f});
        parts[n++] = {point, kGold, engine::MeshKind::Box};
        parts[n++] = {Scaled(glm::translate(foot, {0.f, kPointHeight, 0.f}), glm::vec3(kBallSize)), kPaleGold, engine::MeshKind::Sphere};
        parts[n++] = {Scaled(glm::translate(around, {0.f, -0.27f, 0.51f}), {kGemSize, kGemSize, kGemSize * 0.6f}), kGems[i % 3],
                      engine::MeshKind::Sphere};
    }
    return parts;
}

glm::mat4 CrownModel::Facing(const glm::mat4& box, glm::vec3 eye, glm::vec3 cameraUp) {
    const glm::vec3 size = kGrow * glm::vec3(glm::length(glm::vec3(box[0])), glm::length(glm::vec3(box[1])), glm::length(glm::vec3(box[2])));
    const glm::vec3 at = glm::vec3(box[3]) + glm::vec3(0.f, kLift, 0.f);
    const glm::vec3 toEye = glm::length(eye - at) > 1e-4f ? glm::normalize(eye - at) : glm::vec3(0.f, 0.f, -1.f);
    const float lean = glm::radians(kFacingLean);
    glm::vec3 up = glm::normalize(cameraUp) * std::cos(lean) + toEye * std::sin(lean);
    up = glm::normalize(up);
    glm::vec3 front = toEye - glm::dot(toEye, up) * up;
    front = glm::length(front) > 1e-4f ? glm::normalize(front) : glm::vec3(0.f, 0.f, -1.f);
    glm::vec3 right = glm::cross(up, front);
    // Keep the box's handedness, so that its faces still wind the way the renderer expects.
    if (glm::determinant(glm::mat3(right, up, front)) * glm::determinant(glm::mat3(box)) < 0.f) right = -right;
    glm::mat4 placed(1.f);
    placed[0] = glm::vec4(right * size.x, 0.f);
    placed[1] = glm::vec4(up * size.y, 0.f);
    placed[2] = glm::vec4(front * size.z, 0.f);
    placed[3] = glm::vec4(at, 1.f);
    return placed;
}

} // namespace desktop
