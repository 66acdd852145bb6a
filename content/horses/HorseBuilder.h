// HorseBuilder: the horses of a race scene and the rag doll that stands in for a dead one.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ObjectTemplate.h"
#include "engine/math/MathUtil.h"

namespace engine {
class Engine;
class SceneObject;
struct Material;
} // namespace engine

namespace content {

inline constexpr engine::Vec3 kHorseSize{0.6f, 1.0f, 1.4f};   // collider: width, height, length
inline constexpr float kHorseHeight = 0.51f;                  // the body's centre above the ground
// The models the host draws: a horse posed by its animator, and the same horse fallen limp.
inline constexpr std::string_view kHorseModel = "Horse";
inline constexpr std::string_view kRagDollModel = "RagDoll";
// The leader's crown, a child of every horse; the desktop draws a crown in its place.
inline constexpr std::string_view kCrownObject = "Crown";

// A horse: children 0 the name tag, 1 the skinned body, then for opponents three ray origins
// at its front (low, middle, high) and a crown above it.
engine::SceneObject& BuildHorse(engine::SceneObject& parent, const char* name, std::string_view tag, engine::Vec3 localPosition,
                                std::shared_ptr<engine::Material> coat);
engine::ObjectTemplate RagDollTemplate(std::shared_ptr<engine::Material> coat);

} // namespace content
