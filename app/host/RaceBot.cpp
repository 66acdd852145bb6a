#include "app/host/RaceBot.h"

#include <cmath>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/Tags.h"

namespace host {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kRunSpeed = 5.f;       // units per second, the player's horse
constexpr float kCorridor = 2.4f;      // units: half the width in which a hazard counts as ahead
constexpr float kLookStep = 0.05f;     // seconds between two looks into the future
// Bar doors: a horse (1.4 long) meets the door (0.4 deep) while their centres are this close.
constexpr float kDoorReach = 1.0f;     // units
constexpr float kDoorWait = 1.5f;      // units: where the horse stands while the door is not safe
constexpr float kDoorClear = 2.1f;     // units: the door's centre at least this high lets a horse under
// Stopping points: the horse jumps as it touches the volume and is carried over by the platform.
constexpr float kStopTouch = 1.2f;     // units between the centres when the horse touches it
constexpr float kStopWait = 1.6f;      // units
constexpr float kRide = 1.9f;          // seconds from the jump until the horse has left the platform
constexpr float kHomeSlack = 0.3f;     // units the platform may stand off the route and still carry

// Movers: the horse (0.6 wide, 1 high, 1.4 long) keeps clear of a mover's box over its pass.
constexpr float kHorseHalfWidth = 0.3f;   // units
constexpr float kHorseHalfLength = 0.7f;  // units
constexpr float kHorseHeight = 1.f;       // units
constexpr float kMoverWait = 0.6f;        // units between the horse's nose and the mover where it stands
constexpr float kMoverHorizon = 1.6f;     // seconds a mover's present drift is trusted for
constexpr float kMoverSlack = 0.15f;      // units of room kept all round
// Only hazards that started this close to the horse are looked at: doors and stopping points
// matter a few units ahead, movers are watched early enough to know their drift before the
// horse stands kMoverWait short of one, and the rest is for how far a piece roams.
constexpr float kWatchRadius = 30.f;      // units
constexpr float kPlatformReach = 8.f;     // units from a stopping point to the platform that serves it

// Distance ahead along the horse's heading, or a negative number when not in its way.
float Ahead(const HorsePose& horse, const Vec3& at) {
    const Vec3 d = at - horse.at;
    const Vec3& f = horse.forward;
    const float along = glm::dot(d, f);
    const float across = glm::length(d - f * along - Vec3{0.f, d.y, 0.f});
    return across < kCorridor ? along : -1.f;
}

// Whether a piece started too far from the horse to be looked at now.
bool FarFromHome(const Vec3& home, const Vec3& horseAt) {
    const Vec3 d = home - horseAt;
    return glm::dot(d, d) > kWatchRadius * kWatchRadius;
}

// Where a piece moved by its animator will be `later` seconds from now, read from its clip.
std::optional<Vec3> PositionIn(const SceneObject& piece, const engine::Animator* animator, float later) {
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

// Where the centre of a piece's collider will be `later` seconds from now, when an animator
// drives the piece with a clip that turns or moves it; nothing for other pieces.
std::optional<Vec3> ColliderCentreIn(const SceneObject& piece, const engine::Animator* animator, const Vec3& localCentre,
                                     float later) {
    const engine::AnimationClip* clip = animator ? animator->CurrentClip() : nullptr;
    if (!clip || clip->length <= 0.f || !animator->IsPlaying(animator->CurrentState())) return std::nullopt;
    for (const engine::TransformTrack& track : clip->tracks) {
        if (!track.path.empty() || (track.position.empty() && track.eulerAngles.empty())) continue;
        const engine::Transform& t = piece.GetTransform();
        float then = std::fmod(animator->NormalizedTime(), 1.f) * clip->length + later * animator->Speed();
        then = clip->loop ? std::fmod(then, clip->length) : std::min(then, clip->length);
        const Vec3 position = track.position.empty() ? t.LocalPosition() : engine::TransformTrack::Sample(track.position, then);
        const engine::Quat rotation = track.eulerAngles.empty()
                                          ? t.LocalRotation()
                                          : engine::math::Euler(engine::TransformTrack::Sample(track.eulerAngles, then));
        const Vec3 local = position + rotation * (t.LocalScale() * localCentre);
        const engine::Transform* parent = t.Parent();
        return parent ? parent->TransformPoint(local) : local;
    }
    return std::nullopt;
}

// Whether `clear` holds for the piece at every look from `from` to `to` seconds from now.
template <class Clear>
bool ClearThroughout(const SceneObject& piece, const engine::Animator* animator, float from, float to, Clear clear) {
    for (float t = from; t <= to + 1e-4f; t += kLookStep) {
        const auto at = PositionIn(piece, animator, t);
        if (!at || !clear(*at)) return false;
    }
    return true;
}

} // namespace

void RaceBot::FindHazards(engine::Engine& engine) {
    found = true;
    // Hurdles that move (a body that something drives) but are no bar door: the game's movers.
    for (SceneObject* o : engine.FindGameObjectsWithTag(std::string(game::Tags::hurdleTag)))
        if (o->Name() != "BarDoor" && o->GetComponent<engine::Rigidbody>() && o->GetComponent<engine::BoxCollider>()) {
            MoverWatch w;
            w.piece = *o;
            w.box = o->GetComponent<engine::BoxCollider>();
            w.animator = o->GetComponent<engine::Animator>();
            w.home = o->GetTransform().TransformPoint(w.box->Center());
            movers.push_back(w);
        }
    for (SceneObject* o : engine.FindGameObjectsWithTag(std::string(game::Tags::hurdleTag)))
        if (o->Name() == "BarDoor")   // bales are jumped from their pads
            doors.push_back({*o, o->GetComponent<engine::Animator>(), o->GetTransform().Position()});
    for (SceneObject* o : engine.FindGameObjectsWithTag(std::string(game::Tags::stopingPoint)))
        stops.push_back({*o, o->GetComponent<engine::Animator>(), o->GetTransform().Position()});
    for (SceneObject* o : engine.FindGameObjectsWithTag(std::string(game::Tags::movingTrackTag)))
        platforms.push_back({*o, o->GetComponent<engine::Animator>()});
}

bool RaceBot::DoorsLetPass(const HorsePose& horse) const {
    for (const Hazard& h : doors) {
        const SceneObject* door = h.piece.Get();
        if (!door || FarFromHome(h.home, horse.at)) continue;
        const float d = Ahead(horse, door->GetTransform().Position());
        // Under it already, or farther than where it would wait: the horse runs on.
        if (d <= kDoorReach || d > kDoorWait) continue;
        const float from = (d - kDoorReach) / kRunSpeed, to = (d + kDoorReach) / kRunSpeed;
        const bool safe =
            ClearThroughout(*door, h.animator.Get(), from, to, [](const Vec3& at) { return at.y >= kDoorClear; });
        if (!safe) return false;
    }
    return true;
}

bool RaceBot::StopsLetPass(const HorsePose& horse) const {
    for (const Hazard& h : stops) {
        const SceneObject* stop = h.piece.Get();
        if (!stop || FarFromHome(h.home, horse.at)) continue;
        const Vec3 at = stop->GetTransform().Position();
        const float d = Ahead(horse, at);
        if (d <= kStopTouch || d > kStopWait) continue;   // it runs on until it is where it would wait
        // The platform that serves this stopping point lies just beyond it.
        const Vec3 f = stop->GetTransform().Forward(), r = stop->GetTransform().Right();
        for (const Platform& p : platforms) {
            const SceneObject* platform = p.piece.Get();
            if (!platform) continue;
            const Vec3 offset = platform->GetTransform().Position() - at;
            const float along = glm::dot(offset, f);
            if (along < 0.f || along > kPlatformReach || std::abs(glm::dot(offset, r)) > kPlatformReach) continue;
            const float jump = (d - kStopTouch) / kRunSpeed;
            const bool safe = ClearThroughout(*platform, p.animator.Get(), jump, jump + kRide, [&](const Vec3& then) {
                return std::abs(glm::dot(then - at, r)) < kHomeSlack;
            });
            if (!safe) return false;
        }
    }
    return true;
}

void RaceBot::WatchMovers(double now, const Vec3& horseAt) {
    for (MoverWatch& w : movers) {
        const SceneObject* piece = w.piece.Get();
        const engine::BoxCollider* box = w.box.Get();
        if (!piece || !box) continue;
        if (FarFromHome(w.home, horseAt)) {
            w.seenAt = -1.0;   // a drift measured across frames it was not watched would be false
            continue;
        }
        const engine::Transform& t = piece->GetTransform();
        const Vec3 scale = t.LossyScale();
        const Vec3 centre = t.TransformPoint(box->Center());
        const engine::Quat turn = t.Rotation();
        if (w.seenAt >= 0.0 && now > w.seenAt) w.velocity = (centre - w.centre) / static_cast<float>(now - w.seenAt);
        w.centre = centre;
        w.seenAt = now;
        const Vec3 half = box->Size() * scale * 0.5f;
        w.axes[0] = engine::math::Right(turn) * half.x;
        w.axes[1] = engine::math::Up(turn) * half.y;
        w.axes[2] = engine::math::Forward(turn) * half.z;
    }
}

bool RaceBot::MoversLetPass(const HorsePose& horse) const {
    const Vec3 at = horse.at;
    const Vec3 f = horse.forward, r = horse.right, up{0.f, 1.f, 0.f};
    const float ground = at.y - kHorseHeight / 2.f;
    for (const MoverWatch& w : movers) {
        if (!w.piece.Get() || !w.box.Get() || w.seenAt < 0.0) continue;
        // Reach of the box along each of the horse's axes.
        auto reach = [&](const Vec3& n) {
            return std::abs(glm::dot(w.axes[0], n)) + std::abs(glm::dot(w.axes[1], n)) + std::abs(glm::dot(w.axes[2], n));
        };
        const float alongReach = reach(f), acrossReach = reach(r), upReach = reach(up);
        const float along0 = glm::dot(w.centre - at, f);
        const float gap = along0 - alongReach - kHorseHalfLength;   // from the nose to the box
        // Behind the horse, or the horse is not yet where it would wait for this one.
        if (along0 + alongReach < -kHorseHalfLength || gap > kMoverWait || gap <= 0.f) continue;
        // Running on: does the box meet the horse anywhere until the horse is past it?
        const float pass = std::min(kMoverHorizon, (along0 + alongReach + kHorseHalfLength) / kRunSpeed + kLookStep);
        const SceneObject& piece = *w.piece.Get();
        const engine::Animator* animator = w.animator.Get();
        const Vec3 localCentre = w.box->Center();
        bool meets = false;
        for (float t = 0.f; t <= pass && !meets; t += kLookStep) {
            // A clip says where the piece will be; otherwise it is taken to go on as it goes now.
            const Vec3 c = ColliderCentreIn(piece, animator, localCentre, t).value_or(w.centre + w.velocity * t) - at;
            const float along = glm::dot(c, f) - kRunSpeed * t, across = glm::dot(c, r), height = glm::dot(c, up);
            meets = std::abs(along) < alongReach + kHorseHalfLength + kMoverSlack &&
                    std::abs(across) < acrossReach + kHorseHalfWidth + kMoverSlack &&
                    height - upReach < ground - at.y + kHorseHeight + kMoverSlack && height + upReach > ground - at.y;
        }
        if (meets) return false;
    }
    return true;
}

void RaceBot::MoveFinger(engine::Engine& engine, const SceneObject* horse) {
    const bool hold = horse && WantsHold(engine, *horse);
    if (hold == fingerDown) return;
    if (hold) engine.Input().PointerDown(kFingerAt);
    else engine.Input().PointerUp(kFingerAt);
    fingerDown = hold;
}

bool RaceBot::WantsHold(engine::Engine& engine, const SceneObject& horse) {
    if (kind == BotKind::Hold) return true;
    if (kind == BotKind::Idle) return false;
    if (kind == BotKind::Late) {
        const double now = engine.Time().GameSeconds();
        if (firstLook < 0.0) firstLook = now;
        if (now < firstLook + kLateStartSeconds) return false;
    }
    if (!found) FindHazards(engine);
    const engine::Transform& t = horse.GetTransform();
    const engine::Quat turn = t.Rotation();
    const HorsePose pose{t.Position(), engine::math::Forward(turn), engine::math::Right(turn)};
    // The bot looks farther ahead than physics keeps pieces awake.
    const Vec3 watched{kWatchRadius + kPlatformReach};
    engine.Physics().Sleepers().WakeWithin(pose.at - watched, pose.at + watched);
    WatchMovers(engine.Time().GameSeconds(), pose.at);
    return DoorsLetPass(pose) && StopsLetPass(pose) && MoversLetPass(pose);
}

} // namespace host
