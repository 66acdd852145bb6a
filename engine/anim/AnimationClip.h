// AnimationClip: one animation as data — its length, loop flag, timed events and the
// optional transform tracks that move the obstacles. Shared between animators, never changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathUtil.h"

namespace engine {

class SceneObject;

// A message sent to the animated object's components when the play head passes `time`.
struct AnimationEvent {
    float time = 0.f;        // seconds from the clip's start, 0 .. length
    std::string message;     // the name handlers are bound under
    std::string argument;    // optional text handed to the handlers
};

struct VectorKey {
    float time = 0.f;        // seconds from the clip's start
    Vec3 value{0.f};
};

// Key lists in ascending time; an empty list leaves that part of the transform alone.
// Between keys the value is blended linearly; before the first and after the last it holds.
struct TransformTrack {
    std::string path;                     // child path from the animated object; empty: the object itself
    std::vector<VectorKey> position;      // local position
    std::vector<VectorKey> eulerAngles;   // local Euler angles in degrees, blended as numbers so a key may say 360
    std::vector<VectorKey> scale;         // local scale

    [[nodiscard]] static Vec3 Sample(const std::vector<VectorKey>& keys, float time);
    // Writes the track's pose at `time` onto its target below `root`; a missing target is skipped.
    void Apply(SceneObject& root, float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 0.f;                    // seconds
    bool loop = false;                     // starts over at the end; otherwise holds the last pose
    std::vector<AnimationEvent> events;    // any order
    std::vector<TransformTrack> tracks;
};

} // namespace engine
