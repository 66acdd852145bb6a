// How rigid bodies move: constraints, velocity changes, runners, platforms and teleports.
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsCourse.h"

using namespace engine;
using namespace testing_support;
using RC = RigidbodyConstraints;

// The complement has to stay within the six axis flags. If it flipped each bit of the underlying
// integer, ~None would not equal FreezeAll and the first two comparisons would fail on stray high
// bits.
TEST(RigidbodyConstraintFlags, ComplementMeansEveryAxisButTheNamedOnes) {
    EXPECT_EQ(~(RC::FreezePositionY | RC::FreezeRotationX),
              RC::FreezePositionX | RC::FreezePositionZ | RC::FreezeRotationY | RC::FreezeRotationZ);
    EXPECT_EQ(~RC::FreezePosition, RC::FreezeRotation);
    EXPECT_EQ(~RC::None, RC::FreezeAll);
    EXPECT_EQ(RC::FreezeAll & RC::FreezePositionZ, RC::FreezePositionZ);
}

class RigidbodyMotion : public PhysicsCourse {};

// Which axes may drift under gravity and a sideways push, for each set of frozen axes.
struct FreezeCase {
    const char* name;
    RigidbodyConstraints constraints;
    // True means the coordinate must differ from its start after the run, false that it must be
    // exactly equal to it.
    bool xMoves, yMoves, zMoves;
};

class RigidbodyFreezing : public PhysicsCourse, public ::testing::WithParamInterface<FreezeCase> {};

// The comparison is exact, so even a tiny correction on a frozen axis fails. A free y axis cannot
// pass for a still one: rising at 1 against gravity, the body is back at its start height after
// about 0.2 s and several units below it when checked at 1 s.
TEST_P(RigidbodyFreezing, FrozenPositionAxesDoNotDriftAtAll) {
    const FreezeCase& c = GetParam();
    SceneObject& o = GetEngine().CreateObject("body");
    const Vec3 start{-20.f, 3.f, 0.f};   // in open air
    o.GetTransform().SetPosition(start);
    auto& body = o.AddComponent<Rigidbody>();
    o.AddComponent<BoxCollider>();
    body.SetConstraints(c.constraints);
    body.SetVelocity({2.f, 1.f, 2.f});
    RunSeconds(1.0);
    const Vec3 p = o.GetTransform().Position();
    EXPECT_EQ(p.x != start.x, c.xMoves);
    EXPECT_EQ(p.y != start.y, c.yMoves);
    EXPECT_EQ(p.z != start.z, c.zMoves);
}

