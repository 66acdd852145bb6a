// CourseBuilder: turns a planned level into scene objects — ground, trigger volumes, hurdles,
// moving platforms and doors (played by animators), coins and the waypoint container.
#pragma once

#include <string_view>

#include "content/course/CoursePlan.h"
#include "content/look/Palette.h"

namespace engine {
class PhysicsWorld;
class SceneObject;
}

namespace content {

// A coin volume's visible coin, its first child; the desktop draws it as a spinning disc.
inline constexpr std::string_view kCoinMesh = "CoinMesh";
// The level's last child: the world round its track, one batch of shapes with no collider.
inline constexpr std::string_view kSceneryObject = "Scenery";

// The level object: child 0 is its waypoint container, the rest its pieces. It is built
// inactive; the race controller shows the one it keeps.
engine::SceneObject& BuildLevel(engine::SceneObject& container, const LevelPlan& level, const CourseSurfaces& look);
// The level object with its waypoint container only, built inactive: a level of the scene that
// the race will not show, kept for the count and the names of its set.
engine::SceneObject& BuildLevelOutline(engine::SceneObject& container, const LevelPlan& level);

// Keeps the track's pieces and volumes from being tested against each other: a sliding hurdle
// passing the fall volume, or a platform in its gap, can report nothing anyone listens to.
void KeepTrackLayersApart(engine::PhysicsWorld& physics);

} // namespace content
