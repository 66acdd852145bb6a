// DangerMarks: what the course builder adds so that each danger announces itself — signal lamps
// beside every bar door, yellow and black lips at every gap, the rails a sliding platform runs
// on, chevrons on jump pads and red bands on hay bales. Marks are shapes only: no collider, no
// tag, nothing a horse, an opponent's look-ahead or a bot can meet.
#pragma once

#include <string_view>
#include <vector>

#include "content/course/CoursePlan.h"

namespace engine {
class SceneObject;
}

namespace content {

// The marks' own objects, named so that a test or a tool can find them.
inline constexpr std::string_view kDoorSignal = "DoorSignal";
inline constexpr std::string_view kGapEdge = "GapEdge";
inline constexpr std::string_view kPlatformPath = "PlatformPath";
inline constexpr std::string_view kPadArrows = "PadArrows";
inline constexpr std::string_view kHurdleBands = "HurdleBands";

// Marks every danger of a level built from its plan; placed[i] is the object built for
// level.pieces[i], and the level's marks go under root.
void MarkDangers(engine::SceneObject& root, const LevelPlan& level, const std::vector<engine::SceneObject*>& placed);

} // namespace content
