// MoverPlan: reads the moving pieces of a course step — where each stands in the track's frame,
// its shape, and the mover component with its fields — and turns track axes into world axes.
#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/course/Mover.h"

namespace content {

// A bad field of a moving piece; what() names the field by its path, e.g.
// "'MRS_Manager.movementProps.moveSpeed' must lie between 0 and 50".
struct MoverFieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class MoverShape { Hurdle, Ground, Decoration };

// One moving piece in the frame of the track where it stands: x across (to the right), y up,
// z along (ahead).
struct MoverPiece {
    MoverShape shape = MoverShape::Hurdle;
    std::string name;
    float at = 0.f;            // along the step, from its start
    float across = 0.f;
    float up = 0.f;
    engine::Vec3 size{1.f};    // across, up, along
    engine::Vec3 center{0.f};  // where the box sits in the piece, across, up, along
    Mover mover;
    int movingObject = -1;     // a MovementManager leader: its follower's index among the step's pieces
};

// Reading: throws MoverFieldError.
MoverPiece ReadMoverPiece(const nlohmann::json& piece, float stepLength);

// Frames: heading in quarter turns to the right from +z.
engine::Vec3 TrackToWorld(const engine::Vec3& trackVector, int heading);
engine::Vec3 TrackSizeToWorld(const engine::Vec3& size, int heading);
// Turns an MRS_Manager's track axes (leftRight across, backForth along) into world axes.
void MrsToWorldAxes(Mover& mover, int heading);

} // namespace content
