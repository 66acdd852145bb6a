// HorseMotion: what the player's horse and the opponents do alike — the corner turn, the pull
// onto the corner's centre, progress along the route, the finish bar and the rag doll.
#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/math/MathUtil.h"

namespace engine {
class Engine;
class SceneObject;
class Slider;
class Transform;
} // namespace engine

namespace game {

class TaskManager;

// Where the horses differ (what ends a jump, whether a turn or a jump leaves the horse standing,
// how a stop meets a jump) each keeps its own code.
class HorseMotion {
public:
    static constexpr float kCornerAngle = 90.f;       // degrees of heading per corner
    static constexpr float kTurnRate = 360.f;         // degrees per second
    static constexpr float kCentringSpeed = 5.f;      // units per second towards the corner's centre
    static constexpr float kJumpImpulse = 5.f;        // units per second of upward velocity change
    static constexpr float kRagDollLift = 0.2f;       // units above the horse where the rag doll appears
    static constexpr float kSecondPlaceGap = 0.01f;   // bar units below the maximum for the second finisher
    static constexpr float kThirdPlaceGap = 0.02f;    // bar units below the maximum for the third

    // Turns
    // The point a horse is pulled to at a corner: the volume's centre at the horse's own height.
    [[nodiscard]] static engine::Vec3 CornerCentre(const engine::SceneObject& volume, const engine::Transform& horse);
    // One frame of the turn under way (left before right): the heading moves kTurnRate towards
    // rotationAngle and lands on it exactly. True in the frame the turn ends; its flag is then clear.
    static bool AdvanceTurn(engine::Transform& horse, engine::Vec3& rotationVector, float rotationAngle,
                            bool& rotateLeft, bool& rotateRight, float dt);
    // One frame of the pull onto centre, at kCentringSpeed; true once the horse is there.
    static bool AdvanceCentring(engine::Transform& horse, const engine::Vec3& centre, float dt);

    // Route
    [[nodiscard]] static float DistanceToWaypoint(const engine::Transform& horse, const TaskManager& controller,
                                                  int waypoint);
    // The value of a horse's progress bar: the length of the leg covered plus what was banked
    // at the earlier corners.
    [[nodiscard]] static float Progress(const engine::Transform& horse, const TaskManager& controller, int waypoint,
                                        float legLength, float banked);

    // Finish
    // Fills the bar, then lowers it a little for the second and third, so the bars show the order.
    static void PlaceFinishBar(engine::Slider& bar, int atPlace);

    // Death
    // A copy of the rag doll where the horse stands, a little raised, turned as the horse is.
    static engine::SceneObject& SpawnRagDoll(engine::Engine& engine, const engine::ObjectTemplate& ragDoll,
                                             const engine::Transform& horse);
};

} // namespace game
