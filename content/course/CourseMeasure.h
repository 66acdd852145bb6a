// CourseMeasure: a level as a level designer weighs it — its dangers by kind, one each for
// everything on the route that kills a horse. The ladder's rising curve and `gallop verify` count
// by this one rule.
#pragma once

#include "content/course/CoursePlan.h"

namespace content {

struct DangerCounts {
    int bales = 0;    // hay bales standing still
    int doors = 0;    // bar doors
    int moving = 0;   // pieces a movers step carries that kill (pendulums, sliding bars, sacks, ...)
    int gaps = 0;     // gaps a horse can fall into: a jump's, a stopping point's, a movers step's

    [[nodiscard]] int Total() const { return bales + doors + moving + gaps; }
};

// A jump pad or a bridge is no danger of its own: the gap it serves is.
[[nodiscard]] DangerCounts CountDangers(const LevelPlan& level);

} // namespace content
