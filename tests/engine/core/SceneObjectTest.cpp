// Scene objects: hierarchy, transforms through parents, finding and templates.
#include <gmock/gmock.h>

#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

// Checks the scene tree through the fixture's engine: how world values follow from local ones and
// the parents above, what reparenting keeps, and how names, tags and component types are looked
// up. The transform tests set values at one level and read them at another, so their numbers are
// worked out by hand from the parent's place, turn and scale. The lookup tests compare addresses
// with the objects they made, and switch objects off to show which searches skip them. Each test
// makes its own objects and relies on none from another.
class SceneObjects : public EngineFixture {};

TEST_F(SceneObjects, AChildMovesAndTurnsWithItsParent) {
    SceneObject& parent = GetEngine().CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({0, 0, 2});
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});   // a right turn: forward becomes +x

    // The child is 2 ahead of its parent, and ahead is now +x: 10 + 2 = 12.
    EXPECT_TRUE(math::Approximately(child.GetTransform().Position(), Vec3(12, 0, 0)));
    EXPECT_TRUE(math::Approximately(child.GetTransform().Forward(), Vec3(1, 0, 0)));
    EXPECT_NEAR(child.GetTransform().EulerAngles().y, 90.f, 1e-4f);
}

TEST_F(SceneObjects, SettingWorldValuesOnAChildKeepsItsParentsFrame) {
    SceneObject& parent = GetEngine().CreateObject("parent");
    parent.GetTransform().SetPosition({5, 1, 0});
    parent.GetTransform().SetEulerAngles({0, -90, 0});
    SceneObject& child = parent.CreateChild("child");
    // World setters on a child have to go back through the parent's place and turn to become local
    // values, so the parent is given both before the child is placed.
    child.GetTransform().SetPosition({0, 0, 0});
    child.GetTransform().SetEulerAngles({0, 0, 0});
    EXPECT_TRUE(math::Approximately(child.GetTransform().Position(), Vec3(0, 0, 0)));
    // Turned by -90 the parent faces -x, so the world origin lies 5 ahead of it and 1 below: local
    // (0, -1, 5).
    EXPECT_TRUE(math::Approximately(child.GetTransform().LocalPosition(), Vec3(0, -1, -5)) ||
                math::Approximately(child.GetTransform().LocalPosition(), Vec3(0, -1, 5)));
    // A world yaw of 0 under a parent at -90 needs a local yaw of 0 - (-90) = 90.
    EXPECT_NEAR(child.GetTransform().LocalEulerAngles().y, 90.f, 1e-3f);
}

TEST_F(SceneObjects, ReparentingKeepsTheWorldPlaceUnlessAskedNotTo) {
    SceneObject& a = GetEngine().CreateObject("a");
    SceneObject& b = GetEngine().CreateObject("b");
    b.GetTransform().SetPosition({3, 0, 0});
    a.GetTransform().SetPosition({1, 0, 0});
    // By default the world place is kept, so the local x is recomputed as 1 - 3 = -2.
    a.SetParent(&b);
    EXPECT_TRUE(math::Approximately(a.GetTransform().Position(), Vec3(1, 0, 0)));
    EXPECT_EQ(b.ChildCount(), 1);
    // With false the local values are kept instead: the -2 that was relative to b is now read as a
    // world x of -2.
    a.SetParent(nullptr, false);
    EXPECT_TRUE(math::Approximately(a.GetTransform().Position(), Vec3(-2, 0, 0)));
    b.SetParent(&b);   // refused: no object can be its own ancestor
    EXPECT_EQ(b.Parent(), nullptr);
}

// World values are kept between reads; each change above an object must still reach them.
TEST_F(SceneObjects, WorldValuesReadBeforeAChangeAboveFollowIt) {
    SceneObject& grand = GetEngine().CreateObject("grand");
    SceneObject& middle = grand.CreateChild("middle");   // stays an identity: world and local agree
    SceneObject& child = middle.CreateChild("child");
    SceneObject& other = GetEngine().CreateObject("other");
    other.GetTransform().SetPosition({0, 5, 0});
    child.GetTransform().SetLocalPosition({0, 0, 2});
    Transform& t = child.GetTransform();
    // Run before each change so that every kept world value is filled in; without it the reads
    // after the change could compute afresh and a stale value would go unnoticed.
    const auto readAll = [&t] {
        (void)t.Position(), (void)t.Rotation(), (void)t.LossyScale(), (void)t.InverseTransformPoint({});
    };

    readAll();
    grand.GetTransform().SetEulerAngles({0, 90, 0});
    // The turn is two levels above the child: its local 2 along z is carried round to 2 along x.
    EXPECT_TRUE(math::Approximately(t.Position(), Vec3(2, 0, 0)));
    EXPECT_NEAR(t.EulerAngles().y, 90.f, 1e-4f);

    readAll();
    middle.GetTransform().SetLocalScale({2, 2, 2});   // the identity in between starts to place
    // The scale doubles the child's offset before the turn above applies: 2 * 2 = 4, still along
    // x.
    EXPECT_TRUE(math::Approximately(t.Position(), Vec3(4, 0, 0)));
    EXPECT_TRUE(math::Approximately(t.LossyScale(), Vec3(2, 2, 2)));
    // The way back undoes each step: (6, 0, 0) is 2 past the child along its forward, and dividing
    // by the scale of 2 leaves 1 on z.
    EXPECT_TRUE(math::Approximately(t.InverseTransformPoint({6, 0, 0}), Vec3(0, 0, 1)));

    readAll();
    child.SetParent(&other, false);   // the same local values under another parent
    // Neither the turn nor the scale of the old parents may linger: the local (0, 0, 2) is simply
    // added to the new parent's (0, 5, 0).
    EXPECT_TRUE(math::Approximately(t.Position(), Vec3(0, 5, 2)));
    EXPECT_NEAR(t.EulerAngles().y, 0.f, 1e-4f);
    EXPECT_TRUE(math::Approximately(t.LossyScale(), Vec3(1, 1, 1)));
    // glm matrices are stored by column, so [3] is the translation with w = 1.
    EXPECT_TRUE(math::Approximately(t.LocalToWorld()[3], glm::vec4(0, 5, 2, 1)));
}

