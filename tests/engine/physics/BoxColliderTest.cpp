// How box colliders take their shape from their object and their kind from their settings.
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsCourse.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

// Judges box colliders by what the physics world does with them: where a downward ray meets the
// top face, at what height a falling body rests, and which contacts are logged. The shape cases
// stand alone in a scene, while the others use PhysicsCourse, whose ground and platform tops lie
// at y 0, so a resting body's height is half that of its box. Tests change a collider or its body,
// run frames, and then look at the result.
struct ShapeCase {
    const char* name;
    Vec3 parentScale;
    Vec3 localScale;
    Vec3 size;
    Vec3 center;
    float top;   // world height of the box's top face
};

class BoxColliderShape : public EngineFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(BoxColliderShape, SizeAndCenterAreScaledByTheObjectsWorldScale) {
    const ShapeCase& c = GetParam();
    SceneObject& parent = GetEngine().CreateObject("parent");
    parent.GetTransform().SetLocalScale(c.parentScale);
    SceneObject& o = parent.CreateChild("box");
    o.GetTransform().SetLocalScale(c.localScale);
    o.AddComponent<BoxCollider>(c.size, c.center);
    const auto hit = GetEngine().Physics().Raycast({0.f, 50.f, 0.f}, {0.f, -1.f, 0.f}, 100.f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, c.top, 0.01f);
}

// The top is the world scale times the sum of the center and half the size: OwnScale gives 3 * (1
// + 0.5) = 4.5, and ParentScale 2 * (1 + 0.5) = 3.
INSTANTIATE_TEST_SUITE_P(Scales, BoxColliderShape,
                         ::testing::Values(ShapeCase{"Unit", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, 0.5f},
                                           ShapeCase{"Sized", {1, 1, 1}, {1, 1, 1}, {1, 4, 1}, {0, 0, 0}, 2.f},
                                           ShapeCase{"Centred", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 1, 0}, 1.5f},
                                           ShapeCase{"OwnScale", {1, 1, 1}, {1, 3, 1}, {1, 1, 1}, {0, 1, 0}, 4.5f},
                                           ShapeCase{"ParentScale", {2, 2, 2}, {1, 1, 1}, {1, 1, 1}, {0, 1, 0}, 3.f}),
                         [](const auto& info) { return std::string(info.param.name); });

class BoxColliderKind : public PhysicsCourse {};

TEST_F(BoxColliderKind, AScaleChangedAtRunTimeResizesTheBox) {
    SceneObject& o = Box("Grower", {-20.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
    o.GetTransform().SetLocalScale({1.f, 4.f, 1.f});
    // The scale changes after the box was made, so a frame runs before the ray looks for its new
    // top, half of 4 above the centre at y 0.
    Frame();
    EXPECT_NEAR(Physics().Raycast({-20.f, 50.f, 0.f}, {0.f, -1.f, 0.f}, 100.f)->point.y, 2.f, 0.01f);
}

TEST_F(BoxColliderKind, GroundTurnedIntoATriggerLetsTheBodyFallThroughAndReportsIt) {
    // At y 0.5 the one-unit-high box already touches the ground, so the contact is logged before
    // the ground becomes a trigger.
    Horse horse = MakeHorse({0.f, 0.5f, 5.f});
    RunSeconds(0.5);
    groundA->GetComponent<BoxCollider>()->SetTrigger(true);
    RunSeconds(1.0);
    EXPECT_LT(horse.object.GetTransform().Position().y, -1.f);
    EXPECT_THAT(horse.log.seen, ElementsAre("collision:GroundA"));   // still the same contact
    groundA->GetComponent<BoxCollider>()->SetTrigger(false);
}

// The body takes the box on its object whichever of the two comes first, and then copies the
// object's pose itself: no static box is left whose moves the engine would have to note.
class BoxColliderOrder : public PhysicsCourse, public ::testing::WithParamInterface<bool> {};

TEST_P(BoxColliderOrder, ABoxOnABodysObjectIsTheBodysShape) {
    SceneObject& o = GetEngine().CreateObject("Crate");
    o.GetTransform().SetPosition({0.f, 3.f, 5.f});
    // The parameter picks the order: true adds the box before the body, false after it.
    if (GetParam()) o.AddComponent<BoxCollider>();
    o.AddComponent<Rigidbody>();
    if (!GetParam()) o.AddComponent<BoxCollider>();
    auto& log = o.AddComponent<ContactLog>();
    RunSeconds(2.0);
    // A crate without a shape would have fallen through; resting at 0.5 shows that the body uses
    // the default box, one unit high.
    EXPECT_NEAR(o.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_THAT(log.seen, ElementsAre("collision:GroundA"));
    EXPECT_FALSE(o.GetTransform().Mirrored());
}

INSTANTIATE_TEST_SUITE_P(BoxFirst, BoxColliderOrder, ::testing::Bool());

TEST_F(BoxColliderKind, ABoxLeftByItsBodyStaysAsAStaticBox) {
    auto& body = *platform->GetComponent<Rigidbody>();
    Horse horse = MakeHorse({10.f, 3.f, 0.f});
    // Only the body is switched off; the box stays enabled and must still hold up the horse.
    body.SetEnabled(false);
    RunSeconds(2.0);
    EXPECT_NEAR(horse.object.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_THAT(horse.log.seen, ElementsAre("collision:Platform"));
    // Now static, the box depends on the engine noting its moves, unlike the crate's box, which
    // follows a live body.
    EXPECT_TRUE(platform->GetTransform().Mirrored());
}

TEST_F(BoxColliderKind, ABodyWhoseBoxIsDisabledTakesTheNextBoxOnItsObject) {
    Horse horse = MakeHorse({0.f, 3.f, 5.f});
    auto& tall = horse.object.AddComponent<BoxCollider>(Vec3{1.f, 3.f, 1.f});
    // GetComponent returns the horse's own box, the first one added, which leaves only the tall
    // one enabled.
    horse.object.GetComponent<BoxCollider>()->SetEnabled(false);
    RunSeconds(2.0);
    // Half the tall box's height of 3; the horse's own box would have settled at 0.5.
    EXPECT_NEAR(horse.object.GetTransform().Position().y, 1.5f, 0.02f);
    tall.SetEnabled(false);
    RunSeconds(1.0);
    EXPECT_LT(horse.object.GetTransform().Position().y, -1.f);   // nothing left to stand on
}