// OnlyYAndPitchFree names the axes to leave free and complements them, which freezes x and z.
// RotationOnly freezes no position axis, so all three must drift.
INSTANTIATE_TEST_SUITE_P(
    Axes, RigidbodyFreezing,
    ::testing::Values(FreezeCase{"FrozenY", RC::FreezePositionY, true, false, true},
                      FreezeCase{"OnlyYAndPitchFree", ~(RC::FreezePositionY | RC::FreezeRotationX), false, true, false},
                      FreezeCase{"RotationOnly", RC::FreezeRotation, true, true, true},
                      FreezeCase{"All", RC::FreezeAll, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyMotion, ABodyWithFrozenYRestsInTheAirWhileItsVelocityPushesIt) {
    SceneObject& o = GetEngine().CreateObject("body");
    o.GetTransform().SetPosition({-20.f, 3.f, 0.f});
    auto& body = o.AddComponent<Rigidbody>();
    body.SetConstraints(RC::FreezePositionY);
    RunSeconds(2.0);
    EXPECT_EQ(o.GetTransform().Position().y, 3.f);
    // Gravity is still on, so this shows that it builds up no speed on a frozen axis. Otherwise
    // two seconds would leave about -19.6 here, although the position had not moved.
    EXPECT_EQ(body.Velocity().y, 0.f);
}

// The player's jump: an upward velocity change of 5 lands after 2 * 5 / 9.81 s, whatever the mass.
class RigidbodyJump : public PhysicsCourse, public ::testing::WithParamInterface<float> {};

// The horse first settles on the ground, then jumps, and the time to the next logged contact is
// compared with 2 * 5 / 9.81, about 1.02 s.
TEST_P(RigidbodyJump, AnUpwardVelocityChangeOfFiveLandsAfterAboutOnePointOhTwoSeconds) {
    Horse horse = MakeHorse({0.f, 0.5f, 5.f});
    horse.body.SetMass(GetParam());
    RunSeconds(0.5);
    // Settling has already logged a contact with GroundA. Left in the log, it would satisfy the
    // wait below at once and the measured flight time would be wrong.
    horse.log.seen.clear();
    // VelocityChange leaves the mass out. As an Impulse, the same vector would give a mass of 60
    // only about 0.083 of upward speed.
    horse.body.AddForce({0.f, 5.f, 0.f}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(horse.body.Velocity().y, 5.f);
    const double landed = SecondsUntil([&] { return horse.log.Count("collision:GroundA") > 0; }, 3.0);
    EXPECT_NEAR(landed, 2.0 * 5.0 / 9.81, 0.04);
    RunSeconds(0.5);
    EXPECT_NEAR(horse.object.GetTransform().Position().y, 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Masses, RigidbodyJump, ::testing::Values(1.f, 60.f));

TEST_F(RigidbodyMotion, AnImpulseChangesVelocityByItsSizeOverTheMass) {
    SceneObject& o = GetEngine().CreateObject("body");
    auto& body = o.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(4.f);
    body.AddForce({8.f, 0.f, 0.f}, ForceMode::Impulse);
    // 8 / 4 = 2, read with no frame in between, so the impulse must act on the velocity during the
    // call.
    EXPECT_FLOAT_EQ(body.Velocity().x, 2.f);
}

TEST_F(RigidbodyMotion, AHorseDrivenByItsVelocityRunsStraightFallsIntoTheGapAndHitsTheDeadPoint) {
    Horse horse = MakeHorse({0.f, 0.5f, 12.f});
    horse.object.AddComponent<Runner>(5.f);
    RunSeconds(1.0);   // still on GroundA, about z 17
    const Transform& t = horse.object.GetTransform();
    // Starting at z 12 with speed 5, one second of running ends at 17. The x position and the
    // rotation are compared exactly, because contact with the ground must neither nudge the horse
    // sideways nor tilt it.
    EXPECT_NEAR(t.Position().z, 17.f, 0.1f);
    EXPECT_NEAR(t.Position().y, 0.5f, 0.02f);
    EXPECT_EQ(t.Position().x, 0.f);
    EXPECT_EQ(t.Rotation(), math::Identity());
    const double fell = SecondsUntil([&] { return horse.log.Count("trigger:DeadPoint") > 0; }, 3.0);
    EXPECT_GT(fell, 0.0);
    // The extra half second gives a repeated report time to appear, so the counts below show that
    // one entry is logged once on each side.
    RunSeconds(0.5);
    EXPECT_EQ(horse.log.Count("trigger:DeadPoint"), 1);
    EXPECT_EQ(LogOf(*deadPoint).Count("trigger:Horse"), 1);
    EXPECT_EQ(t.Position().x, 0.f);
    EXPECT_EQ(t.Rotation(), math::Identity());
}

TEST_F(RigidbodyMotion, AHorseRunningIntoTheHurdleCollidesWithItOnceAndIsHeldUp) {
    Horse horse = MakeHorse({0.f, 0.5f, 25.f});
    horse.object.AddComponent<Runner>(5.f);
    RunSeconds(2.0);
    EXPECT_EQ(horse.log.Count("collision:Hurdle"), 1);
    EXPECT_EQ(LogOf(*hurdle).Count("collision:Horse"), 1);
    // The expected stop is z 28.75, which is 3.75 beyond the start and takes 0.75 s at speed 5.
    // For the remaining 1.25 s the horse stays against the hurdle, and that lasting contact must
    // not be logged again.
    EXPECT_NEAR(horse.object.GetTransform().Position().z, 30.f - 0.25f - 1.f, 0.05f);
    EXPECT_EQ(horse.object.GetTransform().Rotation(), math::Identity());
}

// A horse parented to a moving kinematic platform, as the game does on "MovingTrack".
struct RideCase {
    const char* name;
    Vec3 platformVelocity;   // world units per second
    // When false, the horse stays outside the platform's hierarchy and only contact can carry it.
    bool parented;
};

class RigidbodyRide : public PhysicsCourse, public ::testing::WithParamInterface<RideCase> {};

// The horse settles before the platform starts to move, and its offset from the platform is then
// compared with the offset two seconds later. The contact count must still be 1 at the end, so the
// ride may not break the contact and begin it anew.
TEST_P(RigidbodyRide, AHorseOnAMovingKinematicPlatformRidesAlongWithIt) {
    const RideCase& c = GetParam();
    Horse horse = MakeHorse({10.f, 0.5f, 0.f});
    RunSeconds(0.5);
    EXPECT_EQ(horse.log.Count("collision:Platform"), 1);
    if (c.parented) horse.object.SetParent(platform);
    platform->AddComponent<Slider>(c.platformVelocity);
    // Taken after parenting, so the later comparison measures only what the ride itself changes.
    const Vec3 offset = horse.object.GetTransform().Position() - platform->GetTransform().Position();
    RunSeconds(2.0);
    const Vec3 now = horse.object.GetTransform().Position() - platform->GetTransform().Position();
    // Without this check a platform that stood still would pass the offset test. At speed 2 it
    // must have travelled 4 units, at speed 1 it must have travelled 2.
    EXPECT_NEAR(glm::length(platform->GetTransform().Position() - Vec3{10.f, -0.25f, 0.f}),
                glm::length(c.platformVelocity) * 2.f, 0.05f);
    EXPECT_NEAR(glm::length(now - offset), 0.f, 0.03f);
    EXPECT_EQ(horse.log.Count("collision:Platform"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, RigidbodyRide,
                         ::testing::Values(RideCase{"ParentedSideways", {2.f, 0.f, 0.f}, true},
                                           RideCase{"ParentedUpward", {0.f, 1.f, 0.f}, true},
                                           RideCase{"ParentedDownward", {0.f, -1.f, 0.f}, true},
                                           RideCase{"PushedUpward", {0.f, 1.f, 0.f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyMotion, ABodyMovedBySetPositionIsTeleportedAndKeepsItsVelocity) {
    SceneObject& o = GetEngine().CreateObject("body");
    auto& body = o.AddComponent<Rigidbody>();
    o.AddComponent<BoxCollider>();
    body.SetUseGravity(false);
    body.SetVelocity({0.f, 0.f, 3.f});
    Frame();
    o.GetTransform().SetPosition({-20.f, 5.f, 5.f});
    Frame();
    // One frame is 1/60 s, so speed 3 adds 0.05 to the new z of 5. The step must start from the
    // position just set, not from where the body had been before.
    EXPECT_NEAR(o.GetTransform().Position().z, 5.05f, 1e-4f);
    EXPECT_EQ(o.GetTransform().Position().y, 5.f);
    EXPECT_FLOAT_EQ(body.Velocity().z, 3.f);
}

// Neither way of giving the platform speed may move it, yet moving its transform must carry the
// collider along.
TEST_F(RigidbodyMotion, AKinematicBodyIgnoresVelocityAndFollowsItsObject) {
    auto& body = *platform->GetComponent<Rigidbody>();
    body.SetVelocity({0.f, 5.f, 0.f});
    body.AddForce({0.f, 5.f, 0.f}, ForceMode::VelocityChange);
    RunSeconds(0.5);
    EXPECT_EQ(platform->GetTransform().Position(), Vec3(10.f, -0.25f, 0.f));
    platform->GetTransform().SetPosition({10.f, 2.f, 0.f});
    Frame();
    // The ray tests the collider rather than the transform: after one frame it must meet the
    // platform's top, 0.25 above the new centre at y 2.
    EXPECT_EQ(Physics().Raycast({10.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, 20.f)->object, platform);
    EXPECT_NEAR(Physics().Raycast({10.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, 20.f)->point.y, 2.25f, 0.01f);
}

TEST_F(RigidbodyMotion, AFinishedHorseMadeKinematicStopsWhereItIsAndReportsNoMore) {
    Horse horse = MakeHorse({0.f, 0.5f, 5.f});
    RunSeconds(0.5);
    horse.body.SetKinematic(true);
    horse.object.GetTransform().SetPosition({0.f, 3.f, 5.f});
    RunSeconds(1.0);
    // A dynamic body would have fallen from y 3 within this second. Exact equality shows that
    // gravity leaves a kinematic one alone.
    EXPECT_EQ(horse.object.GetTransform().Position(), Vec3(0.f, 3.f, 5.f));
    horse.body.SetKinematic(false);
    RunSeconds(1.5);
    EXPECT_NEAR(horse.object.GetTransform().Position().y, 0.5f, 0.02f);
    // One contact comes from settling at the start and one from landing after the release. The
    // fall of 2.5 units takes about 0.71 s, well within the 1.5 s allowed.
    EXPECT_EQ(horse.log.Count("collision:GroundA"), 2);
}

TEST_F(RigidbodyMotion, ABodyKeepsItsVelocityWhileItsObjectIsHidden) {
    SceneObject& o = GetEngine().CreateObject("body");
    auto& body = o.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({1.f, 0.f, 0.f});
    o.SetActive(false);
    RunSeconds(0.5);
    // At speed 1 the half second would have moved the body 0.5, so a hidden object's body must be
    // left out of the step entirely.
    EXPECT_EQ(o.GetTransform().Position().x, 0.f);
    o.SetActive(true);
    Frames(6);
    // Six frames of 1/60 s at the kept speed of 1 give 0.1. A catch-up for the hidden time would
    // give 0.6.
    EXPECT_NEAR(o.GetTransform().Position().x, 0.1f, 1e-4f);
}

// The step keeps its own list of the bodies that move; entries that come and go reorder the
// world's records, and every body left must still be carried by physics and written back.
TEST_F(RigidbodyMotion, BodiesLeftWhenOthersComeAndGoStillFallAndLand) {
    Horse first = MakeHorse({0.f, 3.f, 4.f}, "First");
    Horse last = MakeHorse({0.f, 3.f, 8.f}, "Last");
    Frames(3);
    // Three frames in, both horses are still falling, so the entry is removed while the remaining
    // body is in motion.
    GetEngine().Destroy(last.object);
    RunSeconds(1.5);
    EXPECT_NEAR(first.object.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(first.log.Count("collision:GroundA"), 1);

    // The marker has a collider but no rigidbody, so a record that does not move is added before
    // the next moving one.
    SceneObject& marker = GetEngine().CreateObject("Marker");
    marker.GetTransform().SetPosition({-30.f, 0.f, 0.f});
    marker.AddComponent<BoxCollider>();
    Horse newcomer = MakeHorse({0.f, 3.f, 12.f}, "Newcomer");
    // This sends the older body up again beside the new one. Its flight takes 2 * 6 / 9.81, about
    // 1.22 s, and ends within the two seconds below with its second contact.
    first.body.SetVelocity({0.f, 6.f, 0.f});
    RunSeconds(2.0);
    EXPECT_NEAR(first.object.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(newcomer.object.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(first.log.Count("collision:GroundA"), 2);
    EXPECT_EQ(newcomer.log.Count("collision:GroundA"), 1);
}
