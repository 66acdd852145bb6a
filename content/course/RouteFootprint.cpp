#include "content/course/RouteFootprint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/course/CoursePlan.h"

namespace content {

using engine::Vec3;

namespace {

constexpr float kFarBelow = 50.f;   // units under the track the route's room reaches: all the way down

// A box turned by whole quarter turns (the track's only headings), as the world sees it.
Room Turned(const Vec3& centre, const Vec3& size, float yaw) {
    const bool across = static_cast<int>(std::lround(yaw / 90.f)) % 2 != 0;
    const Vec3 half{(across ? size.z : size.x) / 2.f, size.y / 2.f, (across ? size.x : size.z) / 2.f};
    return {centre - half, centre + half};
}

Room Joined(const Room& a, const Room& b) { return {glm::min(a.low, b.low), glm::max(a.high, b.high)}; }

constexpr float kSlideSlack = 0.5f;   // units round the line a sliding piece keeps to

Vec3 Flat(const Vec3& v) { return {std::abs(v.x), 0.f, std::abs(v.z)}; }

// How far, in world x and z, a piece moved by a mover component may go from where it stands:
// a slide along its one axis, a turn or a clip anywhere about it.
Vec3 ReachOf(const Piece& p) {
    const Mover& m = *p.mover;
    const float r = glm::radians(p.yaw);
    const Vec3 ahead{std::sin(r), 0.f, std::cos(r)}, right{std::cos(r), 0.f, -std::sin(r)};
    const Vec3 slack{kSlideSlack, 0.f, kSlideSlack};
    const Vec3 all{kMoverReach, 0.f, kMoverReach};
    using Move = game::MovementProperties::MovementState;
    switch (m.kind) {
        case MoverKind::MovementManager: {
            const game::MovementState t = m.shuttle.moveTowards;
            const Vec3 axis = t == game::MovementState::leftRight ? right : t == game::MovementState::backForth ? ahead : Vec3{0.f};
            return Flat(axis * m.shuttle.moveDistance) + (m.shuttle.rotateTowards == game::RotationDirection::none ? slack : all);
        }
        case MoverKind::HurdleMovements:
            return Flat(right * m.hurdle.targetPos.x + ahead * m.hurdle.targetPos.z) + (m.hurdle.rotateDoor ? all : slack);
        case MoverKind::MRS_Manager: {
            // Its motions are in world axes already.
            const Move t = m.movementProps.moveTowards;
            const Vec3 axis = t == Move::leftRight ? Vec3{1.f, 0.f, 0.f} : t == Move::backForth ? Vec3{0.f, 0.f, 1.f} : Vec3{0.f};
            const bool turnsOrGrows = m.rotationProps.rotateTowards != game::RotationProperties::RotationDirection::none ||
                                      m.scaleProps.scaleTo != game::ScaleProperties::ScaleState::none;
            return Flat(axis * m.movementProps.moveDistance) + (turnsOrGrows ? all : slack);
        }
        default: return all;
    }
}

Vec3 OffsetInWorld(const Piece& p) {
    const float r = glm::radians(p.yaw);
    const Vec3 f{std::sin(r), 0.f, std::cos(r)}, right{std::cos(r), 0.f, -std::sin(r)};
    return right * p.offset.x + Vec3{0.f, p.offset.y, 0.f} + f * p.offset.z;
}

Room PieceRoom(const Piece& p) {
    Room r = Turned(p.center + OffsetInWorld(p), p.size, p.yaw);
    if (p.motion) {
        Room away = r;
        away.low += p.motion->offset;
        away.high += p.motion->offset;
        r = Joined(r, away);
    }
    if (p.mover) {
        const Vec3 reach = ReachOf(p);
        r.low -= reach;
        r.high += reach;
    }
    return r;
}

// The fall volume under the whole level is no piece of the route: it is the world's floor.
bool IsLevelFloor(const Piece& p) { return p.size.x >= kFallVolumeSize; }

} // namespace

bool Room::Meets(const Room& o, float margin) const {
    return low.x < o.high.x + margin && o.low.x < high.x + margin && low.z < o.high.z + margin && o.low.z < high.z + margin &&
           low.y < o.high.y && o.low.y < high.y;
}

std::vector<Room> RouteRoom(const LevelPlan& level) {
    std::vector<Room> rooms;
    rooms.reserve(level.pieces.size());
    for (const Piece& p : level.pieces) {
        if (p.kind == PieceKind::Decoration || IsLevelFloor(p)) continue;
        Room r = PieceRoom(p);
        r.low.y = -kFarBelow;
        // A volume or a coin stands on the track for horses to run through: the room over it is
        // the track's own. What stands up in the way (a hurdle, a door lifting) adds its height.
        const bool passedThrough = p.kind == PieceKind::Volume || p.kind == PieceKind::Marker || p.kind == PieceKind::Coin;
        r.high.y = (passedThrough ? 0.f : std::max(r.high.y, 0.f)) + kJumpHeadroom;
        rooms.push_back(r);
    }
    return rooms;
}

std::vector<Room> DecorationRoom(const LevelPlan& level) {
    std::vector<Room> rooms;
    for (const Piece& p : level.pieces)
        if (p.kind == PieceKind::Decoration) {
            Room r = PieceRoom(p);
            r.low.y = -kFarBelow;
            rooms.push_back(r);
        }
    return rooms;
}

std::vector<Room> PropRoom(const Prop& prop) {
    const PropSize s = SizeOf(prop.kind);
    const float k = prop.scale;
    const float r = glm::radians(prop.yaw);
    const Vec3 f{std::sin(r), 0.f, std::cos(r)}, right{std::cos(r), 0.f, -std::sin(r)};
    // A turned footprint is held in the upright box round it: never smaller than the body.
    auto box = [&](const Vec3& centre, float halfAcross, float halfAlong, float bottom, float top) {
        const float hx = std::abs(right.x) * halfAcross + std::abs(f.x) * halfAlong;
        const float hz = std::abs(right.z) * halfAcross + std::abs(f.z) * halfAlong;
        return Room{{centre.x - hx, centre.y + bottom, centre.z - hz}, {centre.x + hx, centre.y + top, centre.z + hz}};
    };
    if (prop.kind == PropKind::StartGate || prop.kind == PropKind::FinishArch) {
        const float span = kSpanHalf * k;
        return {box(prop.at - right * span, s.halfAcross * k, s.halfAlong * k, 0.f, s.height * k),
                box(prop.at + right * span, s.halfAcross * k, s.halfAlong * k, 0.f, s.height * k),
                box(prop.at, span + s.halfAcross * k, s.halfAlong * k, kSpanClear * k, (kSpanClear + kSpanBeam) * k)};
    }
    return {box(prop.at, s.halfAcross * k, s.halfAlong * k, 0.f, s.height * k)};
}

std::vector<std::string> PropsOnRoute(const LevelPlan& level, const ScenerySet& scenery) {
    const std::vector<Room> route = RouteRoom(level);
    std::vector<std::string> lines;
    for (const Prop& prop : scenery.props) {
        const std::vector<Room> body = PropRoom(prop);
        const bool meets = std::any_of(body.begin(), body.end(), [&](const Room& b) {
            return std::any_of(route.begin(), route.end(), [&](const Room& r) { return b.Meets(r, 0.f); });
        });
        if (!meets) continue;
        const std::string which = prop.given ? "prop " + std::to_string(prop.given) + " of its scenery" : "placed from the route";
        char at[64];
        std::snprintf(at, sizeof at, "%.1f, %.1f", static_cast<double>(prop.at.x), static_cast<double>(prop.at.z));
        lines.push_back(std::string(PropName(prop.kind)) + " (" + which + ") at " + at + " stands on the route");
    }
    return lines;
}

} // namespace content
