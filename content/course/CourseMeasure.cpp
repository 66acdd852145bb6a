#include "content/course/CourseMeasure.h"

namespace content {

namespace {

// A fall's volume under the whole course catches a horse anywhere; a gap's spans only its gap.
constexpr float kWidestGap = 100.f;   // units across

} // namespace

DangerCounts CountDangers(const LevelPlan& level) {
    DangerCounts counts;
    for (const Piece& p : level.pieces) {
        if (p.kind == PieceKind::Hurdle) {
            if (p.mover) ++counts.moving;
            else if (p.name == "BarDoor") ++counts.doors;
            else ++counts.bales;
        } else if (p.name == "DeadPoint" && p.size.x < kWidestGap) {
            ++counts.gaps;
        }
    }
    return counts;
}

} // namespace content
