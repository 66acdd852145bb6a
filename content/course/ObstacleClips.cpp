#include "content/course/ObstacleClips.h"

#include <map>
#include <string>
#include <vector>

namespace content {

using engine::Vec3;
using engine::VectorKey;

namespace {

enum class Channel { Position, Euler };

struct ClipData {
    const char* state;
    Channel channel;
    std::vector<VectorKey> keys;   // the last key's time is the clip's length; every clip loops
};

// Positions are offsets from where the course places the obstacle (x across the track, z
// along it); angles turn it about its pivot.
const std::vector<ClipData>& Clips() {
    static const std::vector<ClipData> clips{
        // slides across and back
        {"RightLeftAnim", Channel::Position, {{0.f, {-1.6f, 0.f, 0.f}}, {1.5f, {1.6f, 0.f, 0.f}}, {3.f, {-1.6f, 0.f, 0.f}}}},
        // slides along the track and back
        {"BackForthAnim", Channel::Position, {{0.f, {0.f, 0.f, -1.5f}}, {1.5f, {0.f, 0.f, 1.5f}}, {3.f, {0.f, 0.f, -1.5f}}}},
        // swings across the track about the along axis
        {"PendulumLeftRightAnim", Channel::Euler,
         {{0.f, {0.f, 0.f, -60.f}}, {0.6f, {0.f, 0.f, 0.f}}, {1.2f, {0.f, 0.f, 60.f}}, {1.8f, {0.f, 0.f, 0.f}}, {2.4f, {0.f, 0.f, -60.f}}}},
        // turns about its pivot, sweeping the track once a turn
        {"PendulumRotationAnim", Channel::Euler, {{0.f, {0.f, 0.f, 0.f}}, {3.f, {0.f, 360.f, 0.f}}}},
        // a cone from the middle out to the side, a wait, and back
        {"MoveConesToSides", Channel::Position,
         {{0.f, {0.f, 0.f, 0.f}}, {0.8f, {1.8f, 0.f, 0.f}}, {1.8f, {1.8f, 0.f, 0.f}}, {2.6f, {0.f, 0.f, 0.f}}, {3.2f, {0.f, 0.f, 0.f}}}},
        // a cone from the side into the middle, a wait, and back
        {"MoveConesToMiddle", Channel::Position,
         {{0.f, {1.8f, 0.f, 0.f}}, {0.8f, {0.f, 0.f, 0.f}}, {1.8f, {0.f, 0.f, 0.f}}, {2.6f, {1.8f, 0.f, 0.f}}, {3.2f, {1.8f, 0.f, 0.f}}}},
        // hay bales rolling right to left and left to right across the track
        {"HayBaleRL", Channel::Position, {{0.f, {2.2f, 0.f, 0.f}}, {2.f, {-2.2f, 0.f, 0.f}}, {4.f, {2.2f, 0.f, 0.f}}}},
        {"HayBaleLR", Channel::Position, {{0.f, {-2.2f, 0.f, 0.f}}, {2.f, {2.2f, 0.f, 0.f}}, {4.f, {-2.2f, 0.f, 0.f}}}},
        // a bar door that drops across the track and lifts clear again
        {"BarDoorAnimation", Channel::Position,
         {{0.f, {0.f, 2.6f, 0.f}}, {1.5f, {0.f, 2.6f, 0.f}}, {1.85f, {0.f, 0.f, 0.f}}, {3.35f, {0.f, 0.f, 0.f}}, {3.7f, {0.f, 2.6f, 0.f}}}},
        // a sack that drops onto the track, lies there, and is hauled up
        {"SackAnim", Channel::Position,
         {{0.f, {0.f, 2.5f, 0.f}}, {0.6f, {0.f, 0.f, 0.f}}, {1.8f, {0.f, 0.f, 0.f}}, {3.f, {0.f, 2.5f, 0.f}}, {3.8f, {0.f, 2.5f, 0.f}}}},
    };
    return clips;
}

} // namespace

std::shared_ptr<const engine::AnimationClip> ObstacleClip(std::string_view state) {
    static const std::map<std::string, std::shared_ptr<const engine::AnimationClip>, std::less<>> built = [] {
        std::map<std::string, std::shared_ptr<const engine::AnimationClip>, std::less<>> out;
        for (const ClipData& data : Clips()) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = data.state;
            clip->loop = true;
            clip->length = data.keys.back().time;
            engine::TransformTrack track;
            (data.channel == Channel::Position ? track.position : track.eulerAngles) = data.keys;
            clip->tracks.push_back(std::move(track));
            out.emplace(data.state, std::move(clip));
        }
        return out;
    }();
    const auto found = built.find(state);
    return found == built.end() ? nullptr : found->second;
}

} // namespace content
