// SceneryShapes: a level's world as shapes for one batch — fields (or snowfields and ice) out to
// the horizon, water under its gaps, the track's kerbs and speed stripes, its props made of
// low-poly pieces, and clouds high in the sky. None of it has a collider: nothing in a race meets it.
#pragma once

#include <memory>

#include "content/course/CoursePlan.h"
#include "content/look/Palette.h"
#include "engine/render/MeshBatch.h"

namespace content {

inline constexpr float kFieldReach = 220.f;   // units the fields run past the route on every side: past the haze
inline constexpr float kFieldCell = 16.f;     // units across one field
inline constexpr float kKerbWidth = 0.3f;     // units each kerb runs outside the track's edge

[[nodiscard]] std::shared_ptr<const engine::BatchShapes> SceneryShapes(const LevelPlan& level, const ScenerySet& scenery,
                                                                       const CourseSurfaces& look);

} // namespace content
