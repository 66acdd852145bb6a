/*
 * Holds no state: the caller passes in the transform, heading and flags, and they are changed in
 * place. AdvanceTurn and AdvanceCentring each take one frame's step and report the end, so they
 * are made to be called every frame until they return true. Progress rests on the straight-line
 * distance to the waypoint.
 */
#include "game/track/HorseMotion.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Slider.h"
#include "game/track/Waypoint.h"

namespace game {

engine::Vec3 HorseMotion::CornerCentre(const engine::SceneObject& volume, const engine::Transform& horse) {
    const engine::Vec3 p = volume.GetTransform().Position();
    return {p.x, horse.Position().y, p.z};
}

bool HorseMotion::AdvanceTurn(engine::Transform& horse, engine::Vec3& rotationVector, float rotationAngle,
                              bool& rotateLeft, bool& rotateRight, float dt) {
    bool done = false;
    // rotationAngle must lie below the heading for a left turn and above it for a right one;
    // otherwise the first step ends the turn there.
    if (rotateLeft) {
        rotationVector.y -= kTurnRate * dt;
        done = rotationVector.y <= rotationAngle;
        if (done) rotateLeft = false;
    } else if (rotateRight) {
        rotationVector.y += kTurnRate * dt;
        done = rotationVector.y >= rotationAngle;
        if (done) rotateRight = false;
    } else {
        return false;
    }
    // The last step can pass the angle: from 88 towards 90 with dt 0.02 the heading gains 7.2,
    // reaching 95.2, and is set to 90.
    if (done) rotationVector.y = rotationAngle;
    horse.SetEulerAngles(rotationVector);
    return done;
}

bool HorseMotion::AdvanceCentring(engine::Transform& horse, const engine::Vec3& centre, float dt) {
    const engine::Vec3 next = engine::math::MoveTowards(horse.Position(), centre, kCentringSpeed * dt);
    horse.SetPosition(next);
    return engine::math::Approximately(next, centre);
}

float HorseMotion::DistanceToWaypoint(const engine::Transform& horse, const TaskManager& controller, int waypoint) {
    return glm::distance(horse.Position(), Waypoint(controller, waypoint));
}

float HorseMotion::Progress(const engine::Transform& horse, const TaskManager& controller, int waypoint,
                            float legLength, float banked) {
    // A leg of 20 with 5 still to go and 30 banked gives 45.
    return legLength - DistanceToWaypoint(horse, controller, waypoint) + banked;
}

void HorseMotion::PlaceFinishBar(engine::Slider& bar, int atPlace) {
    bar.SetValue(bar.MaxValue());
    if (atPlace == 2) bar.SetValue(bar.MaxValue() - kSecondPlaceGap);
    else if (atPlace == 3) bar.SetValue(bar.MaxValue() - kThirdPlaceGap);
}

engine::SceneObject& HorseMotion::SpawnRagDoll(engine::Engine& engine, const engine::ObjectTemplate& ragDoll,
                                               const engine::Transform& horse) {
    return engine.Instantiate(ragDoll, horse.Position() + engine::Vec3{0.f, kRagDollLift, 0.f}, horse.Rotation());
}

} // namespace game
