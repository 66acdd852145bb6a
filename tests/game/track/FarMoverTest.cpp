// Course movers far from every horse sleep, and wake standing exactly where they would have
// stood had they moved every frame; movers whose pauses hang on routines or draws never sleep.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "game/track/HurdleMovements.h"
#include "game/track/MRS_Manager.h"
#include "game/track/MovementManager.h"
#include "game/track/ObjectRotator.h"
#include "game/track/Rotate.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Runs the same race twice, once with far sleeping off and once with it on, and demands identical
// poses from both. Race builds a horse near the origin and one piece of each sleeping kind kFar
// down the track, plays uneven frames, counts the sleepers, then puts the horse among the pieces
// and records their poses twice. The awake race serves as the reference, so both must go through
// the same frames in the same order. Two further tests look at a sleeper from outside and at
// movers that have to stay awake while far.
constexpr float kFar = 300.f;   // units from the horse: well past the wake reach

// Where a piece stands, bit for bit.
struct Pose {
    Vec3 position, scale;
    engine::Quat rotation;
    // Compares the floats exactly, with no tolerance, so a catch-up that rounds differently from
    // frame-by-frame motion counts as a failure.
    bool operator==(const Pose&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pose& p) {
    // Prints the position alone: when a failed comparison shows two equal places, the difference
    // lies in the scale or the rotation.
    return out << "(" << p.position.x << ", " << p.position.y << ", " << p.position.z << ")";
}

class FarMovers : public testing_support::EngineFixture {
protected:
    SceneObject& Horse() {
        SceneObject& horse = GetEngine().CreateObject("Horse");
        auto& body = horse.AddComponent<engine::Rigidbody>();
        // No ground is built in these tests, so under gravity the horse would fall as the frames
        // run and its distance to the pieces would drift.
        body.SetUseGravity(false);
        horse.AddComponent<engine::BoxCollider>(Vec3{0.6f, 1.f, 1.4f});
        return horse;
    }

    // One of each mover that may sleep, far along the track from the horse.
    std::vector<SceneObject*> SleepingKinds() {
        std::vector<SceneObject*> pieces;
        auto piece = [&](const char* name, float across) -> SceneObject& {
            SceneObject& o = GetEngine().CreateObject(name);
            // Placed before a mover is added, so whenever the mover reads its starting position it
            // finds the far one.
            o.GetTransform().SetPosition({across, 0.5f, kFar});
            pieces.push_back(&o);
            return o;
        };
        auto& shuttle = piece("Shuttle", -6.f).AddComponent<game::HurdleMovements>();
        shuttle.moveLeftRight = true;
        shuttle.targetPos = {-2.7f, 0.f, 0.f};
        shuttle.moveSpeed = 1.3f;
        auto& door = piece("Door", -4.f).AddComponent<game::HurdleMovements>();
        door.rotateDoor = true;
        door.moveSpeed = 77.f;
        piece("Spinner", -2.f).AddComponent<game::Rotate>();
        auto& rotator = piece("Rotator", 0.f).AddComponent<game::ObjectRotator>();
        rotator.RotateAxis = game::ObjectRotator::Axis::Z;
        rotator.RotarSpeed = 91.f;
        rotator.initialValue = 10.f;
        // Slides, turns and scales at once, so its catch-up has to restore position, rotation and
        // scale together. None of the three is given a pause, which is what sets it apart from the
        // movers that must stay awake.
        auto& mrs = piece("Stage", 2.f).AddComponent<game::MRS_Manager>();
        mrs.movementProps.moveTowards = game::MovementProperties::MovementState::upDown;
        mrs.movementProps.movementStyle = game::MovementProperties::MovementStyle::inLoop;
        mrs.movementProps.moveDistance = 0.6f;
        mrs.movementProps.moveSpeed = 0.5f;
        mrs.rotationProps.rotateTowards = game::RotationProperties::RotationDirection::yAxis;
        mrs.rotationProps.rotationStyle = game::RotationProperties::RotationStyle::inLoop;
        mrs.rotationProps.rotationSpeed = 33.f;
        mrs.scaleProps.scaleTo = game::ScaleProperties::ScaleState::xyzAxis;
        mrs.scaleProps.scaleStyle = game::ScaleProperties::ScaleStyle::pingPong;
        mrs.scaleProps.scaleValue = 1.6f;
        auto& slider = piece("Slider", 4.f).AddComponent<game::MovementManager>();
        slider.moveTowards = game::MovementState::leftRight;
        slider.movementStyle = game::MovementStyle::inLoop;
        slider.moveDistance = 2.f;
        slider.moveSpeed = 1.7f;
        slider.rotateTowards = game::RotationDirection::yAxis;
        slider.rotationStyle = game::RotationStyle::inLoop;
        slider.rotationSpeed = 20.f;
        SceneObject& swing = piece("Swing", 6.f);
        swing.AddComponent<engine::Rigidbody>().SetKinematic(true);
        swing.AddComponent<engine::BoxCollider>(Vec3{1.f});
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->loop = true;
        clip->length = 2.3f;
        engine::TransformTrack track;
        // The clip supplies the whole position, so each key repeats the piece's own x and kFar; a
        // key without them would carry the swing away from its place. First and last key share a
        // height, and the angles span a full 360 degrees, so the loop closes without a jump.
        track.position = {{0.f, {6.f, 0.f, kFar}}, {1.1f, {6.f, 2.f, kFar}}, {2.3f, {6.f, 0.f, kFar}}};
        track.eulerAngles = {{0.f, {0.f, 0.f, -40.f}}, {2.3f, {0.f, 0.f, 320.f}}};
        clip->tracks.push_back(track);
        auto& animator = swing.AddComponent<engine::Animator>();
        animator.AddState("Swing", clip);
        // Sleeping is switched on by hand for the animator; the six movers above get no such call.
        animator.SetSleepsFar(true);
        // The start is a fraction of the clip, so 0.3 of 2.3 s begins 0.69 s in. Waking must keep
        // that lead as well as the time slept.
        animator.Play("Swing", 0.3f);
        return pieces;
    }

