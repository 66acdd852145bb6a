#include "game/track/BarDoorCycle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

namespace game {

namespace {

using engine::VectorKey;

const std::vector<VectorKey>* HeightKeys(const engine::AnimationClip& clip) {
    for (const engine::TransformTrack& track : clip.tracks)
        if (track.path.empty() && track.position.size() >= 2) return &track.position;
    return nullptr;
}

DoorPhase PhaseOf(float from, float to, float low) {
    if (to > from) return DoorPhase::Lifting;
    if (to < from) return DoorPhase::Dropping;
    return from <= low ? DoorPhase::Closed : DoorPhase::Open;
}

} // namespace

std::optional<DoorReading> ReadBarDoor(const engine::Animator& door) {
    const engine::AnimationClip* clip = door.CurrentClip();
    if (!clip || clip->length <= 0.f) return std::nullopt;
    const std::vector<VectorKey>* keys = HeightKeys(*clip);
    if (!keys) return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(keys->begin(), keys->end(),
                                                       [](const VectorKey& a, const VectorKey& b) { return a.value.y < b.value.y; });
    const float low = lowest->value.y;
    if (highest->value.y <= low) return std::nullopt;   // a door that never moves has no cycle to tell

    const float played = door.NormalizedTime();
    float t = clip->loop ? (played - std::floor(played)) * clip->length : std::min(played, 1.f) * clip->length;
    const size_t count = keys->size();
    // The segment the play head is in; the key times are ascending and the last is the length.
    size_t at = 0;
    while (at + 2 < count && (*keys)[at + 1].time <= t) ++at;
    const DoorPhase now = PhaseOf((*keys)[at].value.y, (*keys)[at + 1].value.y, low);

    // Walk on through the following segments (round the loop once) to where the phase changes.
    float ahead = (*keys)[at + 1].time - t;
    size_t next = at + 1;
    for (size_t walked = 0; walked < count; ++walked) {
        if (next + 1 >= count) {
            if (!clip->loop) return DoorReading{now, std::numeric_limits<float>::infinity()};
            next = 0;
        }
        if (PhaseOf((*keys)[next].value.y, (*keys)[next + 1].value.y, low) != now) break;
        ahead += (*keys)[next + 1].time - (*keys)[next].time;
        ++next;
    }
    const float speed = door.Speed();
    return DoorReading{now, speed > 0.f ? ahead / speed : std::numeric_limits<float>::infinity()};
}

} // namespace game
