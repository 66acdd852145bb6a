// How the physics world steps, reports contacts and answers rays.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>

#include "tests/engine/physics/PhysicsCourse.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stepping -------------------------------------------------------------------

struct StepCase {
    double frameSeconds;
    int frames;
    int steps;   // fixed steps expected in all
};

class PhysicsStepping : public EngineFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepping, RunsOneFixedStepPerSixtiethOfGameTimeAndAtMostEightAFrame) {
    SceneObject& o = GetEngine().CreateObject("drifter");
    auto& body = o.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0.f, 0.f, 6.f});   // 0.1 per step
    Frames(GetParam().frames, GetParam().frameSeconds);
    EXPECT_NEAR(o.GetTransform().Position().z, 0.1f * GetParam().steps, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, PhysicsStepping,
                         ::testing::Values(StepCase{1.0 / 60, 1, 1}, StepCase{1.0 / 60, 30, 30},
                                           StepCase{1.0 / 30, 1, 2}, StepCase{1.0 / 120, 1, 0},
                                           StepCase{1.0 / 120, 2, 1}, StepCase{1.0 / 144, 144, 60},
                                           StepCase{0.25, 1, 8}));

class PhysicsTime : public EngineFixture {};

TEST_F(PhysicsTime, NothingMovesAtTimeScaleZero) {
    SceneObject& o = GetEngine().CreateObject("faller");
    o.AddComponent<Rigidbody>();
    GetEngine().Time().SetTimeScale(0.f);
    Frames(30);
    EXPECT_EQ(o.GetTransform().Position(), Vec3(0.f));
    GetEngine().Time().SetTimeScale(1.f);
    Frame();
    EXPECT_LT(o.GetTransform().Position().y, 0.f);
}

TEST_F(PhysicsTime, BodiesFallUnderTheWorldsGravityWhichCanBeChanged) {
    SceneObject& o = GetEngine().CreateObject("faller");
    auto& body = o.AddComponent<Rigidbody>();
    Frames(60);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-3f);
    GetEngine().Physics().SetGravity({0.f, 0.f, 0.f});
    const float y = o.GetTransform().Position().y;
    body.SetVelocity({0.f, 0.f, 0.f});
    Frames(30);
    EXPECT_EQ(o.GetTransform().Position().y, y);
}

// Contacts -------------------------------------------------------------------

class PhysicsContacts : public PhysicsCourse {};

TEST_F(PhysicsContacts, AContactIsReportedToBothSidesOnceWhenItStartsAndNotWhileItLasts) {
    Horse horse = MakeHorse({0.f, 1.5f, 5.f});
    RunSeconds(3.0);   // falls a metre, then rests
    EXPECT_THAT(horse.log.seen, ElementsAre("collision:GroundA"));
    EXPECT_THAT(LogOf(*groundA).seen, ElementsAre("collision:Horse"));
}

TEST_F(PhysicsContacts, APairThatSeparatesAndTouchesAgainReportsAgain) {
    Horse horse = MakeHorse({0.f, 0.5f, 5.f});
    RunSeconds(0.5);
    horse.body.AddForce({0.f, 5.f, 0.f}, ForceMode::VelocityChange);
    RunSeconds(2.0);
    EXPECT_EQ(horse.log.Count("collision:GroundA"), 2);
    EXPECT_EQ(LogOf(*groundA).Count("collision:Horse"), 2);
}

TEST_F(PhysicsContacts, ATriggerReportsWhatEntersItAsATriggerOnBothSidesAndDoesNotStopIt) {
    Horse horse = MakeHorse({0.f, -2.f, 21.5f});   // inside the dead point, falling
    Frames(2);
    EXPECT_THAT(horse.log.seen, ElementsAre("trigger:DeadPoint"));
    EXPECT_THAT(LogOf(*deadPoint).seen, ElementsAre("trigger:Horse"));
    RunSeconds(1.0);
    EXPECT_LT(horse.object.GetTransform().Position().y, -5.f);
}

struct Switch {
    const char* name;
    void (*apply)(SceneObject& trigger);
};

class PhysicsSwitchedOffTrigger : public PhysicsCourse, public ::testing::WithParamInterface<Switch> {};

