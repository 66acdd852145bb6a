// DangerLegend: the rows of the race's instruction panel that say what each danger's look means —
// the door's three lights, the jump pad, the red bands of a bale, the yellow and black lip of a
// fall — drawn in the colours the course itself wears.
#pragma once

#include "engine/math/MathUtil.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr int kDangerLegendRows = 6;
inline constexpr float kDangerLegendRowStep = 44.f;   // grid steps from one row to the next

// Adds the legend under parent, its first row centred on top and the rest below it; returns the
// object holding the rows ("Legend").
engine::SceneObject& AddDangerLegend(engine::SceneObject& parent, engine::Vec2 top, float width);

} // namespace content