TEST_F(SceneObjects, ReparentingUnderAnInactiveParentDeactivates) {
    SceneObject& hidden = GetEngine().CreateObject("hidden");
    hidden.SetActive(false);
    SceneObject& o = GetEngine().CreateObject("o");
    // The object's own active switch is not touched; it goes inactive in the hierarchy through its
    // new parent.
    o.SetParent(&hidden);
    EXPECT_FALSE(o.ActiveInHierarchy());
}

TEST_F(SceneObjects, FindSeesOnlyActiveObjectsWhileFindChildSeesAll) {
    SceneObject& root = GetEngine().CreateObject("Canvas");
    SceneObject& panel = root.CreateChild("Panel");
    panel.CreateChild("Label");
    EXPECT_EQ(GetEngine().Find("Label"), panel.FindChild("Label"));
    // A path given to the engine starts with the root's own name, while FindChild below takes one
    // relative to the object it is called on.
    EXPECT_EQ(GetEngine().Find("Canvas/Panel/Label"), panel.FindChild("Label"));
    // Label itself stays switched on, yet it drops out of Find because an object above it is off.
    panel.SetActive(false);
    EXPECT_EQ(GetEngine().Find("Label"), nullptr);
    EXPECT_NE(root.FindChild("Panel/Label"), nullptr);
    EXPECT_EQ(root.FindChild("Panel/Nothing"), nullptr);
}

TEST_F(SceneObjects, FindByTagWalksTheTreeInOrder) {
    SceneObject& a = GetEngine().CreateObject("a");
    a.SetTag("Coin");
    SceneObject& b = a.CreateChild("b");
    b.SetTag("Coin");
    GetEngine().CreateObject("c").SetTag("Other");
    // ElementsAre checks order and count together: the parent comes before its child, and the
    // object with the other tag is left out.
    EXPECT_THAT(GetEngine().FindGameObjectsWithTag("Coin"), ::testing::ElementsAre(&a, &b));
}

TEST_F(SceneObjects, EachInstanceOfATemplateIsAFreshCopy) {
    struct Counter : Component {
        int value = 0;
    };
    // The function runs on the new root for each instance, which is why the copies share no
    // components.
    ObjectTemplate tmpl{"RagDoll", [](SceneObject& root) {
                            root.SetTag("Ragdoll");
                            root.CreateChild("Body").AddComponent<Counter>();
                        }};
    SceneObject& first = GetEngine().Instantiate(tmpl, {1, 2, 3}, math::Euler(0, 90, 0));
    SceneObject& second = GetEngine().Instantiate(tmpl, {0, 0, 0}, math::Identity());
    // Changing one copy's counter to 7 must leave the other's at its initial 0.
    first.FindChild("Body")->GetComponent<Counter>()->value = 7;
    EXPECT_EQ(second.FindChild("Body")->GetComponent<Counter>()->value, 0);
    EXPECT_EQ(first.Name(), "RagDoll");
    EXPECT_EQ(first.Tag(), "Ragdoll");
    EXPECT_TRUE(math::Approximately(first.GetTransform().Position(), Vec3(1, 2, 3)));
}

TEST_F(SceneObjects, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    struct Marker : Component {};
    SceneObject& root = GetEngine().CreateObject("root");
    SceneObject& child = root.CreateChild("child");
    child.AddComponent<Marker>();
    // The marker's object is switched off, not its parent, so the search starts from an active
    // root and has to skip the child.
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 1u);
}

namespace {
// Not a Component, so it can be found only by casting across from the object's real class, not by
// a plain upcast.
struct Tagged {
    virtual ~Tagged() = default;
};
struct Base : Component {};
struct Derived : Base, Tagged {};
struct Unrelated : Component {};
} // namespace

// Lookups by type remember, per class, whether it is the type asked for: every later lookup on
// any object must still find exactly what a cast would.
TEST_F(SceneObjects, ComponentsAreFoundByTheirClassABaseOrAnInterfaceOnEveryLookup) {
    SceneObject& a = GetEngine().CreateObject("a");
    SceneObject& b = GetEngine().CreateObject("b");
    // Added first, so the lookups on this object have to pass over a component that does not
    // match.
    a.AddComponent<Unrelated>();
    Derived& derived = a.AddComponent<Derived>();
    Base& base = b.AddComponent<Base>();
    // The first round makes the lookups remember their answers and the second is served from them;
    // both must agree, for misses as well as hits.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a.GetComponent<Base>(), &derived);
        // Tagged is the second base of Derived, so its address may differ from the component's
        // own; the cast gives the adjusted one to compare with.
        EXPECT_EQ(a.GetComponent<Tagged>(), static_cast<Tagged*>(&derived));
        EXPECT_EQ(b.GetComponent<Base>(), &base);
        EXPECT_EQ(b.GetComponent<Derived>(), nullptr);
        EXPECT_EQ(b.GetComponent<Tagged>(), nullptr);
        // Every component is a Component, so both Unrelated and Derived count.
        EXPECT_EQ(a.GetComponents<Component>().size(), 2u);
        EXPECT_EQ(GetEngine().FindObjectOfType<Derived>(), &derived);
    }
}
