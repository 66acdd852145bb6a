// ScenerySet: the world around a level's route — the props along it (fences, trees, pines, rocks,
// hay stacks, flags, the start gate and the finish arch), placed from the route by default and
// thinned, spread, switched off or added to by the level's "scenery" record. Plain data: nothing
// here takes part in a race, so a prop moved changes no race.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/MathUtil.h"

namespace content {

struct LevelPlan;

enum class PropKind { Fence, Tree, Pine, Rock, Hay, Flag, StartGate, FinishArch };
inline constexpr int kPropKindCount = 8;

// The name a course file gives a kind ("fence", "tree", ..., "startGate", "finishArch").
[[nodiscard]] std::string_view PropName(PropKind kind);
[[nodiscard]] std::optional<PropKind> PropNamed(std::string_view name);

// What a prop's body takes up at scale 1, in its own axes (x across, z along), standing on the
// ground: its footprint's half extents and its height. The gate and the arch span the track:
// theirs is one of their two posts, which stand kSpanHalf either side of their centre, under a
// beam that starts kSpanClear above the ground and is kSpanBeam deep.
struct PropSize {
    float halfAcross;   // units
    float halfAlong;    // units
    float height;       // units
};
[[nodiscard]] PropSize SizeOf(PropKind kind);
// The fields lie a little below the track, so that it stands out on a low bank and a gap shows
// the water in it; the props stand on them. A gate and an arch stand on the track's level: what
// they must keep clear is measured from there.
inline constexpr float kFieldLevel = -0.35f;   // units, world height of the fields
[[nodiscard]] float BaseOf(PropKind kind);     // world height a prop of this kind stands at
inline constexpr float kSpanHalf = 2.75f;   // units from a gate's centre to each post's centre
// The beam hangs higher than the race camera rides over a horse on the track, so that the camera
// passes under it: looking down as it does, it then sees the posts go by, never the beam.
inline constexpr float kSpanClear = 5.6f;   // units from the track up to the underside of its beam
inline constexpr float kSpanBeam = 0.8f;    // units the beam is deep

struct Prop {
    PropKind kind = PropKind::Tree;
    engine::Vec3 at{0.f};   // world, where it stands: y is BaseOf its kind
    float yaw = 0.f;        // degrees, turned like the track (a quarter turn right is 90)
    float scale = 1.f;
    int given = 0;          // its number in the level's own "props" list (from 1); 0: placed from the route
};

// What a level's "scenery" record says.
struct SceneryOrders {
    bool fromRoute = true;                      // the props placed from the route
    std::array<bool, kPropKindCount> leave{};   // kinds the route's placement leaves out
    float spacing = 3.5f;                       // units along the track between the props scattered beside it
    float reach = 6.f;                          // units past the track's edge the scattered props may stand
    struct Given {
        PropKind kind = PropKind::Tree;
        int step = 0;         // the route step it stands by (from 1; 0 is the start pad)
        float at = 0.f;       // units along the step from where it begins
        float across = 0.f;   // units right of the centre line
        float turn = 0.f;     // degrees right of the step's heading
        float scale = 1.f;
    };
    std::vector<Given> props;
};

// A bad field of a level's "scenery" record; what() names it, e.g. "prop 2: 'prop' must be one
// of fence, tree, ...".
struct SceneryFieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a route step begins and which way it runs, for props placed by step.
struct StepFrame {
    engine::Vec3 start{0.f};
    int heading = 0;       // quarter turns right of north (+z)
    float length = 0.f;    // units along the centre line
};

// Reading: the record as a level gives it (absent: the defaults); steps are the level's steps,
// the start pad first. Throws SceneryFieldError.
SceneryOrders ReadSceneryOrders(const nlohmann::json* record, const std::vector<StepFrame>& steps);

struct ScenerySet {
    bool snow = false;          // a winter level: snowfields and ice in place of fields and water
    std::vector<Prop> props;
};

// Placing: the level's props, those from its route (never on or over it, nor on each other) and
// then the level's own where it puts them. The same level always gets the same props.
[[nodiscard]] ScenerySet PlanScenery(const LevelPlan& level, bool winter);

} // namespace content
