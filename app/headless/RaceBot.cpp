#include "app/headless/RaceBot.h"

#include <cmath>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/foundation/Tags.h"

namespace headless {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kRunSpeed = 5.f;       // units per second, the player's horse
constexpr float kCorridor = 2.4f;      // units: half the width in which a hazard counts as ahead
constexpr float kLookStep = 0.05f;     // seconds between two looks into the future
// Bar doors: a horse (1.4 long) meets the door (0.4 deep) while their centres are this close.
constexpr float kDoorReach = 1.0f;     // units
constexpr float kDoorWait = 1.5f;      // units: where the horse stands while the door is not safe
constexpr float kDoorLook = 6.f;       // units
constexpr float kDoorClear = 2.1f;     // units: the door's centre at least this high lets a horse under
// Stopping points: the horse jumps as it touches the volume and is carried over by the platform.
constexpr float kStopTouch = 1.2f;     // units between the centres when the horse touches it
constexpr float kStopWait = 1.6f;      // units
constexpr float kStopLook = 6.f;       // units
constexpr float kRide = 1.9f;          // seconds from the jump until the horse has left the platform
constexpr float kHomeSlack = 0.3f;     // units the platform may stand off the route and still carry

// Distance ahead along the horse's heading, or a negative number when not in its way.
float Ahead(const SceneObject& horse, const Vec3& at) {
    const Vec3 d = at - horse.GetTransform().Position();
    const Vec3 f = horse.GetTransform().Forward();
    const float along = glm::dot(d, f);
    const float across = glm::length(d - f * along - Vec3{0.f, d.y, 0.f});
    return across < kCorridor ? along : -1.f;
}

// Where a piece moved by its animator will be `later` seconds from now, read from its clip.
std::optional<Vec3> PositionIn(const SceneObject& piece, float later) {
    const auto* animator = piece.GetComponent<engine::Animator>();
    const engine::AnimationClip* clip = animator ? animator->CurrentClip() : nullptr;
    if (!clip || clip->length <= 0.f) return std::nullopt;
    for (const engine::TransformTrack& track : clip->tracks) {
        if (!track.path.empty() || track.position.empty()) continue;
        const float now = std::fmod(animator->NormalizedTime(), 1.f) * clip->length;
        float then = now + later * animator->Speed();
        then = clip->loop ? std::fmod(then, clip->length) : std::min(then, clip->length);
        return piece.GetTransform().Position() + engine::TransformTrack::Sample(track.position, then) -
               engine::TransformTrack::Sample(track.position, now);
    }
    return std::nullopt;
}

// Whether `clear` holds for the piece at every look from `from` to `to` seconds from now.
template <class Clear>
bool ClearThroughout(const SceneObject& piece, float from, float to, Clear clear) {
    for (float t = from; t <= to + 1e-4f; t += kLookStep) {
        const auto at = PositionIn(piece, t);
        if (!at || !clear(*at)) return false;
    }
    return true;
}

} // namespace

void RaceBot::FindHazards(engine::Engine& engine) {
    found = true;
    for (SceneObject* o : engine.FindGameObjectsWithTag(std::string(game::Tags::hurdleTag)))
        if (o->Name() == "BarDoor") doors.emplace_back(*o);   // bales are jumped from their pads
    for (SceneObject* o : engine.FindGameObjectsWithTag(std::string(game::Tags::stopingPoint))) stops.emplace_back(*o);
    for (SceneObject* o : engine.FindGameObjectsWithTag(std::string(game::Tags::movingTrackTag))) platforms.emplace_back(*o);
}

bool RaceBot::DoorsLetPass(const SceneObject& horse) const {
    for (const auto& handle : doors) {
        const SceneObject* door = handle.Get();
        if (!door) continue;
        const float d = Ahead(horse, door->GetTransform().Position());
        // Under it already, or too far to matter: running on is all there is to do.
        if (d <= kDoorReach || d > kDoorLook) continue;
        const float from = (d - kDoorReach) / kRunSpeed, to = (d + kDoorReach) / kRunSpeed;
        const bool safe = ClearThroughout(*door, from, to, [](const Vec3& at) { return at.y >= kDoorClear; });
        if (!safe && d <= kDoorWait) return false;
    }
    return true;
}

bool RaceBot::StopsLetPass(const SceneObject& horse) const {
    for (const auto& handle : stops) {
        const SceneObject* stop = handle.Get();
        if (!stop) continue;
        const Vec3 at = stop->GetTransform().Position();
        const float d = Ahead(horse, at);
        if (d <= kStopTouch || d > kStopLook) continue;
        // The platform that serves this stopping point lies just beyond it.
        const Vec3 f = stop->GetTransform().Forward(), r = stop->GetTransform().Right();
        for (const auto& p : platforms) {
            const SceneObject* platform = p.Get();
            if (!platform) continue;
            const Vec3 offset = platform->GetTransform().Position() - at;
            const float along = glm::dot(offset, f);
            if (along < 0.f || along > 8.f || std::abs(glm::dot(offset, r)) > 8.f) continue;
            const float jump = (d - kStopTouch) / kRunSpeed;
            const bool safe = ClearThroughout(*platform, jump, jump + kRide, [&](const Vec3& then) {
                return std::abs(glm::dot(then - at, r)) < kHomeSlack;
            });
            if (!safe && d <= kStopWait) return false;
        }
    }
    return true;
}

bool RaceBot::WantsHold(engine::Engine& engine, const SceneObject& horse) {
    if (kind == BotKind::Hold) return true;
    if (kind == BotKind::Idle) return false;
    if (!found) FindHazards(engine);
    return DoorsLetPass(horse) && StopsLetPass(horse);
}

} // namespace headless
