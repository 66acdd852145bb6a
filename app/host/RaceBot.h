// RaceBot: the player's finger in a race nobody plays by hand. "hold" keeps it down; "smart" plays as a
// careful player who has learnt the course: it reads where each moving obstacle will be while
// the horse passes it, runs when the way will stay clear, and lifts the finger short of it when
// it will not; "idle" only taps to start and then leaves the race to the opponents; "late" taps to
// start, lets the opponents go for kLateStartSeconds and then plays as "smart", so that it arrives
// after them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"

namespace engine {
class Animator;
class BoxCollider;
class Engine;
class SceneObject;
} // namespace engine

namespace host {

enum class BotKind { Hold, Smart, Idle, Late };

inline constexpr engine::Vec2 kFingerAt{270.f, 480.f};   // where the finger touches the screen, in pixels
inline constexpr double kLateStartSeconds = 20.0;          // game seconds the late bot stands after the start

// Where the horse is this frame and which way it faces, read once for every hazard.
struct HorsePose {
    engine::Vec3 at{0.f};
    engine::Vec3 forward{0.f, 0.f, 1.f}, right{1.f, 0.f, 0.f};
};

class RaceBot {
public:
    explicit RaceBot(BotKind kind) : kind(kind) {}

    // Whether the finger should be on the screen this frame.
    [[nodiscard]] bool WantsHold(engine::Engine& engine, const engine::SceneObject& horse);
    // Puts the finger down or lifts it as WantsHold says, before the frame; no horse: lifted.
    void MoveFinger(engine::Engine& engine, const engine::SceneObject* horse);
    [[nodiscard]] bool FingerDown() const { return fingerDown; }

private:
    void FindHazards(engine::Engine& engine);
    [[nodiscard]] bool DoorsLetPass(const HorsePose& horse) const;
    [[nodiscard]] bool StopsLetPass(const HorsePose& horse) const;
    // Pieces that move by their own components and started near the horse: where they are now
    // and how fast they go. The rest are not looked at until the horse comes near.
    void WatchMovers(double now, const engine::Vec3& horseAt);
    [[nodiscard]] bool MoversLetPass(const HorsePose& horse) const;

    // A mover's collider as a box in the world, and its drift since the last frame.
    struct MoverWatch {
        engine::Handle<engine::SceneObject> piece;
        engine::Handle<engine::BoxCollider> box;
        engine::Handle<engine::Animator> animator;   // empty when no clip drives it
        engine::Vec3 home{0.f};   // the collider's centre when the course was found
        engine::Vec3 centre{0.f}, velocity{0.f};
        engine::Vec3 axes[3]{};   // half extents along its own axes, in the world
        double seenAt = -1.0;
    };

    // A door or a stopping point, and where it stood when the course was found: one far from
    // there is passed over without reading where it is now.
    struct Hazard {
        engine::Handle<engine::SceneObject> piece;
        engine::Handle<engine::Animator> animator;
        engine::Vec3 home{0.f};
    };
    // A platform that carries the horse over from a stopping point.
    struct Platform {
        engine::Handle<engine::SceneObject> piece;
        engine::Handle<engine::Animator> animator;
    };

    BotKind kind;
    bool fingerDown = false;
    double firstLook = -1.0;   // game seconds of the first frame the bot was asked about
    // The course's doors, stopping points and platforms, found once: the course does not change.
    bool found = false;
    std::vector<Hazard> doors, stops;
    std::vector<Platform> platforms;
    std::vector<MoverWatch> movers;
};

} // namespace host