    static std::vector<Pose> PosesOf(const std::vector<SceneObject*>& pieces) {
        std::vector<Pose> poses;
        for (const SceneObject* o : pieces) {
            const engine::Transform& t = o->GetTransform();
            poses.push_back({t.Position(), t.LocalScale(), t.Rotation()});
        }
        return poses;
    }

    struct Outcome {
        std::vector<Pose> asTheHorseArrives, aWhileLater;
        int sleepersAway = 0;   // while the horse was far
    };

    // Frames of uneven length (a slow display, a pause) far from the pieces, then the horse is
    // put down among them and the race goes on.
    Outcome Race(bool sleepFar) {
        // Each race needs a fresh engine, or the pieces and the clock of the first race would
        // carry over into the second.
        Restart();
        GetEngine().Physics().SetSleepFar(sleepFar);
        SceneObject& horse = Horse();
        const std::vector<SceneObject*> pieces = SleepingKinds();
        Frames(100);
        // Steps of different lengths show whether sleepers account for the frames as they really
        // came: 37 frames of 1/30 s, later 91 of 1/144 s. A catch-up that assumed one fixed step
        // would end up elsewhere.
        Frames(37, 1.0 / 30.0);
        // At time scale zero frames pass but game time does not, so these five must add nothing to
        // a sleeper's motion.
        GetEngine().Time().SetTimeScale(0.f);
        Frames(5);
        GetEngine().Time().SetTimeScale(1.f);
        Frames(91, 1.0 / 144.0);
        Outcome out;
        // Has to be read before the horse is moved, since its arrival wakes the pieces.
        out.sleepersAway = GetEngine().Physics().Sleepers().SleeperCount();
        horse.GetTransform().SetPosition({0.f, 0.5f, kFar - 20.f});
        // One frame lets the pieces wake. The awake race runs it too, so both sets of poses
        // include the same amount of motion.
        Frame();
        out.asTheHorseArrives = PosesOf(pieces);
        Frames(45);
        // A second reading shows that a woken mover also carries on correctly, with its direction
        // and inner timers restored and not just its pose.
        out.aWhileLater = PosesOf(pieces);
        return out;
    }
};

TEST_F(FarMovers, FarMoversSleepAndWakeExactlyWhereTheyWouldHaveStood) {
    const Outcome awake = Race(false);
    const Outcome slept = Race(true);
    // These two counts give the comparison its meaning: the reference race had no sleepers, and in
    // the other one all seven pieces really slept.
    EXPECT_EQ(awake.sleepersAway, 0);
    EXPECT_EQ(slept.sleepersAway, 7);
    // Follows the order in which SleepingKinds adds its pieces. A new kind needs a name here, and
    // the sleeper counts of 7 here and 6 in the next test change with it.
    const char* names[] = {"shuttle", "door", "spinner", "rotator", "stage", "slider", "swing"};
    for (size_t i = 0; i < slept.asTheHorseArrives.size(); ++i) {
        EXPECT_EQ(slept.asTheHorseArrives[i], awake.asTheHorseArrives[i]) << names[i];
        EXPECT_EQ(slept.aWhileLater[i], awake.aWhileLater[i]) << names[i];
    }
}

TEST_F(FarMovers, ASleepingMoverStandsStillAndOneDisabledCatchesUpFirst) {
    Horse();
    const std::vector<SceneObject*> pieces = SleepingKinds();
    // A few frames for the movers to fall asleep before their poses are taken.
    Frames(5);
    const std::vector<Pose> before = PosesOf(pieces);
    Frames(30);
    EXPECT_EQ(PosesOf(pieces), before);
    // Disabled, a mover stops where its frames so far took it, not where it fell asleep.
    SceneObject& shuttle = *pieces[0];
    shuttle.SetActive(false);
    // Thirty frames were slept through, so a shuttle that had merely stopped would still stand at
    // before[0]. The difference shows that disabling applied the missed motion first.
    EXPECT_NE(shuttle.GetTransform().Position(), before[0].position);
    // The disabled shuttle leaves the list of sleepers, and the other six sleep on.
    EXPECT_EQ(GetEngine().Physics().Sleepers().SleeperCount(), 6);
}

TEST_F(FarMovers, MoversWhosePausesWaitOrDrawNeverSleep) {
    // The horse is needed here as well: a count of zero sleepers says something only while the
    // pieces stand far from one.
    Horse();
    auto far = [&](const char* name) -> SceneObject& {
        SceneObject& o = GetEngine().CreateObject(name);
        o.GetTransform().SetPosition({0.f, 0.5f, kFar});
        return o;
    };
    auto& fixed = far("Fixed").AddComponent<game::MRS_Manager>();
    fixed.movementProps.moveTowards = game::MovementProperties::MovementState::leftRight;
    fixed.movementProps.movementStyle = game::MovementProperties::MovementStyle::inLoop;
    fixed.movementProps.moveDistance = 1.f;
    fixed.movementProps.moveSpeed = 3.f;
    // The fixed pause is what matters here; the looped slide without one, as on the stage piece,
    // may sleep.
    fixed.movementProps.fixMoveDelay = true;
    fixed.movementProps.moveDelayValue = 0.2f;
    auto& drawn = far("Drawn").AddComponent<game::MRS_Manager>();
    drawn.scaleProps.scaleTo = game::ScaleProperties::ScaleState::xyzAxis;
    drawn.scaleProps.scaleStyle = game::ScaleProperties::ScaleStyle::pingPong;
    drawn.scaleProps.scaleValue = 1.6f;
    drawn.scaleProps.randomScaleDelay = true;
    drawn.scaleProps.minScaleDelay = 0.1f;
    drawn.scaleProps.maxScaleDelay = 0.2f;
    auto& stopping = far("Stopping").AddComponent<game::MovementManager>();
    stopping.moveTowards = game::MovementState::upDown;
    stopping.movementStyle = game::MovementStyle::inLoop;
    stopping.moveDistance = 1.f;
    stopping.moveSpeed = 3.f;
    stopping.canStop = true;
    Frames(2);
    // Taken after two frames, so the comparison starts from movers already under way.
    const Vec3 fixedAt = fixed.GetTransform().Position(), stoppingAt = stopping.GetTransform().Position();
    const Vec3 drawnSize = drawn.GetTransform().LocalScale();
    Frames(10);
    EXPECT_NE(fixed.GetTransform().Position(), fixedAt);
    EXPECT_NE(stopping.GetTransform().Position(), stoppingAt);
    EXPECT_NE(drawn.GetTransform().LocalScale(), drawnSize);
    // The changed poses show that the three kept moving while far; the count shows that none of
    // them was listed as asleep.
    EXPECT_EQ(GetEngine().Physics().Sleepers().SleeperCount(), 0);
}

} // namespace
