// RouteFootprint: the room a level's horses may take — every piece of the route with the range it
// moves over and the headroom a jump needs above it — and the props that stand in it.
#pragma once

#include <string>
#include <vector>

#include "content/course/ScenerySet.h"

namespace content {

struct LevelPlan;

// A box with upright sides, in world units.
struct Room {
    engine::Vec3 low{0.f}, high{0.f};
    [[nodiscard]] bool Meets(const Room& other, float margin) const;   // closer than margin across the ground
};

inline constexpr float kJumpHeadroom = 3.4f;   // units above the track a jumping horse may reach
inline constexpr float kMoverReach = 3.f;      // units a piece that a mover turns, grows or plays a clip on may reach

// The route's room: its ground, gaps, platforms, hurdles and volumes, each from far below to the
// headroom above it, and a piece that moves over every place its motion takes it.
[[nodiscard]] std::vector<Room> RouteRoom(const LevelPlan& level);
// What the level's decorations (windmills and the like) take up: no prop is placed into them.
[[nodiscard]] std::vector<Room> DecorationRoom(const LevelPlan& level);
// The boxes a prop's body is made of, in world units.
[[nodiscard]] std::vector<Room> PropRoom(const Prop& prop);

// One line for each prop that stands on the route, e.g. "tree (prop 2 of its scenery) at
// 3.0, 14.5 stands on the route"; empty when none does.
[[nodiscard]] std::vector<std::string> PropsOnRoute(const LevelPlan& level, const ScenerySet& scenery);

} // namespace content