TEST_P(PhysicsSwitchedOffTrigger, FiresNothingAndTakesNoPart) {
    GetParam().apply(*deadPoint);
    Horse horse = MakeHorse({0.f, -2.f, 21.5f});
    RunSeconds(1.0);
    EXPECT_THAT(horse.log.seen, IsEmpty());
    EXPECT_THAT(LogOf(*deadPoint).seen, IsEmpty());
    EXPECT_FALSE(Physics().Raycast({1.8f, 5.f, 21.5f}, {0.f, -1.f, 0.f}, 100.f).has_value());
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsSwitchedOffTrigger,
                         ::testing::Values(Switch{"ColliderDisabled",
                                                  [](SceneObject& t) { t.GetComponent<BoxCollider>()->SetEnabled(false); }},
                                           Switch{"ObjectInactive", [](SceneObject& t) { t.SetActive(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContacts, ARevivedTriggerReportsABodyThatIsAlreadyInside) {
    auto& box = *deadPoint->GetComponent<BoxCollider>();
    box.SetEnabled(false);
    Horse horse = MakeHorse({0.f, -2.f, 21.5f});
    horse.body.SetUseGravity(false);
    Frames(3);
    box.SetEnabled(true);
    Frames(3);
    EXPECT_THAT(horse.log.seen, ElementsAre("trigger:DeadPoint"));
}

// Which pairs may report: a trigger needs a body on one side, a collision a dynamic one.
struct PairCase {
    const char* name;
    bool kinematic;        // the mover's body is kinematic
    bool moverIsTrigger;
    bool targetIsTrigger;
    const char* expected;  // what the mover's log reads, or "" for nothing
};

class PhysicsPairs : public PhysicsCourse, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PhysicsPairs, ReportOnlyWhenOneSideCarriesTheRightBody) {
    const PairCase& c = GetParam();
    SceneObject& target = Box("Target", {-10.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, c.targetIsTrigger);
    SceneObject& mover = Box("Mover", {-10.f, 0.f, -4.f}, {1.f, 1.f, 1.f}, c.moverIsTrigger);
    auto& body = mover.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetKinematic(c.kinematic);
    mover.AddComponent<Slider>(Vec3{0.f, 0.f, 3.f});
    body.SetVelocity({0.f, 0.f, 3.f});
    RunSeconds(1.5);
    if (std::string(c.expected).empty()) {
        EXPECT_THAT(LogOf(mover).seen, IsEmpty());
        EXPECT_THAT(LogOf(target).seen, IsEmpty());
    } else {
        EXPECT_THAT(LogOf(mover).seen, ElementsAre(std::string(c.expected) + ":Target"));
        EXPECT_THAT(LogOf(target).seen, ElementsAre(std::string(c.expected) + ":Mover"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PhysicsPairs,
    ::testing::Values(PairCase{"DynamicIntoSolid", false, false, false, "collision"},
                      PairCase{"DynamicIntoTrigger", false, false, true, "trigger"},
                      PairCase{"DynamicTriggerIntoSolid", false, true, false, "trigger"},
                      PairCase{"KinematicIntoTrigger", true, false, true, "trigger"},
                      PairCase{"KinematicTriggerIntoSolid", true, true, false, "trigger"},
                      PairCase{"KinematicIntoSolid", true, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContacts, LayersSetApartNeverMeetWhetherSetBeforeOrAfterTheyEnterTheWorld) {
    constexpr int kTrack = 0, kVolumes = 2, kRunners = 10;
    deadPoint->SetLayer(kVolumes);
    // A moving piece swept through a volume: both on track layers, so never even tested.
    SceneObject& sweeper = Box("Sweeper", {1.5f, -3.f, 18.f}, {1.f, 1.f, 1.f});
    sweeper.AddComponent<engine::Rigidbody>().SetKinematic(true);
    Physics().IgnoreLayerCollision(kTrack, kVolumes);
    Physics().IgnoreLayerCollision(kVolumes, kVolumes);
    EXPECT_TRUE(Physics().GetIgnoreLayerCollision(kVolumes, kTrack));
    EXPECT_FALSE(Physics().GetIgnoreLayerCollision(kTrack, kTrack));
    Horse horse = MakeHorse({0.f, -2.f, 21.5f});   // falls through the dead point
    horse.object.SetLayer(kRunners);
    // Layers are read as a box enters the world: a horse made before its layer was set re-enters.
    Physics().IgnoreLayerCollision(kRunners, kRunners);
    for (int i = 0; i < 30; ++i) {
        sweeper.GetTransform().Translate({0.f, 0.f, 0.2f});
        Frame();
    }
    EXPECT_THAT(horse.log.seen, ElementsAre("trigger:DeadPoint"));
    EXPECT_THAT(LogOf(sweeper).seen, ElementsAre());
    EXPECT_THAT(LogOf(*deadPoint).seen, ElementsAre("trigger:Horse"));

    // Ignoring the runners' layer against the volumes takes the horse's next fall unseen.
    Physics().IgnoreLayerCollision(kRunners, kVolumes);
    Horse second = MakeHorse({0.f, -2.f, 21.5f}, "Second");
    second.object.SetLayer(kRunners);
    Physics().IgnoreLayerCollision(kRunners, kRunners, false);   // re-enters both horses
    Frames(5);
    EXPECT_THAT(second.log.seen, ElementsAre());
}

TEST_F(PhysicsContacts, TwoStaticCollidersNeverReportEvenWhenTheyOverlap) {
    SceneObject& zone = Box("Zone", {0.f, 0.f, 5.f}, {2.f, 2.f, 2.f}, true);   // sunk into GroundA
    SceneObject& slab = Box("Slab", {0.f, 0.f, 5.5f}, {1.f, 1.f, 1.f});
    RunSeconds(0.5);
    slab.GetTransform().SetPosition({0.f, 0.f, 4.5f});   // a static box moved by a script
    RunSeconds(0.5);
    EXPECT_THAT(LogOf(zone).seen, IsEmpty());
    EXPECT_THAT(LogOf(slab).seen, IsEmpty());
    EXPECT_THAT(LogOf(*groundA).seen, IsEmpty());
}

// Stands for a handler that hides its horse the moment it dies, as a respawn does.
class HideOnTrigger : public Component {
public:
    void OnTriggerEnter(SceneObject&) override {
        ++calls;
        GetObject().SetActive(false);
    }
    int calls = 0;
};

TEST_F(PhysicsContacts, AHandlerThatHidesItsObjectCutsOffEveryContactStillToBeDelivered) {
    SceneObject& zone = Box("Zone", {0.f, -2.f, 21.5f}, {3.f, 1.f, 3.f}, true);   // overlaps the dead point
    SceneObject& o = GetEngine().CreateObject("Horse");
    o.GetTransform().SetPosition({0.f, -2.f, 21.5f});
    o.AddComponent<Rigidbody>();
    o.AddComponent<BoxCollider>(Vec3{1.f, 1.f, 2.f});
    auto& hide = o.AddComponent<HideOnTrigger>();
    auto& after = o.AddComponent<ContactLog>();
    const int entries = Physics().EntryCount();
    Frames(3);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_EQ(hide.calls, 1);
    EXPECT_THAT(after.seen, IsEmpty());
    // The side told before the horse hid may have heard of it; the other never does.
    EXPECT_LE(LogOf(*deadPoint).seen.size() + LogOf(zone).seen.size(), 1u);
    EXPECT_EQ(Physics().EntryCount(), entries - 1);
}

// Stands for an opponent that uses up a corner volume as it passes.
class DisableWhatItEnters : public Component {
public:
    void OnTriggerEnter(SceneObject& other) override { other.GetComponent<BoxCollider>()->SetEnabled(false); }
};

TEST_F(PhysicsContacts, ATriggerSwitchedOffByItsFirstVisitorLetsTheNextPassUnseen) {
    Horse first = MakeHorse({-1.f, -2.f, 21.5f}, "First");
    first.object.AddComponent<DisableWhatItEnters>();
    Frames(3);
    Horse second = MakeHorse({1.f, -2.f, 21.5f}, "Second");
    Frames(3);
    EXPECT_THAT(first.log.seen, ElementsAre("trigger:DeadPoint"));
    EXPECT_THAT(second.log.seen, IsEmpty());
    EXPECT_THAT(LogOf(*deadPoint).seen, ElementsAre("trigger:First"));
}

TEST_F(PhysicsContacts, DestroyedObjectsLeaveTheWorldEvenInTheMiddleOfAContact) {
    const int before = Physics().EntryCount();
    Horse horse = MakeHorse({0.f, 0.5f, 5.f});
    SceneObject& rider = horse.object.CreateChild("Saddle");
    rider.AddComponent<BoxCollider>(Vec3{0.5f});
    rider.GetTransform().SetLocalPosition({0.f, 1.f, 0.f});
    RunSeconds(0.5);
    EXPECT_EQ(Physics().EntryCount(), before + 2);
    GetEngine().Destroy(horse.object);
    Frame();
    EXPECT_EQ(Physics().EntryCount(), before);
    RunSeconds(0.5);
    EXPECT_THAT(LogOf(*groundA).seen, ElementsAre("collision:Horse"));
    const auto hit = Physics().Raycast({0.f, 5.f, 5.f}, {0.f, -1.f, 0.f}, 10.f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, groundA);
}

TEST_F(PhysicsContacts, ABoxBelowABodyRidesWithItWithoutPushingIt) {
    Horse horse = MakeHorse({0.f, 0.5f, 5.f});
    SceneObject& saddle = horse.object.CreateChild("Saddle");
    saddle.AddComponent<BoxCollider>(Vec3{0.8f, 0.8f, 0.8f});   // inside the horse's own box
    horse.body.SetVelocity({0.f, 0.f, 2.f});
    RunSeconds(1.0);
    EXPECT_NEAR(horse.object.GetTransform().Position().z, 7.f, 0.05f);
    EXPECT_NEAR(horse.object.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_THAT(horse.log.seen, ElementsAre("collision:GroundA"));
}

// Rays -----------------------------------------------------------------------

class PhysicsRays : public PhysicsCourse {
protected:
    PhysicsRays() { Box("Wall", {0.f, 0.5f, 36.f}, {4.f, 1.f, 0.5f}); }
    std::optional<RaycastHit> Ahead(uint32_t mask = PhysicsWorld::kAllLayers, bool triggers = true, float reach = 50.f) {
        return Physics().Raycast({0.f, 0.5f, 25.f}, {0.f, 0.f, 2.f}, reach, mask, triggers);
    }
};

TEST_F(PhysicsRays, ARayReturnsTheFirstObjectOnItsWayWithWhereAndHowFar) {
    const auto hit = Ahead();
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, hurdle);
    EXPECT_NEAR(hit->distance, 4.75f, 0.01f);
    EXPECT_NEAR(hit->point.z, 29.75f, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1.f, 0.01f);
}

TEST_F(PhysicsRays, ARaySkipsObjectsOnMaskedLayers) {
    hurdle->SetLayer(9);
    const auto hit = Ahead(~(1u << 9));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->Name(), "Wall");
    EXPECT_EQ(Ahead(1u << 9)->object, hurdle);
}

TEST_F(PhysicsRays, ARayHitsTriggersUnlessToldNot) {
    hurdle->GetComponent<BoxCollider>()->SetTrigger(true);
    EXPECT_EQ(Ahead()->object, hurdle);
    EXPECT_EQ(Ahead(PhysicsWorld::kAllLayers, false)->object->Name(), "Wall");
}

TEST_F(PhysicsRays, ARayFindsNothingBeyondItsReachOrWithoutADirection) {
    EXPECT_FALSE(Ahead(PhysicsWorld::kAllLayers, true, 4.f).has_value());
    EXPECT_FALSE(Physics().Raycast({0.f, 0.5f, 25.f}, Vec3{0.f}, 50.f).has_value());
    EXPECT_FALSE(Physics().Raycast({0.f, 0.5f, 25.f}, {0.f, 1.f, 0.f}, 50.f).has_value());
}

TEST_F(PhysicsRays, ARaySeesAStaticBoxWhereAScriptMovedIt) {
    hurdle->GetTransform().SetPosition({0.f, 0.5f, 27.f});
    Frame();
    EXPECT_NEAR(Ahead()->distance, 1.75f, 0.01f);
}

// A static box is moved by what places it as much as by its own transform: the grandparent of
// a box that waited through steps untouched, or a new parent that takes it along as it stands.
struct StaticMove {
    const char* name;
    bool reparent;   // else: its grandparent moves
};

class PhysicsStaticBoxes : public PhysicsRays, public ::testing::WithParamInterface<StaticMove> {};

TEST_P(PhysicsStaticBoxes, ARaySeesAStaticBoxWhereWhatPlacesItMovedIt) {
    SceneObject& grand = GetEngine().CreateObject("Grand");
    SceneObject& parent = grand.CreateChild("Parent");
    SceneObject& elsewhere = GetEngine().CreateObject("Elsewhere");
    elsewhere.GetTransform().SetPosition({0.f, 0.f, -3.f});
    hurdle->SetParent(&parent);
    Frames(10);
    EXPECT_NEAR(Ahead()->distance, 4.75f, 0.01f);
    if (GetParam().reparent) hurdle->SetParent(&elsewhere, false);
    else grand.GetTransform().SetPosition({0.f, 0.f, -3.f});
    Frame();
    EXPECT_NEAR(Ahead()->distance, 1.75f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsStaticBoxes, ::testing::Values(StaticMove{"Grandparent", false}, StaticMove{"Reparented", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Far boxes -------------------------------------------------------------------

// A horse rests at the start while a kinematic box slides along z far off at x 60, out of its
// reach: what meets the box or looks for it must still find it where its script put it. The
// volumes keep apart from the track, as on a course, so nothing but a body could meet the box.
class PhysicsFarBoxes : public PhysicsCourse {
protected:
    static constexpr int kTrack = 0, kVolumes = 2;
    PhysicsFarBoxes() : horse(MakeHorse({0.f, 0.5f, 5.f})) {
        deadPoint->SetLayer(kVolumes);
        Physics().IgnoreLayerCollision(kTrack, kVolumes);
        far = &Box("Far", {60.f, -0.25f, 0.f}, {3.f, 0.5f, 3.f});
        far->AddComponent<Rigidbody>().SetKinematic(true);
        far->AddComponent<Slider>(Vec3{0.f, 0.f, 4.f});
    }
    std::optional<RaycastHit> Down(float z) { return Physics().Raycast({60.f, 5.f, z}, {0.f, -1.f, 0.f}, 10.f); }

    Horse horse;
    SceneObject* far = nullptr;   // 3 x 0.5 x 3, its top at y 0
};

TEST_F(PhysicsFarBoxes, ARayFromAfarSeesTheBoxWhereItsScriptMovedIt) {
    for (int round = 1; round <= 3; ++round) {
        Frames(30);   // half a second: 2 units along z
        const float z = far->GetTransform().Position().z;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NEAR(z, 2.f * static_cast<float>(round), 0.1f);
        const auto hit = Down(z + 1.2f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object, far);
        EXPECT_NEAR(hit->point.y, 0.f, 0.01f);
        EXPECT_FALSE(Down(z - 1.8f).has_value());   // where it stood a round before
    }
}

TEST_F(PhysicsFarBoxes, ABodyDroppedOnTheBoxLandsOnItWhereItIs) {
    RunSeconds(2.0);   // 8 units along: nowhere near where the box stood
    const float z = far->GetTransform().Position().z;
    Horse rider = MakeHorse({60.f, 1.f, z + 1.f}, "Rider");   // lands as the box slides under it
    RunSeconds(0.5);
    EXPECT_THAT(rider.log.seen, ElementsAre("collision:Far"));
    EXPECT_NEAR(rider.object.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsFarBoxes, ATriggerFarFromEveryBodyStillSeesTheBoxEnter) {
    Box("Gate", {60.f, 0.f, 6.f}, {3.f, 2.f, 1.f}, true).SetLayer(5);
    Physics().IgnoreLayerCollision(5, kVolumes);   // enters the world again on its own layer, which meets the track
    RunSeconds(2.0);
    EXPECT_EQ(LogOf(*far).Count("trigger:Gate"), 1);
}

// Time inside the world --------------------------------------------------------

namespace {

// Fills the course with boxes from inside a contact, as a handler that lays track would.
class TrackLayer : public Component {
public:
    void OnTriggerEnter(SceneObject&) override {
        for (int i = 0; i < 200; ++i) {
            SceneObject& o = GetEngine().CreateObject("Laid");
            o.GetTransform().SetPosition({-20.f, 0.f, static_cast<float>(i)});
            o.AddComponent<BoxCollider>(Vec3{1.f});
        }
    }
};

double WallSecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

class PhysicsBusyTime : public PhysicsCourse {};

TEST_F(PhysicsBusyTime, CountsBoxesEnteringAndRaysAsWellAsSteps) {
    const double before = Physics().BusySeconds();
    Box("Extra", {-10.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    const double afterBox = Physics().BusySeconds();
    EXPECT_GT(afterBox, before);
    (void)Physics().Raycast({0.f, 5.f, 5.f}, {0.f, -1.f, 0.f}, 10.f);
    const double afterRay = Physics().BusySeconds();
    EXPECT_GT(afterRay, afterBox);
    EXPECT_EQ(Physics().StepSeconds(), 0.0);   // neither was a step
    Physics().Simulate(PhysicsWorld::kFixedStep);
    EXPECT_GT(Physics().StepSeconds(), 0.0);
    EXPECT_NEAR(Physics().BusySeconds() - afterRay, Physics().StepSeconds(), 1e-12);
}

TEST_F(PhysicsBusyTime, CountsWhatAContactHandlerAddsInsideAStepOnlyOnce) {
    deadPoint->AddComponent<TrackLayer>();
    (void)MakeHorse({0.f, -2.f, 21.5f});   // inside the dead point: the first step reports it
    const double before = Physics().BusySeconds();
    const double wall = WallSecondsOf([&] { Physics().Simulate(PhysicsWorld::kFixedStep); });
    ASSERT_EQ(LogOf(*deadPoint).Count("trigger:Horse"), 1);
    EXPECT_LE(Physics().BusySeconds() - before, wall);
}
